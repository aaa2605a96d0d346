#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::LevelBuilder {
/// A harness that steps through a series of tests for designers to review.
class BaseTesting : public Engine::Behaviour {
public:
	virtual void StartTest() = 0;
	virtual void StopTest() = 0;
	virtual void NextTest() = 0;
	virtual void PreviousTest() = 0;
	virtual void ResetTest() = 0;

protected:
	BaseTesting() = default;
};
} // namespace Tarvo::LevelBuilder
