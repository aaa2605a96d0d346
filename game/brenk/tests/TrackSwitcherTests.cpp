/*
 * Tests how a path switcher picks the main rail or a branch from the steering, and which paths it
 * then hands to the train. The fixture chains three bricks, keeps the result in m_Chain and puts a
 * lead follower on it; MakeSwitcher adds an authored switcher to the middle brick. The two
 * switching tests set Train.Steering, call SwitchPath directly instead of driving a wagon into the
 * zone, and read Train.WagonsPaths. They then reverse the steering and call again, since the first
 * choice has to hold.
 */
#include "TrackWorld.h"

#include "game/brenk/DoublePathSwitcher.h"
#include "game/brenk/TriplePathSwitcher.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/LogCapture.h"

#include <string>
#include <vector>

namespace {
using Engine::Handle;
using Engine::Vector3;
using Quennel::Programming::ProceduralGeneration::LevelBrick;
using Quennel::Programming::ProceduralGeneration::LevelBuilder;
using Tarvo::Bezier::BezierPath;
using Tarvo::Bezier::PathFollower;
using PathList = LevelBrick::PathList;

/// Three bricks of straight track along x, 10 long each; the middle one forks into "SecondPath" (bulging left) and
/// "ThirdPath" (bulging right), with its switcher zone at x = 15. The lead wagon runs the chain.
class TrackSwitchers : public BrenkTests::TrackWorld {
protected:
	TrackSwitchers() {
		LevelBuilder& builder = Engine::SceneObject::Create("Builder").AddComponent<LevelBuilder>();
		LevelBuilder::BrickList bricks;
		for (int i = 0; i < 3; ++i) {
			LevelBrick& brick = Engine::SceneObject::Create("Brick").AddComponent<LevelBrick>();
			brick.transform().SetParent(&builder.transform(), false);
			const float start = 10.0f * static_cast<float>(i);
			// The rails cover x from 0 to 10, 10 to 20 and 20 to 30, each starting where the last
			// one ends, so the chain has no gaps.
			brick.SetPaths({Path(brick, "Rail", Vector3(start, 0, 0), Vector3(start + 10, 0, 0), Vector3::zero)});
			bricks.emplace_back(&brick);
		}
		m_Fork = bricks[1];
		// The branches share the middle rail's ends at x = 10 and x = 20, so swapping one in keeps
		// the chain joined. They are not passed to SetPaths, which leaves the built chain with the
		// rails alone.
		m_Second = Path(*m_Fork.Get(), "SecondPath", Vector3(10, 0, 0), Vector3(20, 0, 0), Vector3(0, 0, 6));
		m_Third = Path(*m_Fork.Get(), "ThirdPath", Vector3(10, 0, 0), Vector3(20, 0, 0), Vector3(0, 0, -6));
		builder.PlaceBricks(bricks);
		builder.BuildPath();
		// Read after BuildPath. Through() relies on it holding one rail per brick in track order.
		m_Chain = builder.Paths();
		m_Lead = &Engine::SceneObject::Create("Lead").AddComponent<PathFollower>();
		m_Lead->SetPaths(m_Chain, true);
		Train.Wagons = 3;
		Train.Lead = m_Lead;
	}

	/// The switcher read from authored, in its zone on the fork brick, past its first frame.
	template <typename Kind> Kind& MakeSwitcher(const std::string& authored) {
		Engine::SceneObject& zone = Engine::SceneObject::Create("Switch");
		// The zone is activated once the switcher has read its authored values, so its activation
		// code sees them.
		zone.SetActive(false);
		zone.transform().SetParent(&m_Fork.Get()->transform(), false);
		// Set after the parent, so that x = 15 is the world position wherever the brick stands.
		zone.transform().SetPosition(Vector3(15, 0, 0));
		zone.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
		Kind& switcher = zone.AddComponent<Kind>();
		Kind::FromJson(*Engine::Json::Parse(authored), switcher);
		zone.SetActive(true);
		Loop->Step();
		return switcher;
	}

	/// The chain with the fork's rail replaced by branch.
	[[nodiscard]] PathList Through(const Handle<BezierPath>& branch) const { return {m_Chain[0], branch, m_Chain[2]}; }

