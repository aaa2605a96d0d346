/*
 * Answers the camera's questions about the train by looking up the CharacterManager on each call,
 * so nothing is cached and a missing train gives neutral answers. The per-wagon queries share one
 * bounds-checked lookup.
 */
#include "TrainView.h"

#include "game/brenk/CharacterManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/WagonModel.h"

namespace Mirrowick::Brenk::TrainView {
namespace {
// Null for an index outside the train, and also when the slot's handle no longer leads to a wagon,
// so callers must check even an index in range.
[[nodiscard]] WagonModel* Wagon(const int index) {
	const CharacterManager* train = CharacterManager::Instance();
	if (train == nullptr || index < 0 || index >= train->WagonCount()) {
		return nullptr;
	}
	return train->Wagons()[static_cast<std::size_t>(index)].Get();
}
} // namespace

int WagonCount() {
	const CharacterManager* train = CharacterManager::Instance();
	return train != nullptr ? train->WagonCount() : 0;
}

Engine::Transform* WagonTransform(const int index) {
	WagonModel* wagon = Wagon(index);
	return wagon != nullptr ? &wagon->transform() : nullptr;
}

float WagonForwardSpeed(const int index) {
	const WagonModel* wagon = Wagon(index);
	const Tarvo::Bezier::PathFollower* follower = wagon != nullptr ? wagon->PathFollower() : nullptr;
	return follower != nullptr ? follower->CurrentForwardSpeed() : 0.0f;
}

int CameraWagonIndex() {
	const int count = WagonCount();
	if (count == 0) {
		return -1;
	}
	const Library* library = Library::Instance();
	// The condition groups as (no library or first-wagon flag). With five wagons and the flag off
	// the result is 4, the last wagon.
	return library == nullptr || library->m_CameraWithFirstWagon ? 0 : count - 1;
}

Engine::Subscription SubscribeWagonCountChanged(std::function<void(int)> handler) {
	// The event is static, so a handler can be attached before a train exists.
	return CharacterManager::OnWagonCountChanged.Subscribe(
	    [handler = std::move(handler)](const int32_t count) { handler(count); });
}
} // namespace Mirrowick::Brenk::TrainView
