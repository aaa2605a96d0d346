/*
 * Builds levels for a run of consecutive seeds, one after another on a timer or step by step, so
 * that each can be looked at. The seed is the start seed plus the current index, and an index of
 * -1 means that no test has run yet. Stepping, resetting and choosing a seed first stop the timed
 * run.
 */
#include "procedural/level_builder/LevelBuilderTesting.h"

#include "foundations/core/Debug.h"

#include "engine/core/CloneMap.h"

#include <algorithm>

namespace Tarvo::LevelBuilder {
void LevelBuilderTesting::SetSettings(const Settings& settings) {
	m_StartSeed = std::max(1, settings.StartSeed);
	m_TestCount = std::max(1, settings.TestCount);
	m_DelayBetweenTest = std::max(0.1f, settings.DelayBetweenTest);
	m_TestSeed = std::max(1, settings.TestSeed);
}

Engine::Routine LevelBuilderTesting::Run() {
	while (true) {
		// The index moves before the test, so a run continues after the current one. From -1 with
		// start seed 5 and three tests, the seeds are 5, 6 and 7.
		++m_CurrentTestIndex;
		TriggerTest();
		if (m_CurrentTestIndex >= m_TestCount - 1) {
			m_IsTesting = false;
			co_return;
		}
		co_await Engine::Wait::Seconds(m_DelayBetweenTest);
	}
}

void LevelBuilderTesting::StartTest() {
	m_IsTesting = true;
	Test();
}

void LevelBuilderTesting::Test() {
	m_CurrentRoutine = StartRoutine(Run());
}

void LevelBuilderTesting::StopTest() {
	m_IsTesting = false;
	if (m_CurrentRoutine) {
		StopRoutine(m_CurrentRoutine);
		m_CurrentRoutine = {};
	}
}

void LevelBuilderTesting::NextTest() {
	StopTest();
	++m_CurrentTestIndex;
	TriggerTest();
}

void LevelBuilderTesting::PreviousTest() {
	StopTest();
	// The inner clamp brings back an index that NextTest pushed past the end: with three tests, 10
	// becomes 3 and then 2. The outer one stops at 0.
	m_CurrentTestIndex = GetClampedTestIndex(GetClampedTestIndex(m_CurrentTestIndex) - 1);
	TriggerTest();
}

void LevelBuilderTesting::ResetTest() {
	StopTest();
	m_CurrentTestIndex = -1;
	if (LevelBuilder* builder = m_LevelBuilder.Get()) {
		builder->DestroyLevel();
	}
}

// Widens the seed range to include the seed, without building a level. For seeds 10 to 14, asking
// for 7 gives 7 to 14, and asking for 20 gives 10 to 20.
void LevelBuilderTesting::SetSeed(const int seed) {
	StopTest();
	if (seed < m_StartSeed) {
		// The count needs the old start seed, so it is computed before that is replaced.
		m_TestCount = m_StartSeed + m_TestCount - seed;
		m_StartSeed = seed;
	} else if (seed >= m_StartSeed + m_TestCount) {
		m_TestCount = seed - m_StartSeed + 1;
	}
	m_CurrentTestIndex = seed - m_StartSeed;
}

void LevelBuilderTesting::TriggerTest(const std::optional<int> seed) {
	LevelBuilder* builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		Debug::LogWarningCat("[LevelBuilder] ", name(), " has no level builder to test");
		return;
	}
	// An explicit seed is used for this one build and leaves the current index alone.
	const int s = seed.value_or(m_StartSeed + m_CurrentTestIndex);
	builder->DestroyLevel();
	builder->CreateLevel(static_cast<std::uint32_t>(s), nullptr, true);
	TestTriggered.Raise();
}

std::unique_ptr<Engine::Component> LevelBuilderTesting::Clone() const {
	std::unique_ptr<LevelBuilderTesting> copy = std::make_unique<LevelBuilderTesting>(*this);
	// The copy must not hold the original's routine, or stopping the copy's test would target that
	// one.
	copy->m_CurrentRoutine = {};
	copy->m_IsTesting = false;
	return copy;
}

void LevelBuilderTesting::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBuilder);
}

int LevelBuilderTesting::GetClampedTestIndex(const int index) const {
	return std::clamp(index, 0, m_TestCount);
}
} // namespace Tarvo::LevelBuilder
