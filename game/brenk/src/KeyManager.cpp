/*
 * Shows the saved key count and brings recovered keys into it. A recovered key starts a sprite
 * burst from its place on screen, and the key is added to the game when the sprite lands, not when
 * it is picked up. The label is redrawn from the save record each time instead of keeping a count
 * of its own.
 */
#include "game/brenk/KeyManager.h"

#include "GameCameraPoint.h"

#include "game/brenk/Data.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/Key.h"

#include "game_template/save_system/Save.h"

#include "engine/core/CloneMap.h"
#include "foundations/core/Debug.h"

#include <cmath>
#include <string>

namespace Mirrowick::Brenk {
namespace {
constexpr const char* TAG = "[KeyManager]";

int32_t RecordKeys() {
	const Data* const record = dynamic_cast<const Data*>(Quennel::SaveSystem::Save::Current());
	return record != nullptr ? record->KeyCount : 0;
}
} // namespace

void KeyManager::InstantiateCurrency(const int32_t amount, const std::optional<Engine::Vector3> worldPosition) {
	std::optional<Engine::Vector3> start;
	if (worldPosition.has_value()) {
		start = GameCameraScreenPoint(*worldPosition);
	}
	// With no start point from the world position, the sprites leave from the counter's own spawn
	// point.
	Burst(amount, amount, start.value_or(SpawnPoint()), TAG);
}

void KeyManager::ChangeText() {
	if (Engine::Text* const text = m_KeyCountText.Get()) {
		text->SetText(std::to_string(RecordKeys()) + std::string(INDICATOR_KEY_COUNT_SEPARATOR) +
		              std::to_string(Data::MAX_KEY_COUNT));
	}
}

void KeyManager::RemapReferences(const Engine::CloneMap& map) {
	Currency::RemapReferences(map);
	map.Remap(m_KeyCountText);
}

void KeyManager::Start() {
	Currency::Start();
	ChangeText();
	if (GameManager* const game = GameManager::Instance()) {
		m_KeyCountUpdated = game->OnKeyCountUpdated.Subscribe([this] { ChangeText(); });
	}
	// Each recovered key is worth one, whatever the count stood at.
	m_RecoverKey =
	    Key::OnRecoverKey.Subscribe([this](const Engine::Vector3& position) { InstantiateCurrency(1, position); });
}

void KeyManager::SpriteBurstSpawner_OnSpriteReachedDestination(const double share) {
	// A share of zero means nothing is left to add for this sprite.
	const double credit = ShareToCredit(share);
	if (credit > 0.0) {
		Credit(credit);
		return;
	}
	// Its key was credited ahead by a store; the landing still shows.
	ChangeText();
	BumpAnimation();
}

void KeyManager::Credit(const double amount) {
	GameManager* const game = GameManager::Instance();
	if (game == nullptr) {
		Debug::LogWarningCat(TAG, " No game manager to add ", amount, " keys to");
		return;
	}
	// Rounded to the nearest whole key, so a share of 0.999 adds 1 where a plain cast would add 0.
	game->AddKey(static_cast<int32_t>(std::lround(amount)));
	ChangeText();
	BumpAnimation();
}
} // namespace Mirrowick::Brenk
