#include "DrawLineFixture.h"

#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/controls/ControlManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tarvo::DrawLine::Testing {
namespace {
using Controls::ControlManager;

bool IsRegistered(const DrawLine& drawer) {
	const auto& receivers = ControlManager::Instance().Controllables();
	return std::find(receivers.begin(), receivers.end(), &drawer) != receivers.end();
}

TEST_F(DrawLineTest, ATapLeavesTwoEqualPointsAndATwoPointCollider) {
	m_Drawer->SetUse2DCollider(true);
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
	m_Drawer->SetMaterial(material);
	Frame();
	EXPECT_TRUE(IsRegistered(*m_Drawer)) << "standalone: registered at its first frame";
	Press(0, Pixel(1.0f, -2.0f));
	Frame();
	Release(0, Pixel(1.0f, -2.0f));
	Frame();
	ASSERT_EQ(Strokes(), 1);
	EXPECT_EQ(m_Drawer->InputID(), -1);
	const Engine::LineRenderer& line = CurrentRenderer();
	EXPECT_EQ(line.sharedMaterial(), material);
	ASSERT_EQ(line.positionCount(), 2);
	EXPECT_EQ(line.GetPosition(0), line.GetPosition(1));
	ExpectPoint({line.GetPosition(0).x, line.GetPosition(0).y}, 1.0f, -2.0f);
	EXPECT_EQ(line.GetPosition(0).z, 0.0f);
	const std::vector<Vector2>& edge = m_Drawer->GetCurrentLine()->GetComponent<Engine::EdgeCollider2D>()->points();
	ASSERT_EQ(edge.size(), 2u);
	EXPECT_EQ(edge[0], edge[1]);
	ExpectPoint(edge[0], 1.0f, -2.0f);
}

TEST_F(DrawLineTest, SmallStepsAddAPointOnlyOnceBeyondATenthOfAUnit) {
	m_Drawer->SetUse2DCollider(true);
	Frame();
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
	// 0.03 a step up to 0.24: the last recorded point moves to 0.12 (0.12 from 0), then to 0.24 (0.12 from 0.12).
	for (int step = 1; step <= 8; ++step) {
		Move(0, Pixel(0.03f * static_cast<float>(step), 0.0f));
		Frame();
	}
	const std::vector<Vector2>& points = m_Drawer->FingerPositions();
	ASSERT_EQ(points.size(), 4u);
	ExpectPoint(points[2], 0.12f, 0.0f);
	ExpectPoint(points[3], 0.24f, 0.0f);
	EXPECT_EQ(CurrentRenderer().positionCount(), 4);
	EXPECT_NEAR(CurrentRenderer().GetPosition(3).x, 0.24f, 1e-4f);
	EXPECT_EQ(m_Drawer->GetCurrentLine()->GetComponent<Engine::EdgeCollider2D>()->points().size(), 4u);
	EXPECT_EQ(m_Drawer->InputID(), 0) << "moves within the distance keep the finger";
}

TEST_F(DrawLineTest, ASecondFingerIsIgnoredWhileOneDraws) {
	Frame();
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
	Press(1, Pixel(-1.0f, 1.0f));
	Frame();
	Move(1, Pixel(-2.0f, 2.0f));
	Frame();
	Release(1, Pixel(-2.0f, 2.0f));
	Frame();
	EXPECT_EQ(Strokes(), 1);
	EXPECT_EQ(m_Drawer->InputID(), 0);
	EXPECT_EQ(m_Drawer->FingerPositions().size(), 2u);
	Move(0, Pixel(1.0f, 0.0f));
	Frame();
	ASSERT_EQ(m_Drawer->FingerPositions().size(), 3u);
	ExpectPoint(m_Drawer->FingerPositions()[2], 1.0f, 0.0f);
}

TEST_F(DrawLineTest, EraseOptionsKeepOnlyTheNewestStrokeOrNone) {
	const struct Case {
		const char* Name;
		bool OnNewDraw, OnRelease;
		int AfterFirstRelease, AfterSecondPress;
	} cases[] = {{"keep everything", false, false, 1, 2},
	             {"erase on a new drawing", true, false, 1, 1},
	             {"erase on release", false, true, 0, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Drawer->Clear();
		m_Drawer->SetEraseOnNewDraw(c.OnNewDraw);
		m_Drawer->SetEraseOnRelease(c.OnRelease);
		Frame();
		Press(0, Pixel(0.0f, 0.0f));
		Frame();
		Release(0, Pixel(0.0f, 0.0f));
		Frame();
		EXPECT_EQ(Strokes(), c.AfterFirstRelease);
		Press(0, Pixel(1.0f, 1.0f));
		Frame();
		EXPECT_EQ(Strokes(), c.AfterSecondPress);
		Release(0, Pixel(1.0f, 1.0f));
		Frame();
	}
}

TEST_F(DrawLineTest, PressesCountOnlyInsideTheScreenRegion) {
	const struct Case {
		const char* Name;
		bool CameraCanvas;
	} cases[] = {{"overlay canvas: the rectangle in pixels", false},
	             {"world canvas seen through a perspective camera", true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Drawer->Clear();
		SceneObject& canvasObject = SceneObject::Create("Canvas");
		Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
		SceneObject& regionObject = SceneObject::Create("Region");
		Engine::RectTransform& region = regionObject.AddComponent<Engine::RectTransform>();
		region.SetParent(&canvasObject.transform(), false);
		if (c.CameraCanvas) {
			// A 2 x 2 unit square at the world origin, seen from z = -10 by a 60-degree camera: tan(30) x 10 units
			// span the 360 pixels above the centre, so the square covers about 202.5 +- 62 by 360 +- 62 pixels.
			SceneObject& eye = SceneObject::Create("Eye");
			eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
			Engine::Camera& perspective = eye.AddComponent<Engine::Camera>();
			perspective.SetEnabled(false);
			canvas.SetRenderMode(Engine::RenderMode::WorldSpace);
			canvas.SetWorldCamera(&perspective);
			canvasObject.transform().SetPosition(Engine::Vector3::zero);
			region.SetAnchorMin({0.5f, 0.5f});
			region.SetAnchorMax({0.5f, 0.5f});
			region.SetSizeDelta({2.0f, 2.0f});
			region.SetAnchoredPosition({0.0f, 0.0f});
		} else {
			// The bottom-left 100 x 100 pixels.
			region.SetAnchorMin({0.0f, 0.0f});
			region.SetAnchorMax({0.0f, 0.0f});
			region.SetPivot({0.0f, 0.0f});
			region.SetSizeDelta({100.0f, 100.0f});
			region.SetAnchoredPosition({0.0f, 0.0f});
		}
		Frame();
		m_Drawer->SetScreenRegion(&region);
		const Vector2 outside = c.CameraCanvas ? Vector2{202.5f + 70.0f, 360.0f} : Vector2{150.0f, 50.0f};
		const Vector2 inside = c.CameraCanvas ? Vector2{202.5f + 55.0f, 360.0f - 55.0f} : Vector2{90.0f, 10.0f};
		Press(0, outside);
		Frame();
		EXPECT_EQ(m_Drawer->InputID(), -1);
		Release(0, outside);
		Frame();
		EXPECT_EQ(Strokes(), 0);
		Press(0, inside);
		Frame();
		EXPECT_EQ(Strokes(), 1);
		Move(0, outside);
		Frame();
		EXPECT_EQ(m_Drawer->FingerPositions().size(), 2u) << "a move outside adds nothing";
		EXPECT_EQ(m_Drawer->InputID(), 0);
		Release(0, outside);
		Frame();
		m_Drawer->SetScreenRegion(nullptr);
		Engine::Object::Destroy(&canvasObject);
	}
}

TEST_F(DrawLineTest, APerspectiveCameraPutsPointsWherePixelRaysMeetTheDrawingPlane) {
	m_Camera->SetOrthographic(false);
	m_Camera->SetFieldOfView(60.0f);
	Frame();
	// Half way up the screen: tan(30) x 10 / 2 units above the axis.
	Press(0, {202.5f, 540.0f});
	Frame();
	ExpectPoint(m_Drawer->FingerPositions()[0], 0.0f, 2.886751f);
	Move(0, {202.5f + 90.0f, 540.0f});
	Frame();
	ASSERT_EQ(m_Drawer->FingerPositions().size(), 3u);
	ExpectPoint(m_Drawer->FingerPositions()[2], 2.886751f * 90.0f / 180.0f, 2.886751f);
}

TEST_F(DrawLineTest, WithoutStandaloneControlsTheOwnerRegistersAndPumps) {
	m_Drawer->SetStandaloneControls(false);
	Frame();
	EXPECT_FALSE(IsRegistered(*m_Drawer));
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
	EXPECT_EQ(Strokes(), 0) << "nobody pumped the hub";
	m_Drawer->StartControls();
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
	ControlManager::Instance().ManualUpdate();
	EXPECT_EQ(Strokes(), 1);
	m_Drawer->StopControls();
	EXPECT_FALSE(IsRegistered(*m_Drawer));
	EXPECT_EQ(m_Drawer->InputID(), -1) << "the hub resets a receiver it lets go";
}

TEST_F(DrawLineTest, TemplateFaultsClearWhileDrawingAndDestructionLeaveNoLooseEnds) {
	Engine::Testing::LogCapture log;
	m_Drawer->SetLineTemplate("Bare");
	Frame();
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[DrawLine]"), 1);
	EXPECT_EQ(Strokes(), 0);
	EXPECT_EQ(m_Drawer->InputID(), -1);
	Release(0, Pixel(0.0f, 0.0f));
	Frame();

	Engine::Templates::Register("NoCollider", []() -> SceneObject& {
		SceneObject& line = SceneObject::Create("NoCollider");
		line.AddComponent<Engine::LineRenderer>().SetPositionCount(2);
		return line;
	});
	m_Drawer->SetLineTemplate("NoCollider");
	m_Drawer->SetUse2DCollider(true);
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[DrawLine]"), 1);
	EXPECT_EQ(Strokes(), 1);

	m_Drawer->Clear();
	EXPECT_EQ(m_Drawer->InputID(), -1) << "clearing ends the stroke";
	Move(0, Pixel(2.0f, 0.0f));
	Frame();
	EXPECT_EQ(Strokes(), 0);
	EXPECT_EQ(m_Drawer->GetCurrentLine(), nullptr);

	const DrawLine* drawer = m_Drawer;
	Engine::Object::Destroy(&m_Drawer->sceneObject());
	Frame();
	EXPECT_TRUE(std::none_of(ControlManager::Instance().Controllables().begin(),
	                         ControlManager::Instance().Controllables().end(),
	                         [drawer](const Controls::IControllable* c) { return c == drawer; }));
	Press(0, Pixel(0.0f, 0.0f));
	Frame();
}
} // namespace
} // namespace Tarvo::DrawLine::Testing