	Handle<LevelBrick> m_Fork;
	Handle<BezierPath> m_Second;
	Handle<BezierPath> m_Third;
	PathList m_Chain;
	// Owned by its scene object; the train refers to the same follower.
	PathFollower* m_Lead = nullptr;

private:
	static Handle<BezierPath> Path(const LevelBrick& brick, const std::string& name, const Vector3& start,
	                               const Vector3& end, const Vector3& bulge) {
		Engine::SceneObject& object = Engine::SceneObject::Create(name);
		object.transform().SetParent(&brick.transform(), false);
		BezierPath& path = object.AddComponent<BezierPath>();
		const Vector3 third = (end - start) / 3.0f;
		// A cubic curve whose two inner points lie a third and two thirds of the way along, both
		// pushed aside by bulge. From x = 10 to 20 with a bulge of 6 in z they are near (13.3, 0,
		// 6) and (16.7, 0, 6). A zero bulge gives a straight line.
		path.Curve().Points() = {start, start + third + bulge, start + 2.0f * third + bulge, end};
		// One normal for each end point.
		path.Curve().SetNormals({Vector3::up, Vector3::up});
		path.SetUseWorldSpace(true);
		return path;
	}
};

TEST_F(TrackSwitchers, ADoubleSwitcherTakesItsSecondPathsOnlyForASteeringBelowZero) {
	// There is no dead zone: -0.01 already takes the second path, while exactly 0 keeps the track.
	// Index 0 stands for the track as built and 1 for the second path.
	const struct Case {
		const char* Name;
		float Steering;
		int Index;
	} cases[] = {
	    {"a drag to the left", -0.01f, 1},
	    {"no drag", 0.0f, 0},
	    {"a drag to the right", 20.0f, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Train.Clear();
		Train.Steering = c.Steering;
		auto& switcher = MakeSwitcher<Mirrowick::Brenk::DoublePathSwitcher>(
		    R"({"m_TriggerOnce": true, "m_SecondPaths": ["SecondPath"]})");

		switcher.SwitchPath({m_Second}, *m_Lead);
		EXPECT_TRUE(switcher.PathIsSelected());
		EXPECT_EQ(switcher.SelectedPathIndex(), c.Index);
		// Decided: the steering no longer matters, the chosen branch is taken again.
		Train.Steering = -c.Steering;
		// The reversed steering would decide otherwise if it were read again: 20 has become -20,
		// which would choose index 1, and -0.01 has become 0.01, which would choose 0.
		switcher.SwitchPath({m_Second}, *m_Lead);

		if (c.Index == 1) {
			// One entry for each SwitchPath call, so the repeated choice is handed over again.
			EXPECT_EQ(Train.WagonsPaths, (std::vector<PathList>{Through(m_Second), Through(m_Second)}))
			    << "every wagon takes the switched chain, at each entry";
			EXPECT_TRUE(Train.Initialized);
		} else {
			EXPECT_TRUE(Train.WagonsPaths.empty()) << "the track is kept";
		}
		Engine::Object::Destroy(&switcher.sceneObject());
	}
}

TEST_F(TrackSwitchers, ATripleSwitcherKeepsTheTrackWithinItsMiddleBandAndForksOutsideIt) {
	// The band is -1 to 1 unless authored, and both of its ends count as inside. Above it the
	// second path is taken, below it the third; the double switcher, by contrast, takes its second
	// path for a negative steering. In the authored band from -10 to 5, a steering of 6 lies
	// outside and -9 inside.
	const struct Case {
		const char* Name;
		const char* Band;
		float Steering;
		int Index;
	} cases[] = {
	    {"the band's top", "", 1.0f, 0},
	    {"the band's bottom", "", -1.0f, 0},
	    {"above the band", "", 1.5f, 1},
	    {"below the band", "", -1.5f, 2},
	    {"an authored band", R"(, "m_MiddleLateralInputDelta": [-10, 5])", 6.0f, 1},
	    {"within an authored band", R"(, "m_MiddleLateralInputDelta": [-10, 5])", -9.0f, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Train.Clear();
		Train.Steering = c.Steering;
		auto& switcher = MakeSwitcher<Mirrowick::Brenk::TriplePathSwitcher>(
		    std::string(R"({"m_SecondPaths": ["SecondPath"], "m_ThirdPaths": ["ThirdPath"])") + c.Band + "}");

		// The paths handed in are not the switcher's to use.
		switcher.SwitchPath({m_Third}, *m_Lead);
		EXPECT_EQ(switcher.SelectedPathIndex(), c.Index);
		// 1.5 becomes -1.5 here, which would pick index 2 if the choice were made anew.
		Train.Steering = -c.Steering;
		switcher.SwitchPath({m_Third}, *m_Lead);

		if (c.Index == 0) {
			EXPECT_TRUE(Train.WagonsPaths.empty()) << "the track is kept";
		} else {
			const PathList switched = Through(c.Index == 1 ? m_Second : m_Third);
			EXPECT_EQ(Train.WagonsPaths, (std::vector<PathList>{switched, switched})) << "the first choice holds";
		}
		Engine::Object::Destroy(&switcher.sceneObject());
	}
}

TEST_F(TrackSwitchers, TheLeadIsSwitchedWhateverEnteredAndAnEmptyTrainSwitchesNothing) {
	auto& switcher = MakeSwitcher<Mirrowick::Brenk::DoublePathSwitcher>(R"({"m_SecondPaths": ["SecondPath"]})");
	// This collider sits on an object of its own with no follower, so the lead returned below
	// cannot have come from it.
	const Engine::BoxCollider& other = Engine::SceneObject::Create("Wagon 3").AddComponent<Engine::BoxCollider>();
	EXPECT_EQ(switcher.GetPathFollower(other), m_Lead);

	// Train.Lead is still set, so it is the wagon count of 0 that makes the switcher return null
	// and warn.
	Train.Wagons = 0;
	Engine::Testing::LogCapture log;
	EXPECT_EQ(switcher.GetPathFollower(other), nullptr);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "empty train"), 1);
}
} // namespace
