/*
 * Connects track pieces to the wagons that reach them, finds the lead wagon's follower and spawns
 * effects. Listen leaves an active token alone, so calling it again does not subscribe twice.
 * ListenOnStart makes one more attempt and is the one that reports failure.
 */
#include "TrackListening.h"

#include "TrackWagons.h"

#include "game/brenk/LevelManager.h"
#include "game/brenk/TrackTrain.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk::Track {
void Listen(Engine::ComponentSubscription& token, Engine::Handle<WagonTrigger>& trigger, const Engine::Component& owner,
            const std::string& path, WagonHandler handler) {
	if (!token.IsActive()) {
		token = TrackWagons::ListenToWagons(trigger, owner, path, std::move(handler));
	}
}

void ListenOnStart(Engine::ComponentSubscription& token, Engine::Handle<WagonTrigger>& trigger,
                   const Engine::Component& owner, const std::string& path, WagonHandler handler) {
	Listen(token, trigger, owner, path, std::move(handler));
	// Listen itself says nothing when no trigger was found; the token simply stays inactive.
	if (!token.IsActive()) {
		Debug::LogWarningCat("[Track] ", owner.name(), " has no wagon trigger to listen to");
	}
}

Tarvo::Bezier::PathFollower* LeadFollower() {
	// The count is tested first, so an empty train is not asked for its lead.
	const TrackTrain::Train* const train = TrackTrain::Current();
	return train != nullptr && train->WagonCount() > 0 ? train->LeadFollower() : nullptr;
}

void PlayEffect(const std::string& templateName, const Engine::Vector3& position,
                const std::optional<Engine::Quaternion>& rotation) {
	if (templateName.empty()) {
		return;
	}
	const LevelManager* const level = LevelManager::Instance();
	Engine::SceneObject* const effect =
	    Engine::Object::Instantiate(templateName, level != nullptr ? level->LevelRoot() : nullptr);
	if (effect == nullptr) {
		return;
	}
	Engine::Transform& placed = effect->transform();
	// Placed before the particle systems play, so they do not start at the template's own
	// position.
	placed.SetPosition(position);
	if (rotation.has_value()) {
		placed.SetRotation(*rotation);
	}
	for (Engine::ParticleSystem* const particles : effect->GetComponentsInChildren<Engine::ParticleSystem>()) {
		particles->Play(false);
	}
}
} // namespace Mirrowick::Brenk::Track
