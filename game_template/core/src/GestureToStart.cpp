/*
 * Maps each start gesture to one event of the game controls and drops the positions the event
 * carries, since the callback takes none.
 */
#include "game_template/core/GestureToStart.h"

#include "toolkit/controls/SimpleGameControls.h"

#include <utility>

namespace Quennel::GameTemplate {
Engine::Subscription SubscribeStartGesture(const GestureToStart gesture, std::function<void()> onGesture) {
	using Tarvo::Controls::SimpleGameControls;
	switch (gesture) {
	case GestureToStart::RELEASE:
		return SimpleGameControls::OnRelease.Subscribe(
		    [onGesture = std::move(onGesture)](Engine::Vector2) { onGesture(); });
	case GestureToStart::MOVE:
		return SimpleGameControls::OnMove.Subscribe(
		    [onGesture = std::move(onGesture)](Engine::Vector2, Engine::Vector2) { onGesture(); });
	// Leaves the switch for the press subscription below, which thus also serves a value outside
	// the enumeration.
	case GestureToStart::TAP: break;
	}
	return SimpleGameControls::OnPress.Subscribe([onGesture = std::move(onGesture)](Engine::Vector2) { onGesture(); });
}
} // namespace Quennel::GameTemplate
