#include "FluidFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::NavierStokesFluids::Testing {
namespace {
using Engine::Vector2;

// A 2 x 2 surface on layer 0 seen from above by an orthographic camera showing 2 x 2 units on the 64 x 64 display:
// 32 pixels a unit, screen up along +z.
class FluidControls : public FluidTest {
protected:
	void SetUp() override {
		FluidTest::SetUp();
		if (IsSkipped()) {
			return;
		}
		// The loop made by the base resets the input device, so the script joins the fresh one.
		m_Script = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		SceneObject& eye = SceneObject::Create("Eye");
		eye.transform().SetPosition({0.0f, 5.0f, 0.0f});
		eye.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
		m_Eye = &eye.AddComponent<Engine::Camera>();
		m_Eye->SetOrthographic(true);
		m_Eye->SetOrthographicSize(1.0f);
		SceneObject& surface = SceneObject::Create("Surface");
		surface.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 0.1f, 2.0f});
		m_Fluids = &surface.AddComponent<NSFluids>();
		m_Fluids->SetResolution(32);
		m_Fluids->SetComputeShader(NSFluidsShaders::MakeComputeShader());
		m_Fluids->SetShader(NSFluidsShaders::DisplayShader());
		m_Loop->Step(1);
		m_Controls = &surface.AddComponent<NSFluidsControls>();
		m_Controls->SetFluids(m_Fluids);
		m_Controls->SetCamera(m_Eye);
	}
	void HoldMouse(const Vector2 pixel) {
		Engine::InputEvent event;
		event.Source = Engine::PointerSource::Mouse;
		event.Position = pixel;
		m_Script->Add(m_Loop->Frame() + 1, event);
	}
	[[nodiscard]] float MostRed() const {
		float most = 0.0f;
		for (const Color& pixel : Read(m_Fluids->ColorRT())) {
			most = std::max(most, pixel.r);
		}
		return most;
	}

	Engine::ScriptedInput* m_Script = nullptr;
	Engine::Camera* m_Eye = nullptr;
	NSFluids* m_Fluids = nullptr;
	NSFluidsControls* m_Controls = nullptr;
};

TEST_F(FluidControls, AHeldPointerInjectsWhereItHitsTheSurface) {
	// Half a unit right of and above the centre: a quarter of the surface's size along x and z.
	HoldMouse({48.0f, 48.0f});
	Frames(1);
	const std::vector<Color> dye = Read(m_Fluids->ColorRT());
	const auto at = [&dye](const int x, const int y) { return dye[static_cast<std::size_t>(y) * 32 + x].r; };
	EXPECT_GT(at(24, 24), 0.9f);
	EXPECT_LT(at(8, 8), 0.01f);
	EXPECT_LT(at(24, 8), 0.01f) << "x and z of the hit are not swapped or mirrored";
}

TEST_F(FluidControls, AHitOutsideTheLayersInjectsNothingButTheFluidStillSteps) {
	m_Controls->SetHitMask(1 << 5);
	HoldMouse({32.0f, 32.0f});
	Frames(4);
	EXPECT_EQ(MostRed(), 0.0f);
	const float turned = 4.0f * 0.02f * 45.0f * 3.14159265f / 180.0f;
	EXPECT_NEAR(m_Fluids->Direction().y, std::sin(turned), 1e-4f);
}
} // namespace
} // namespace Tarvo::NavierStokesFluids::Testing
