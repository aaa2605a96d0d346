#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstdint>

namespace Quennel::DailyRewardSystem {
/// Which of a day box's three looks is shown: to come, today's, claimed.
class DailyBoxStatus : public Engine::Behaviour {
public:
	enum class Status : int32_t { NoClaim = 0, Selected = 1, Claim = 2 };

	Engine::Handle<Engine::SceneObject> m_NoClaimContainer;
	Engine::Handle<Engine::SceneObject> m_SelectedContainer;
	Engine::Handle<Engine::SceneObject> m_ClaimContainer;

	/// Activates exactly the container of status.
	void SetStatus(Status status);
	/// Selected for the day after the claimed count, Claim for the days already claimed, else NoClaim; dayValue is
	/// 1-based. Needs the loaded record.
	void ManageStatus(int32_t dayValue);
	void Collected() { SetStatus(Status::Claim); }
	[[nodiscard]] Status status() const { return m_Status; }

private:
	Status m_Status = Status::NoClaim;
};
} // namespace Quennel::DailyRewardSystem
