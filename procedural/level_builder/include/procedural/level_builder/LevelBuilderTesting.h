#pragma once

#include "procedural/level_builder/BaseTesting.h"
#include "procedural/level_builder/LevelBuilder.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>

namespace Tarvo::LevelBuilder {
/// Builds one level per seed of a range, a delay of game time apart, so designers can review what the seeds give.
/// The seed of test index i is the start seed + i; index -1 means no test yet.
class LevelBuilderTesting final : public BaseTesting {
public:
	/// The authored settings; values below their minimum are raised to it.
	struct Settings {
		/// At least 1.
		int StartSeed = 1;
		/// At least 1.
		int TestCount = 10;
		/// Seconds of game time, at least 0.1.
		float DelayBetweenTest = 1.0f;
		/// At least 1.
		int TestSeed = 1;
	};

	/// Raised after each test level is built.
	Engine::Event<LevelBuilderTesting> TestTriggered;

	LevelBuilderTesting() = default;

	void SetSettings(const Settings& settings);
	void SetLevelBuilder(LevelBuilder* builder) { m_LevelBuilder = builder; }

	/// Runs the tests from the current index + 1 to the last one.
	void StartTest() override;
	/// Stops the run; the level shown stays.
	void StopTest() override;
	/// Stops, then builds the next seed (past the range too).
	void NextTest() override;
	/// Stops, then builds the previous seed (the start seed from the first test or before any).
	void PreviousTest() override;
	/// Stops, forgets the index and destroys the level.
	void ResetTest() override;
	/// Stops and moves the index to seed, widening the range to hold it; builds nothing.
	virtual void SetSeed(int seed);
	/// Builds seed, or the current test's seed without one, in place of the level shown.
	virtual void TriggerTest(std::optional<int> seed = std::nullopt);
	/// Starts the run without marking it as testing.
	void Test();
	[[nodiscard]] int GetClampedTestIndex(int index) const;

	[[nodiscard]] int StartSeed() const { return m_StartSeed; }
	[[nodiscard]] int TestCount() const { return m_TestCount; }
	[[nodiscard]] float DelayBetweenTest() const { return m_DelayBetweenTest; }
	[[nodiscard]] int CurrentTestIndex() const { return m_CurrentTestIndex; }
	[[nodiscard]] int CurrentSeed() const { return m_StartSeed + m_CurrentTestIndex; }
	[[nodiscard]] bool TestStarted() const { return m_CurrentTestIndex >= 0; }
	[[nodiscard]] bool IsTesting() const { return m_IsTesting; }
	[[nodiscard]] bool CanPreviewTest() const { return m_CurrentTestIndex > 0; }
	[[nodiscard]] bool CanNextTest() const { return m_CurrentTestIndex < m_TestCount - 1; }
	[[nodiscard]] int TestSeed() const { return m_TestSeed; }

	/// A copy has the settings and tests the copied builder when the builder was copied with it; it runs no test.
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override;
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	Engine::Routine Run();

	Engine::Handle<LevelBuilder> m_LevelBuilder;
	int m_StartSeed = 1;
	int m_TestCount = 10;
	float m_DelayBetweenTest = 1.0f;
	int m_TestSeed = 1;
	int m_CurrentTestIndex = -1;
	Engine::RoutineHandle m_CurrentRoutine;
	bool m_IsTesting = false;
};
} // namespace Tarvo::LevelBuilder
