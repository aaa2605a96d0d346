#pragma once

#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// One kernel: GLSL compute source (version 430 or later) with its local size declared in the source.
struct ComputeKernel {
	std::string Name;
	std::string Source;
};

/// Kernels run on the GPU by thread groups. Values set by name reach every kernel; textures are bound per kernel,
/// as images (random-access writes, the texture must have enableRandomWrite) or as samplers, as the kernel
/// declares them.
class ComputeShader final : public RenderAsset {
public:
	ComputeShader(std::string name, std::vector<ComputeKernel> kernels);
	/// A copy has the same kernels and values, its own id.
	ComputeShader(const ComputeShader& other) = default;

	/// Whether the attached graphics backend runs compute shaders; false without one.
	[[nodiscard]] static bool IsSupported();

	/// The kernel's index; -1, with an error, for an unknown name.
	[[nodiscard]] int FindKernel(std::string_view name) const;
	[[nodiscard]] bool HasKernel(std::string_view name) const;
	[[nodiscard]] int kernelCount() const { return static_cast<int>(m_Kernels.size()); }
	[[nodiscard]] const ComputeKernel& kernel(int index) const { return m_Kernels[index]; }

	void SetFloat(std::string_view name, float value);
	void SetInt(std::string_view name, int value);
	void SetVector(std::string_view name, const Vector4& value);
	/// Ignored, with an error, for an unknown kernel.
	void SetTexture(int kernelIndex, std::string_view name, std::shared_ptr<Texture> texture);
	/// Runs groupsX x groupsY x groupsZ thread groups of the kernel at once; ignored, with an error, for an unknown
	/// kernel or a count below 1.
	void Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ);

	struct Value {
		std::string Name;
		bool IsInt = false;
		Vector4 Number;
	};
	struct Binding {
		int Kernel = 0;
		std::string Name;
		std::shared_ptr<Texture> Bound;
	};
	[[nodiscard]] const std::vector<Value>& Values() const { return m_Values; }
	[[nodiscard]] const std::vector<Binding>& Bindings() const { return m_Bindings; }

private:
	[[nodiscard]] bool IsKernel(int kernelIndex, const char* operation) const;
	Value& ValueSlot(std::string_view name);

	std::vector<ComputeKernel> m_Kernels;
	std::vector<Value> m_Values;
	std::vector<Binding> m_Bindings;
};
} // namespace Engine
