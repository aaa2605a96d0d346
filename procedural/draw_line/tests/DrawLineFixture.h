#pragma once

#include "procedural/draw_line/DrawLine.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::DrawLine::Testing {
using Engine::SceneObject;
using Engine::Vector2;

/// A 405 x 720 screen seen by an orthographic camera of size 5 at z = -10 (72 pixels a world unit, the world origin
/// at the screen centre), a "Line" template with a line renderer and an edge collider, and a standalone DrawLine.
class DrawLineTest : public ::testing::Test {
protected:
	static constexpr float PIXELS_PER_UNIT = 72.0f;

	DrawLineTest() {
		Engine::Screen::Device().SetSize(405, 720);
		SceneObject& cameraObject = SceneObject::Create("Camera");
		cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
		m_Camera = &cameraObject.AddComponent<Engine::Camera>();
		m_Camera->SetOrthographic(true);
		m_Camera->SetOrthographicSize(5.0f);
		Engine::Templates::Register("Line", []() -> SceneObject& {
			SceneObject& line = SceneObject::Create("Line");
			line.AddComponent<Engine::LineRenderer>().SetPositionCount(2);
			line.AddComponent<Engine::EdgeCollider2D>();
			return line;
		});
		Engine::Templates::Register("Bare", []() -> SceneObject& { return SceneObject::Create("Bare"); });
		m_Drawer = &SceneObject::Create("Drawer").AddComponent<DrawLine>();
		m_Drawer->SetLineTemplate("Line");
	}

	/// The screen pixel of a world point on z = 0.
	static Vector2 Pixel(const float x, const float y) {
		return {202.5f + x * PIXELS_PER_UNIT, 360.0f + y * PIXELS_PER_UNIT};
	}
	void Press(const int finger, const Vector2 pixel) { m_Script.Press(m_Loop.Frame() + 1, finger, pixel); }
	void Move(const int finger, const Vector2 pixel) { m_Script.Move(m_Loop.Frame() + 1, finger, pixel); }
	void Release(const int finger, const Vector2 pixel) { m_Script.Release(m_Loop.Frame() + 1, finger, pixel); }
	void Frame(const int frames = 1) { m_Loop.Step(frames); }
	[[nodiscard]] int Strokes() const { return m_Drawer->transform().childCount(); }
	[[nodiscard]] Engine::LineRenderer& CurrentRenderer() const {
		return *m_Drawer->GetCurrentLine()->GetComponent<Engine::LineRenderer>();
	}

	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::ScriptedInput& m_Script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	Engine::Camera* m_Camera = nullptr;
	DrawLine* m_Drawer = nullptr;
};

inline void ExpectPoint(const Vector2& actual, const float x, const float y) {
	EXPECT_NEAR(actual.x, x, 1e-4f);
	EXPECT_NEAR(actual.y, y, 1e-4f);
}
} // namespace Tarvo::DrawLine::Testing
