/*
 * Stores the values and textures set for a set of named kernels and hands the whole object to the
 * current backend when one is dispatched. Values are shared by all kernels, while textures are
 * bound per kernel index. Callers turn a name into an index with FindKernel and pass that to
 * SetTexture and Dispatch, which log and ignore a bad index.
 */
#include "engine/render/ComputeShader.h"

#include "RenderBackend.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
ComputeShader::ComputeShader(std::string name, std::vector<ComputeKernel> kernels) : m_Kernels(std::move(kernels)) {
	SetName(std::move(name));
}

bool ComputeShader::HasKernel(const std::string_view name) const {
	return std::any_of(m_Kernels.begin(), m_Kernels.end(),
	                   [name](const ComputeKernel& kernel) { return kernel.Name == name; });
}

bool ComputeShader::IsSupported() {
	return Detail::CurrentBackend().SupportsCompute();
}

// The -1 for an unknown name is refused later by IsKernel, so an unchecked result leads to a
// second log line, not a bad access. HasKernel asks the same without logging.
int ComputeShader::FindKernel(const std::string_view name) const {
	for (std::size_t i = 0; i < m_Kernels.size(); ++i) {
		if (m_Kernels[i].Name == name) {
			return static_cast<int>(i);
		}
	}
	Log::Write(LogType::Error, "[ComputeShader] " + this->name() + " has no kernel " + std::string(name));
	return -1;
}

bool ComputeShader::IsKernel(const int kernelIndex, const char* operation) const {
	if (kernelIndex < 0 || kernelIndex >= kernelCount()) {
		Log::Write(LogType::Error, std::string("[ComputeShader] ") + operation + " on " + name() + " names kernel " +
		                               std::to_string(kernelIndex) + ", which it does not have");
		return false;
	}
	return true;
}

// Finds the value by name or appends a new one, so setting a name twice overwrites it and names
// stay unique.
ComputeShader::Value& ComputeShader::ValueSlot(const std::string_view name) {
	MarkChanged();
	for (Value& value : m_Values) {
		if (value.Name == name) {
			return value;
		}
	}
	return m_Values.emplace_back(Value{std::string(name), false, {}});
}

void ComputeShader::SetFloat(const std::string_view name, const float value) {
	Value& slot = ValueSlot(name);
	slot.IsInt = false;
	slot.Number = {value, 0.0f, 0.0f, 0.0f};
}

void ComputeShader::SetInt(const std::string_view name, const int value) {
	Value& slot = ValueSlot(name);
	slot.IsInt = true;
	// Kept as a float beside the IsInt flag, so integers beyond 2^24 in magnitude may lose their
	// lowest digits.
	slot.Number = {static_cast<float>(value), 0.0f, 0.0f, 0.0f};
}

void ComputeShader::SetVector(const std::string_view name, const Vector4& value) {
	Value& slot = ValueSlot(name);
	slot.IsInt = false;
	slot.Number = value;
}

void ComputeShader::SetTexture(const int kernelIndex, const std::string_view name, std::shared_ptr<Texture> texture) {
	if (!IsKernel(kernelIndex, "SetTexture")) {
		return;
	}
	MarkChanged();
	for (Binding& binding : m_Bindings) {
		// One texture per kernel and name: a second call replaces the first.
		if (binding.Kernel == kernelIndex && binding.Name == name) {
			binding.Bound = std::move(texture);
			return;
		}
	}
	m_Bindings.push_back({kernelIndex, std::string(name), std::move(texture)});
}

void ComputeShader::Dispatch(const int kernelIndex, const int groupsX, const int groupsY, const int groupsZ) {
	if (!IsKernel(kernelIndex, "Dispatch")) {
		return;
	}
	if (groupsX < 1 || groupsY < 1 || groupsZ < 1) {
		Log::Write(LogType::Error, "[ComputeShader] Dispatch of " + m_Kernels[kernelIndex].Name +
		                               " needs at least one thread group on each axis");
		return;
	}
	Detail::CurrentBackend().Dispatch(*this, kernelIndex, groupsX, groupsY, groupsZ);
	// Refused dispatches return earlier and are not counted.
	Detail::CountDispatch();
}
} // namespace Engine
