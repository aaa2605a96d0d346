#include "toolkit/bezier/BezierRenderer.h"

#include "BezierTestSupport.h"
#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/TestDisplay.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo::Bezier {
namespace {
using Engine::Handle;
using Engine::LineRenderer;
using Engine::Vector3;
using Testing::ExpectNear;
using Testing::ExpectPoints;

constexpr float SAMPLE_TOLERANCE = 1e-3f;

// The scene draws through the null backend, so lines go through a whole frame without any OpenGL.
class BezierRendererTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_Loop.emplace();
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Null, 32, 48);
		ASSERT_NE(m_Display, nullptr);
		Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
	}

	void TearDown() override {
		Engine::SceneRenderer::Detach();
		m_Loop.reset();
		m_Display.reset();
	}

	// A straight open segment along x from the origin to (end, 0, 0), its parameter running at even speed.
	static BezierPath& MakeStraightPath(const float end, const Vector3& objectPosition = Vector3::zero) {
		Engine::SceneObject& object = Engine::SceneObject::Create("Path");
		object.transform().SetPosition(objectPosition);
		BezierPath& path = object.AddComponent<BezierPath>();
		const float third = end / 3.0f;
		path.Curve().Points() = {Vector3(0, 0, 0), Vector3(third, 0, 0), Vector3(2 * third, 0, 0), Vector3(end, 0, 0)};
		path.Curve().SetNormals({Vector3(0, 1, 0), Vector3(0, 1, 0)});
		return path;
	}

	static std::vector<LineRenderer*> Lines(const BezierPath& path) {
		return path.sceneObject().GetComponents<LineRenderer>();
	}

	std::unique_ptr<Engine::Display> m_Display;
	std::optional<Engine::Testing::TestLoop> m_Loop;
};

TEST_F(BezierRendererTest, NewPathHasAHiddenPreviewBoundToItWithPointDistanceOne) {
	BezierPath& path = MakeStraightPath(4.5f);
	BezierRenderer& renderer = path.Renderer();
	EXPECT_FALSE(renderer.ShowRenderer());
	EXPECT_EQ(renderer.GetPath(), Handle<BezierPath>(path));
	EXPECT_TRUE(Lines(path).empty());
	EXPECT_EQ(path.CreateRenderer().GetPath(), Handle<BezierPath>(path));

	// Spacing 1 along 4.5 units: x = 0 .. 4, then the end anchor.
	renderer.SetShowRenderer(true);
	renderer.UpdatePoints();
	ExpectPoints(
	    Lines(path).at(0)->positions(),
	    {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0), Vector3(4.5f, 0, 0)},
	    SAMPLE_TOLERANCE);
}

TEST_F(BezierRendererTest, LineExistsOnlyWhileShownAndIsReplacedAtOnce) {
	BezierPath& path = MakeStraightPath(3.0f);
	// A line someone else put on the object goes too: the preview owns every line of its object.
	const Handle<LineRenderer> foreign = path.sceneObject().AddComponent<LineRenderer>();
	BezierRenderer& renderer = path.Renderer();

	renderer.SetShowRenderer(true);
	EXPECT_FALSE(foreign);
	std::vector<LineRenderer*> lines = Lines(path);
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_FLOAT_EQ(lines[0]->widthMultiplier(), BezierRenderer::DEFAULT_RENDERER_WIDTH);
	const Handle<LineRenderer> first = lines[0];

	// Destroyed without waiting for the end of the frame.
	renderer.UpdateRenderer();
	EXPECT_FALSE(first);
	lines = Lines(path);
	ASSERT_EQ(lines.size(), 1u);
	const Handle<LineRenderer> second = lines[0];
	m_Loop->Step();
	EXPECT_TRUE(second);

	renderer.SetShowRenderer(false);
	EXPECT_FALSE(renderer.ShowRenderer());
	EXPECT_FALSE(second);
	EXPECT_TRUE(Lines(path).empty());
}

TEST_F(BezierRendererTest, PositionsChangeOnlyOnUpdatePoints) {
	BezierPath& path = MakeStraightPath(3.0f);
	BezierRenderer& renderer = path.Renderer();
	renderer.SetRendererPointDistance(0.8f);
	renderer.SetShowRenderer(true);
	LineRenderer& line = *Lines(path).at(0);
	EXPECT_EQ(line.positionCount(), 0);

	renderer.UpdatePoints();
	const std::vector<Vector3> drawn = line.positions();
	ASSERT_EQ(drawn.size(), 5u);

	path.Curve().Points() = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(0, 2, 0), Vector3(0, 3, 0)};
	renderer.SetRendererPointDistance(0.7f);
	m_Loop->Step();
	ExpectPoints(line.positions(), drawn);

	// Samples at y = 0 .. 2.8, then the end anchor.
	renderer.UpdatePoints();
	ASSERT_EQ(line.positionCount(), 6);
	ExpectNear(line.positions()[1], Vector3(0, 0.7f, 0), SAMPLE_TOLERANCE);
	ExpectNear(line.positions()[5], Vector3(0, 3, 0));
}

