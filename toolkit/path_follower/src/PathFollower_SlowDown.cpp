/*
 * Lowers a follower's bonus speed, then lets a delayed tween bring it back to zero. The tween id
 * holds the scene object's instance id, so a repeated call finds and replaces that follower's
 * earlier slow-down.
 */
#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"

#include <cstdint>

namespace Tarvo::Bezier {
namespace {
constexpr const char* DECREASE_SPEED_TWEEN_PREFIX = "PathFollower_DecreaseForwardSpeed_";
}

std::string PathFollower::DecreaseSpeedTweenId() const {
	return DECREASE_SPEED_TWEEN_PREFIX + std::to_string(sceneObject().GetInstanceID());
}

void PathFollower::DecreaseForwardSpeed(const float value, const bool /*instant*/) {
	Engine::TweenManager& tweens = Engine::TweenManager::Default();
	const std::string id = DecreaseSpeedTweenId();
	// Drops a pending slow-down together with its bonus, so calls do not add up: 3 and then 3
	// gives -3, not -6.
	if (tweens.Kill(id) > 0) {
		m_CurrentBonusSpeed = 0.0f;
	}
	m_CurrentBonusSpeed -= value;
	// The tween outlives nothing: it reaches the follower through a handle and dies with it.
	const Engine::Handle<PathFollower> self(this);
	// Generation in the upper 32 bits keeps keys apart when a slot is reused.
	const std::uint64_t key = (static_cast<std::uint64_t>(self.Generation()) << 32) | self.Slot();
	tweens
	    .To<float>(
	        [self] {
		        const PathFollower* follower = self.Get();
		        return follower != nullptr ? follower->m_CurrentBonusSpeed : 0.0f;
	        },
	        [self](const float& bonus) {
		        if (PathFollower* follower = self.Get()) {
			        follower->m_CurrentBonusSpeed = bonus;
		        }
	        },
	        0.0f, m_Settings.DecreasedSpeedDuration)
	    .SetDelay(m_Settings.ResetBonusSpeedDuration)
	    .SetId(id)
	    .SetTarget(Engine::TweenTarget{key, [self] { return static_cast<bool>(self); }});
}
} // namespace Tarvo::Bezier
