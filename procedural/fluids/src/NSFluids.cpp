/*
 * Runs one step of the fluid as a fixed chain of GPU passes over a few reused buffers. V1 carries
 * the velocity between steps: it is advected into V2, diffused there, pushed into V3, and the
 * projected result returns to V1. V2 is reused for the divergence, and P1 and P2 serve the
 * pressure solve. The dye alternates between two colour buffers, with m_ColorRT1 the current one
 * after each swap. Init must have run before a step does anything.
 */
#include "procedural/fluids/NSFluids.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Tarvo::NavierStokesFluids {
using Engine::RenderTexture;
using Engine::RenderTextureFormat;
using Engine::Vector2;
using Engine::Vector4;

namespace {
constexpr int DIFFUSION_PASSES = 20;

float Lerp(const float a, const float b, const float t) {
	return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Kernels and the dye pass read obstacles from a texture; without one they read this clear texel everywhere.
const std::shared_ptr<Engine::Texture2D>& NoObstacles() {
	static const std::shared_ptr<Engine::Texture2D> s_Clear = [] {
		auto texture = std::make_shared<Engine::Texture2D>(1, 1, Engine::TextureFormat::RGBA32, false);
		texture->SetName("NoObstacles");
		texture->Apply(false);
		return texture;
	}();
	return s_Clear;
}

// The wanted format, else the nearest one with at least its channels and precision that takes load and store.
RenderTextureFormat LoadStoreFormat(const RenderTextureFormat wanted) {
	const std::initializer_list<RenderTextureFormat> fourChannels = {RenderTextureFormat::ARGBHalf,
	                                                                 RenderTextureFormat::ARGBFloat};
	const std::initializer_list<RenderTextureFormat> oneChannel = {
	    RenderTextureFormat::RHalf, RenderTextureFormat::RGHalf, RenderTextureFormat::RFloat,
	    RenderTextureFormat::ARGBHalf, RenderTextureFormat::ARGBFloat};
	// A wanted format other than RHalf takes the four-channel list, so a new two-channel request
	// would widen to four.
	for (const RenderTextureFormat candidate : wanted == RenderTextureFormat::RHalf ? oneChannel : fourChannels) {
		if (RenderTexture::SupportsRandomWrite(candidate)) {
			return candidate;
		}
	}
	return wanted;
}
} // namespace

// Changes only the number: existing buffers keep their size while Dispatch and the cell width
// already follow the new one, so Reset must come before the next step.
void NSFluids::SetResolution(const int resolution) {
	m_Resolution = std::max(8, resolution);
}

void NSFluids::Start() {
	Init();
}

void NSFluids::OnDestroy() {
	Clear();
}

// Several calls before a step leave only the last position, and a request made while steps are
// skipped waits for the next one that runs.
void NSFluids::InjectDyeAt(const Vector2 pos) {
	m_AddFluid = true;
	m_NextInput = pos;
}

std::shared_ptr<RenderTexture> NSFluids::MakeBuffer(const int size, const RenderTextureFormat format) const {
	auto buffer = std::make_shared<RenderTexture>(size, size, 0, LoadStoreFormat(format));
	buffer->SetEnableRandomWrite(true);
	buffer->SetWrapMode(Engine::TextureWrapMode::Clamp);
	buffer->SetFilterMode(Engine::FilterMode::Bilinear);
	buffer->Create();
	return buffer;
}

void NSFluids::Init() {
	const std::shared_ptr<Engine::Texture> obstacles =
	    m_ObstacleTexture != nullptr ? m_ObstacleTexture : std::shared_ptr<Engine::Texture>(NoObstacles());
	if (m_ComputeShader != nullptr) {
		m_ComputeShaderSheet = std::make_shared<Engine::ComputeShader>(*m_ComputeShader);
		// The bound relies on Jacobi2 being the last enumerator; a kernel added after it would get
		// no obstacles.
		for (int kernel = 0; kernel <= static_cast<int>(Kernels::Jacobi2); ++kernel) {
			m_ComputeShaderSheet->SetTexture(kernel, "Obstacles", obstacles);
		}
	}
	if (m_Shader != nullptr) {
		m_ShaderSheet = std::make_shared<Engine::Material>(m_Shader);
		m_ShaderSheet->SetTexture("_Obstacles", obstacles);
	}
	// The grid is rounded up to whole groups of 8 cells while the dye keeps the exact resolution:
	// 100 gives a 104 grid and a 100 dye. They may differ because the dye pass samples by surface
	// coordinates.
	const int grid = ResolutionX();
	m_VFB.V1 = MakeBuffer(grid, RenderTextureFormat::ARGBHalf);
	m_VFB.V2 = MakeBuffer(grid, RenderTextureFormat::ARGBHalf);
	m_VFB.V3 = MakeBuffer(grid, RenderTextureFormat::ARGBHalf);
	m_VFB.P1 = MakeBuffer(grid, RenderTextureFormat::RHalf);
	m_VFB.P2 = MakeBuffer(grid, RenderTextureFormat::RHalf);
	m_ColorRT1 = MakeBuffer(m_Resolution, RenderTextureFormat::ARGBHalf);
	m_ColorRT2 = MakeBuffer(m_Resolution, RenderTextureFormat::ARGBHalf);
	if (auto* renderer = sceneObject().GetComponent<Engine::MeshRenderer>()) {
		if (const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial()) {
			material->SetMainTexture(m_ColorRT1);
		}
	}
}

// Null checks let it run before Init or twice. The nulled pointers make CanStep refuse and
// OnRenderImage pass the camera's image through. Force, direction and a pending injection survive,
// also through a Reset.
void NSFluids::Clear() {
	m_ShaderSheet.reset();
	m_ComputeShaderSheet.reset();
	for (std::shared_ptr<RenderTexture>* buffer :
	     {&m_VFB.V1, &m_VFB.V2, &m_VFB.V3, &m_VFB.P1, &m_VFB.P2, &m_ColorRT1, &m_ColorRT2}) {
		if (*buffer != nullptr) {
			(*buffer)->DiscardContents();
			(*buffer)->Release();
			buffer->reset();
		}
	}
}

void NSFluids::Reset() {
	Clear();
	Init();
}

bool NSFluids::CanStep() {
	if (m_ComputeShaderSheet == nullptr || m_ShaderSheet == nullptr || m_ColorRT1 == nullptr) {
		return false;
	}
	if (!Engine::ComputeShader::IsSupported()) {
		if (!m_ReportedNoCompute) {
			m_ReportedNoCompute = true;
			Engine::Log::Write(Engine::LogType::Error, "[NSFluids] " + sceneObject().name() +
			                                               " cannot step: no compute shaders on this device");
		}
		return false;
	}
	return true;
}

// Bindings belong to one kernel, so W_in has to be set separately for Force, PSetup and PFinish.
// Needs the kernel copy, which CanStep checks first.
void NSFluids::SetKernelTexture(const Kernels kernel, const char* name, const std::shared_ptr<RenderTexture>& texture) {
	m_ComputeShaderSheet->SetTexture(static_cast<int>(kernel), name, texture);
}

void NSFluids::Dispatch(const Kernels kernel) {
	m_ComputeShaderSheet->Dispatch(static_cast<int>(kernel), ThreadCountX(), ThreadCountY(), 1);
}

// x comes in as the starting guess and takes the result, since each round ends by writing it; b
// must be a third buffer because both others are overwritten. Zero passes leave x as it was.
void NSFluids::JacobiPasses(const Kernels kernel, const JacobiNames& names, const std::shared_ptr<RenderTexture>& b,
                            const std::shared_ptr<RenderTexture>& x, const std::shared_ptr<RenderTexture>& scratch,
                            const int doublePasses) {
	SetKernelTexture(kernel, names.B, b);
	for (int i = 0; i < doublePasses; ++i) {
		SetKernelTexture(kernel, names.XIn, x);
		SetKernelTexture(kernel, names.XOut, scratch);
		Dispatch(kernel);
		SetKernelTexture(kernel, names.XIn, scratch);
		SetKernelTexture(kernel, names.XOut, x);
		Dispatch(kernel);
	}
}

void NSFluids::ManualUpdate() {
	const float dt = Engine::Time::DeltaTime();
	// A step of no time would divide by it and fill the field with infinities.
	if (dt <= 0.0f || !CanStep()) {
		return;
	}
	const Vector2 p = m_NextInput;
	Engine::ComputeShader& kernels = *m_ComputeShaderSheet;
	kernels.SetFloat("Time", Engine::Time::TimeSinceStart());
	kernels.SetFloat("DeltaTime", dt);

	Vector4 force;
	const float cell = 1.0f / static_cast<float>(ResolutionX());
	if (m_AddFluid) {
		// At a sixtieth of a second the weight is about 0.96, so the force climbs from 0 to about
		// 289 of 300 in the first injecting step.
		m_CurrentForce = Lerp(m_CurrentForce, m_Force, std::pow(0.1f, dt));
		force = {m_CurrentForce * (p.x + m_Direction.x), m_CurrentForce * (p.y + m_Direction.y), 0.0f, 0.0f};
		m_DxSquared = Lerp(m_DxSquared, cell * cell, std::pow(0.1f, dt));
	} else {
		m_CurrentForce = 0.0f;
		m_DxSquared = Lerp(m_DxSquared, 0.0f, std::pow(0.4f, dt));
	}

	SetKernelTexture(Kernels::Advect, "U_in", m_VFB.V1);
	SetKernelTexture(Kernels::Advect, "W_out", m_VFB.V2);
	Dispatch(Kernels::Advect);
	// Diffusion needs the advected field twice: V1 keeps it as the fixed right-hand side while V2
	// is the guess being refined.
	Engine::Graphics::Blit(*m_VFB.V2, m_VFB.V1.get());

	if (m_Viscosity > 0.0f) {
		// Implicit diffusion, x = (neighbours + Alpha * b) / (4 + Alpha). With a 512 grid,
		// m_DxSquared settled at the squared cell width, a sixtieth of a second and viscosity
		// 0.000001, Alpha is about 229.
		const float alpha = m_DxSquared / (dt * m_Viscosity);
		kernels.SetFloat("Alpha", alpha);
		kernels.SetFloat("Beta", alpha + 4.0f);
		JacobiPasses(Kernels::Jacobi2, {"B2_in", "X2_in", "X2_out"}, m_VFB.V1, m_VFB.V2, m_VFB.V3, DIFFUSION_PASSES);
	}

	kernels.SetVector("ForceOrigin", {p.x, p.y, 0.0f, 0.0f});
	kernels.SetFloat("ForceExponent", m_Exponent);
	SetKernelTexture(Kernels::Force, "W_in", m_VFB.V2);
	SetKernelTexture(Kernels::Force, "W_out", m_VFB.V3);
	kernels.SetVector("ForceVector", force);
	// The force above already used the old direction, so the turn shows from the next step; 45
	// degrees a second over a sixtieth is 0.75 degrees.
	const float turn = m_RotationSpeed * dt * std::numbers::pi_v<float> / 180.0f;
	m_Direction = {m_Direction.x * std::cos(turn) - m_Direction.y * std::sin(turn),
	               m_Direction.x * std::sin(turn) + m_Direction.y * std::cos(turn)};
	Dispatch(Kernels::Force);

	// V3 now holds the velocity, which frees V2 for the divergence. PSetup also zeroes P1, the
	// starting guess of the pressure solve.
	SetKernelTexture(Kernels::PSetup, "W_in", m_VFB.V3);
	SetKernelTexture(Kernels::PSetup, "DivW_out", m_VFB.V2);
	SetKernelTexture(Kernels::PSetup, "P_out", m_VFB.P1);
	Dispatch(Kernels::PSetup);

	// Both solvers share Alpha and Beta, so they are set anew here, after the last diffusion
	// dispatch and before the pressure passes.
	kernels.SetFloat("Alpha", -m_DxSquared);
	kernels.SetFloat("Beta", 4.0f);
	JacobiPasses(Kernels::Jacobi1, {"B1_in", "X1_in", "X1_out"}, m_VFB.V2, m_VFB.P1, m_VFB.P2, m_JacobiIterations);

	SetKernelTexture(Kernels::PFinish, "W_in", m_VFB.V3);
	SetKernelTexture(Kernels::PFinish, "P_in", m_VFB.P1);
	SetKernelTexture(Kernels::PFinish, "U_out", m_VFB.V1);
	Dispatch(Kernels::PFinish);

	Engine::Material& sheet = *m_ShaderSheet;
	// Without an injection the origin moves so far off that, with a positive exponent, the falloff
	// is zero on the whole surface and the pass only carries the dye along.
	const Vector2 origin = m_AddFluid ? p : Vector2{p.x + 1e7f, p.y + 1e7f};
	sheet.SetVector("_ForceOrigin", {origin.x, origin.y, 0.0f, 0.0f});
	sheet.SetFloat("_ForceExponent", m_Exponent);
	sheet.SetTexture("_VelocityField", m_VFB.V1);
	sheet.SetColor("_DyeColor", m_DyeColor);
	sheet.SetFloat("_DeltaTime", dt);
	// Reads one buffer and writes the other, since a pass cannot sample the texture it renders to.
	Engine::Graphics::Blit(*m_ColorRT1, m_ColorRT2.get(), &sheet, 0);

	m_AddFluid = false;
	std::swap(m_ColorRT1, m_ColorRT2);
	// A mesh bound once would show the previous step's dye every other frame.
	if (auto* renderer = sceneObject().GetComponent<Engine::MeshRenderer>()) {
		if (const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial()) {
			material->SetMainTexture(m_ColorRT1);
		}
	}
}

void NSFluids::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
	if (m_ColorRT1 == nullptr || m_ShaderSheet == nullptr) {
		Engine::Graphics::Blit(source, destination);
		return;
	}
	Engine::Graphics::Blit(*m_ColorRT1, destination, m_ShaderSheet.get(), 1);
}
} // namespace Tarvo::NavierStokesFluids