TEST_F(BezierRendererTest, LineEndsAtTheLastAnchorWhenOpenAndTheFirstWhenClosed) {
	const struct Case {
		const char* Name;
		bool Closed;
		bool UseWorldSpace;
		Vector3 ObjectPosition;
		Vector3 End;
	} cases[] = {
	    {"open, world coordinates", false, true, Vector3(0, 5, 0), Vector3(3, 0, 0)},
	    {"closed, world coordinates", true, true, Vector3(0, 5, 0), Vector3(0, 0, 0)},
	    // Points of a path in its object's frame are drawn where the object puts them.
	    {"open, object coordinates", false, false, Vector3(0, 5, 0), Vector3(3, 5, 0)},
	    {"closed, object coordinates", true, false, Vector3(0, 5, 0), Vector3(0, 5, 0)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		BezierPath& path = MakeStraightPath(3.0f, c.ObjectPosition);
		path.SetUseWorldSpace(c.UseWorldSpace);
		path.Curve().SetIsClosed(c.Closed);
		path.Curve().SetNormals(
		    std::vector<Vector3>(static_cast<std::size_t>(path.Curve().NumSegments() + 1), Vector3::up));
		BezierRenderer& renderer = path.Renderer();
		renderer.SetRendererPointDistance(0.8f);
		renderer.SetShowRenderer(true);
		renderer.UpdatePoints();

		const std::size_t sampleCount = path.CalculateEvenlySpacedPoints(0.8f, 10.0f)->Points.size();
		const LineRenderer& line = *Lines(path).at(0);
		ASSERT_EQ(line.positions().size(), sampleCount + 1);
		EXPECT_EQ(line.loop(), c.Closed);
		// The first segment is the same straight run either way: samples at x = 0, 0.8, 1.6, 2.4.
		const float y = c.UseWorldSpace ? 0.0f : c.ObjectPosition.y;
		for (int i = 0; i < 4; ++i) {
			ExpectNear(line.positions()[static_cast<std::size_t>(i)], Vector3(0.8f * static_cast<float>(i), y, 0),
			           SAMPLE_TOLERANCE);
		}
		ExpectNear(line.positions().back(), c.End);
		m_Loop->Step();
	}
}

TEST_F(BezierRendererTest, UpdatePointsWithoutALineOnlySamples) {
	BezierPath& path = MakeStraightPath(3.0f, Vector3(0, 5, 0));
	path.SetUseWorldSpace(false);
	LineRenderer& foreign = path.sceneObject().AddComponent<LineRenderer>();
	BezierRenderer& renderer = path.Renderer();
	renderer.SetRendererPointDistance(1.4f);

	renderer.UpdatePoints();
	EXPECT_EQ(foreign.positionCount(), 0);
	EXPECT_EQ(Lines(path).size(), 1u);
	// The sampling still ran and filled the path's cache at the preview's spacing.
	ExpectPoints(path.CalculateEvenlySpacedPoints(0.3f, 10.0f)->Points,
	             {Vector3(0, 5, 0), Vector3(1.4f, 5, 0), Vector3(2.8f, 5, 0)}, SAMPLE_TOLERANCE);

	// Hidden again after being shown: the handle to the destroyed line reads null, nothing is written.
	renderer.SetShowRenderer(true);
	renderer.SetShowRenderer(false);
	renderer.UpdatePoints();
	EXPECT_TRUE(Lines(path).empty());
}

TEST_F(BezierRendererTest, CopiedPathDrawsItsOwnLine) {
	BezierPath& original = MakeStraightPath(3.0f);
	original.Renderer().SetRendererPointDistance(0.8f);
	original.Renderer().SetShowRenderer(true);

	Engine::SceneObject& copyObject = Engine::Object::Instantiate(original.sceneObject());
	BezierPath& copy = *copyObject.GetComponent<BezierPath>();
	EXPECT_EQ(copy.Renderer().GetPath(), Handle<BezierPath>(copy));
	EXPECT_TRUE(copy.Renderer().ShowRenderer());
	EXPECT_FLOAT_EQ(copy.Renderer().RendererPointDistance(), 0.8f);

	copy.Curve()[3] = Vector3(6, 0, 0);
	copy.Renderer().UpdatePoints();
	EXPECT_EQ(Lines(original).at(0)->positionCount(), 0);
	ExpectNear(Lines(copy).at(0)->positions().back(), Vector3(6, 0, 0));

	// Rebuilding the copy's line leaves the original's alone.
	copy.Renderer().UpdateRenderer();
	EXPECT_EQ(Lines(original).size(), 1u);
	EXPECT_EQ(Lines(copy).size(), 1u);
}
} // namespace
} // namespace Tarvo::Bezier
