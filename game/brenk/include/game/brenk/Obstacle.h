#pragma once

#include "game/brenk/WagonTriggerListener.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// The train's kind of hit: None 0, Rock 1, Gate 2.
enum class ObstacleType : std::int32_t;

/// A rock or a gate on the track: each hit knocks wagons off the front of the train; the first hit also shakes the
/// camera, plays a haptic and a sound and breaks the obstacle's body.
class Obstacle : public WagonTriggerListener {
public:
	/// Reads "m_ObstacleType" (its number), "m_WagonDamage", "m_FXTemplate" (a template name) and the paths below
	/// this object "m_WagonTrigger", "m_FXRoot" and "m_Mesh".
	static void FromJson(const Engine::Json& json, Obstacle& obstacle);

	/// One hit: m_WagonDamage removals requested from the train (applied late in the frame), the effect under the
	/// level root, and on the first hit the shake, haptic, sound and the body destroyed. On an empty train it does
	/// nothing but warn.
	void TriggerObstacle();

	ObstacleType m_ObstacleType{};
	/// Wagons removed per hit.
	int32_t m_WagonDamage = 1;
	/// The hit effect's template; empty: none.
	std::string m_FXTemplate;
	/// Where the effect is created; unset: at the obstacle's own pose.
	Engine::Handle<Engine::Transform> m_FXRoot;
	/// The visible body, destroyed on the first hit.
	Engine::Handle<Engine::SceneObject> m_Mesh;
	bool m_FirstTrigger = true;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;

private:
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;
	void FirstHitFeedback();

	std::string m_FXRootPath;
	std::string m_MeshPath;
};
} // namespace Mirrowick::Brenk
