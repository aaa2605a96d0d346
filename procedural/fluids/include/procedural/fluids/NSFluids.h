#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Tarvo::NavierStokesFluids {
/// Indices of the compute shader's kernels.
enum class Kernels { Advect = 0, Force = 1, PSetup = 2, PFinish = 3, Jacobi1 = 4, Jacobi2 = 5 };

/// The simulation buffers, ResolutionX square: velocities (two of four half-float channels used) and pressures.
struct VFB {
	std::shared_ptr<Engine::RenderTexture> V1;
	std::shared_ptr<Engine::RenderTexture> V2;
	std::shared_ptr<Engine::RenderTexture> V3;
	std::shared_ptr<Engine::RenderTexture> P1;
	std::shared_ptr<Engine::RenderTexture> P2;
};

/// A two-dimensional incompressible fluid on the GPU by the stable-fluids method, carrying a dye. Set up at its
/// first frame, stepped only by ManualUpdate (84 kernel dispatches and one dye pass with the defaults, nothing read
/// back), torn down when destroyed. On a camera's object it replaces the camera's image by the dye. Without compute
/// shaders it reports one error and never steps.
class NSFluids : public Engine::Behaviour, public Engine::IRenderImageHook {
public:
	/// The current dye buffer; null before Init.
	[[nodiscard]] const std::shared_ptr<Engine::RenderTexture>& ColorRT() const { return m_ColorRT1; }
	[[nodiscard]] int ThreadCountX() const { return (m_Resolution + 7) / 8; }
	[[nodiscard]] int ThreadCountY() const { return (m_Resolution + 7) / 8; }
	[[nodiscard]] int ResolutionX() const { return ThreadCountX() * 8; }
	[[nodiscard]] int ResolutionY() const { return ThreadCountY() * 8; }
	[[nodiscard]] const VFB& Buffers() const { return m_VFB; }

	/// Injects dye and force at pos (the surface's centred coordinates, -0.5 to 0.5) in the next step only.
	void InjectDyeAt(Engine::Vector2 pos);
	/// One simulation step of the frame time; skipped when that time is not positive or before Init.
	void ManualUpdate();
	/// Makes the buffers, the kernel copy and the material from the current settings.
	void Init();
	/// Releases and destroys everything Init made.
	void Clear();
	/// Clear, then Init (after a change of resolution).
	void Reset();

	/// Raised to 8 when lower.
	void SetResolution(int resolution);
	[[nodiscard]] int resolution() const { return m_Resolution; }
	void SetJacobiIterations(const int iterations) { m_JacobiIterations = iterations; }
	/// Zero or less skips the diffusion step.
	void SetViscosity(const float viscosity) { m_Viscosity = viscosity; }
	void SetForce(const float force) { m_Force = force; }
	/// Degrees per second the injection direction turns.
	void SetRotationSpeed(const float degreesPerSecond) { m_RotationSpeed = degreesPerSecond; }
	/// Larger gives a smaller injection surface.
	void SetExponent(const float exponent) { m_Exponent = exponent; }
	/// Texels with red above one half block the fluid; null means no obstacles. Read by Init.
	void SetObstacleTexture(std::shared_ptr<Engine::Texture> texture) { m_ObstacleTexture = std::move(texture); }
	void SetDyeColor(const Engine::Color& color) { m_DyeColor = color; }
	/// Read by Init.
	void SetComputeShader(std::shared_ptr<Engine::ComputeShader> shader) { m_ComputeShader = std::move(shader); }
	void SetShader(std::shared_ptr<Engine::Shader> shader) { m_Shader = std::move(shader); }
	[[nodiscard]] Engine::Vector2 Direction() const { return m_Direction; }

	void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;
	void OnDestroy() override;

private:
	[[nodiscard]] std::shared_ptr<Engine::RenderTexture> MakeBuffer(int size, Engine::RenderTextureFormat format) const;
	void Dispatch(Kernels kernel);
	struct JacobiNames {
		const char* B;
		const char* XIn;
		const char* XOut;
	};
	/// Double passes that leave the result in x, by way of scratch.
	void JacobiPasses(Kernels kernel, const JacobiNames& names, const std::shared_ptr<Engine::RenderTexture>& b,
	                  const std::shared_ptr<Engine::RenderTexture>& x,
	                  const std::shared_ptr<Engine::RenderTexture>& scratch, int doublePasses);
	void SetKernelTexture(Kernels kernel, const char* name, const std::shared_ptr<Engine::RenderTexture>& texture);
	[[nodiscard]] bool CanStep();

	int m_Resolution = 512;
	int m_JacobiIterations = 20;
	float m_Viscosity = 0.000001f;
	float m_Force = 300.0f;
	float m_RotationSpeed = 45.0f;
	float m_Exponent = 200.0f;
	std::shared_ptr<Engine::Texture> m_ObstacleTexture;
	Engine::Color m_DyeColor{1.0f, 0.0f, 0.0f, 1.0f};
	std::shared_ptr<Engine::ComputeShader> m_ComputeShader;
	std::shared_ptr<Engine::Shader> m_Shader;

	Engine::Vector2 m_NextInput;
	bool m_AddFluid = false;
	std::shared_ptr<Engine::ComputeShader> m_ComputeShaderSheet;
	std::shared_ptr<Engine::Material> m_ShaderSheet;
	Engine::Vector2 m_Direction{1.0f, 0.0f};
	float m_CurrentForce = 0.0f;
	float m_DxSquared = 0.0f;
	VFB m_VFB;
	std::shared_ptr<Engine::RenderTexture> m_ColorRT1;
	std::shared_ptr<Engine::RenderTexture> m_ColorRT2;
	bool m_ReportedNoCompute = false;
};
} // namespace Tarvo::NavierStokesFluids
