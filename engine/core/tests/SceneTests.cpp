/*
 * Loads registered scenes directly, asynchronously and from inside a frame, and checks when the
 * switch happens and which objects exist before and after it. The scene builders create Recording
 * objects, so the shared call log shows the order of teardown and waking, while object counts show
 * what was unloaded or kept.
 */
#include "LifecycleLog.h"

#include "engine/core/SceneManager.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::EventRecorder;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;
using Engine::Tests::Calls;
using Engine::Tests::MakeRecording;
using Engine::Tests::Recording;
using ::testing::ElementsAre;

namespace {
class SceneTest : public ::testing::Test {
protected:
	void SetUp() override {
		Calls().clear();
		// Registration order gives the build indices, Splash 0 and Game 1. The builders run when a
		// scene is loaded, not here.
		SceneManager::RegisterScene("Splash", [] { MakeRecording("splash object"); });
		SceneManager::RegisterScene("Game", [] {
			Recording& root = MakeRecording("scene object");
			MakeRecording("game child", &root.transform());
		});
	}
	TestLoop m_Loop{0.02f};
};

// Runs up to its first wait inside Start, so the caller's operation is set before any frame passes
// and activation is already held back. The loop ends once 0.9 is reached; that value is then added
// after it, which gives 0.0 and 0.9.
Routine LoadHeldBack(AsyncOperation& operation, std::vector<float>& progress) {
	operation = SceneManager::LoadSceneAsync("Game");
	operation.SetAllowSceneActivation(false);
	while (operation.progress() < 0.9f) {
		progress.push_back(operation.progress());
		co_await nullptr;
	}
	progress.push_back(operation.progress());
}
} // namespace

TEST_F(SceneTest, ScenesGetBuildIndicesInRegistrationOrderAndLoadOutsideAFrameAtOnce) {
	EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
	EXPECT_THAT(SceneManager::RegisteredSceneNames(), ElementsAre("Splash", "Game"));
	EventRecorder<Scene, LoadSceneMode> loaded;
	// Has to be kept in a variable, as the handler stays subscribed only while it lives.
	const Subscription subscription = SceneManager::sceneLoaded.Subscribe(loaded.Handler());
	SceneManager::LoadScene("Splash");
	const Scene splash = SceneManager::GetActiveScene();
	EXPECT_EQ(splash.name(), "Splash");
	EXPECT_EQ(splash.buildIndex(), 0);
	EXPECT_THAT(Calls(), ElementsAre("splash object:Awake", "splash object:OnEnable"));
	ASSERT_EQ(loaded.Count(), 1u);
	EXPECT_EQ(std::get<0>(loaded.Calls()[0]), splash);
	SceneManager::LoadScene(1);
	// The Scene value can still be asked about its state after the scene it names has been
	// unloaded.
	EXPECT_FALSE(splash.isLoaded());
	EXPECT_EQ(SceneManager::sceneCount(), 1);
	EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
	EXPECT_EQ(SceneManager::GetActiveScene().GetRootSceneObjects().size(), 1u);
	EXPECT_THAT(Object::FindAllOfType<Recording>().size(), 2u);
}

