#pragma once

#include "game/brenk/CoinManager.h"
#include "game/brenk/CurrenciesManager.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/InterfaceManager.h"

#include "game_template/vibration/VibrationManager.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace Mirrowick::Brenk::ScreenHelpers {
/// Sets the object active or not; a null or destroyed object is ignored.
inline void SetActive(const Engine::Handle<Engine::SceneObject>& object, const bool active) {
	if (Engine::SceneObject* const target = object.Get()) {
		target->SetActive(active);
	}
}

/// The haptic through the vibration gate; nothing without a vibration manager.
inline void Vibrate(const Quennel::Vibration::HapticType type) {
	if (const auto* const vibration = Quennel::Vibration::VibrationManager::Instance()) {
		vibration->Vibration(type);
	}
}

/// The game manager's record, or null without a game manager or a record.
inline Data* Record() {
	GameManager* const game = GameManager::Instance();
	return game != nullptr ? game->data() : nullptr;
}

/// The scene's coin counter, or null without the currencies manager or its counter.
inline CoinManager* CoinCounter() {
	const CurrenciesManager* const currencies = CurrenciesManager::Instance();
	return currencies != nullptr ? currencies->CoinManager() : nullptr;
}

/// The screen manager's open feedback; nothing without a screen manager.
inline void OpenFeedback() {
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->OnPressOpenButton();
	}
}

/// The screen manager's interface takes input or not after delay seconds; nothing without a screen manager.
inline void SetUIInteractable(const bool interactable, const float delay = 0.0f) {
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->SetUIInteractable(interactable, delay);
	}
}

/// prefix + the index written with at least four digits: "skin:wagon:0002".
inline std::string SkinDesignEventName(const std::string_view prefix, const int32_t index) {
	char digits[16];
	std::snprintf(digits, sizeof digits, "%04d", index);
	return std::string(prefix) + digits;
}
} // namespace Mirrowick::Brenk::ScreenHelpers