TEST_F(SceneTest, AsyncLoadHeldBackStaysAtNinetyPercentAndActivatesOnAFollowingFrame) {
	SceneManager::LoadScene("Splash");
	Recording& kept = MakeRecording("kept");
	// Moves the object out of Splash into a scene of its own, which is why it survives the switch
	// to Game below.
	Object::KeepAcrossSceneLoads(&kept);
	AsyncOperation operation;
	std::vector<float> progress;
	m_Loop.Start(LoadHeldBack(operation, progress));
	m_Loop.Step(5);
	EXPECT_THAT(progress, ElementsAre(0.0f, 0.9f));
	EXPECT_FLOAT_EQ(operation.progress(), 0.9f);
	EXPECT_FALSE(operation.isDone());
	// A scene's objects are found only once it is active.
	EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
	// These are the Splash object and the kept one; Game's two are not found yet.
	EXPECT_EQ(Object::FindAllOfType<Recording>().size(), 2u);

	Calls().clear();
	// Allowing activation does not switch the scene by itself; the next frame does.
	operation.SetAllowSceneActivation(true);
	EXPECT_FALSE(operation.isDone());
	m_Loop.Step();
	EXPECT_TRUE(operation.isDone());
	EXPECT_FLOAT_EQ(operation.progress(), 1.0f);
	EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
	// The old scene is torn down before the new one wakes, and both happen ahead of FixedUpdate.
	// The kept object alone gets that call, because Game's objects have not started yet.
	EXPECT_THAT(Calls(), ElementsAre("splash object:OnDisable", "splash object:OnDestroy", "scene object:Awake",
	                                 "scene object:OnEnable", "game child:Awake", "game child:OnEnable",
	                                 "kept:FixedUpdate", "scene object:Start", "game child:Start", "kept:Update",
	                                 "scene object:Update", "game child:Update", "kept:LateUpdate",
	                                 "scene object:LateUpdate", "game child:LateUpdate"));
	EXPECT_EQ(kept.sceneObject().scene().name(), "KeepAcrossSceneLoads");
}

TEST_F(SceneTest, AllowedAsyncLoadReachesNinetyPercentNextFrameAndActivatesTheFrameAfter) {
	const AsyncOperation operation = SceneManager::LoadSceneAsync("Game");
	EXPECT_FLOAT_EQ(operation.progress(), 0.0f);
	// The first frame brings the load to 0.9 without making its objects visible; the second one
	// activates the scene.
	m_Loop.Step();
	EXPECT_FLOAT_EQ(operation.progress(), 0.9f);
	EXPECT_EQ(Object::FindFirstOfType<Recording>(), nullptr);
	m_Loop.Step();
	EXPECT_TRUE(operation.isDone());
	EXPECT_NE(Object::FindFirstOfType<Recording>(), nullptr);
}

TEST_F(SceneTest, LoadRequestedInsideAFrameWaitsForTheNextFrame) {
	SceneManager::LoadScene("Splash");
	struct Loader : Behaviour {
		void Update() override { SceneManager::LoadScene("Game"); }
	};
	SceneObject::Create("loader").AddComponent<Loader>();
	// The request comes in the middle of this frame, so Splash stays active until it is over. The
	// next frame switches to Game and removes the loader along with Splash.
	m_Loop.Step();
	EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
	m_Loop.Step();
	EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
	EXPECT_EQ(Object::FindFirstOfType<Loader>(), nullptr);
}

TEST_F(SceneTest, UnknownScenesAndNonRootKeepsAreRefusedWithAMessage) {
	LogCapture capture;
	SceneManager::LoadScene("Missing");
	// No scene has index 7. The operation returned is already done, so code waiting for it would
	// not hang.
	const AsyncOperation operation = SceneManager::LoadSceneAsync(7);
	EXPECT_TRUE(operation.isDone());
	EXPECT_EQ(capture.Count(LogType::Error, "[SceneManager] No scene named \"Missing\" is registered"), 1);
	EXPECT_EQ(capture.Count(LogType::Error, "[SceneManager] No scene with build index 7 is registered"), 1);

	Recording& parent = MakeRecording("parent");
	Recording& child = MakeRecording("child", &parent.transform());
	Object::KeepAcrossSceneLoads(&child);
	EXPECT_EQ(capture.Count(LogType::Warning, "[Object] KeepAcrossSceneLoads only works for root objects: \"child\""),
	          1);
	SceneManager::LoadScene("Game");
	// Only Game's own root and child remain. Had the refused call kept the child, there would be
	// more than two.
	EXPECT_EQ(Object::FindAllOfType<Recording>().size(), 2u);
}
