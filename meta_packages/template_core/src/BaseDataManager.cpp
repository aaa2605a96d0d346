/*
 * Loads the record when the manager awakes, applies its sound and haptics settings, and changes
 * its coins during play. The record itself is held by Save, and every access here goes through
 * BaseData::Instance. Coin changes stay in memory until PrepareSaveAndStore, which a pause of the
 * application triggers.
 */
#include "meta_packages/template_core/BaseDataManager.h"

#include "meta_packages/template_core/Save.h"

#include "mobile_services/native_bridge/HapticsManager.h"
#include "toolkit/audio/AudioManager.h"

#include "foundations/core/Debug.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"

#include <limits>
#include <stdexcept>

namespace Tarvo::Templates::Core {
namespace {
// Clamps a 64-bit sum to the 32-bit range: 2147483647 + 10 becomes 2147483647 instead of
// overflowing.
int32_t Saturated(const int64_t value) {
	constexpr int64_t LOW = std::numeric_limits<int32_t>::min();
	constexpr int64_t HIGH = std::numeric_limits<int32_t>::max();
	return static_cast<int32_t>(value < LOW ? LOW : (value > HIGH ? HIGH : value));
}
} // namespace

void BaseDataManager::Awake() {
	if (Instance() != this) {
		Engine::Object::DestroyImmediate(&sceneObject());
		// A duplicate has just been destroyed with its object, so it must neither touch its
		// members nor load the record again.
		return;
	}
	LoadData();
	InitializeAudioAndHaptics();
}

void BaseDataManager::InitializeAudioAndHaptics() {
	const BaseData& record = Record();
	Audio::AudioManager::SetAudioEnabled(record.Sounds);
	MobileToolkit::Native::HapticsManager::SetHapticsEnabled(record.Haptics);
}

BaseData& BaseDataManager::Record() const {
	BaseData* const record = BaseData::Instance();
	if (record == nullptr) {
		throw std::logic_error("[DataManager] No record is loaded");
	}
	return *record;
}

int32_t BaseDataManager::Coins() const {
	return Record().Coins;
}

void BaseDataManager::WinCoins(const int32_t value, const std::optional<Engine::Vector3> position) {
	BaseData& record = Record();
	record.Coins = Saturated(int64_t{record.Coins} + value);
	// Listeners get the requested amount, even when saturation made the real gain smaller.
	OnCoinsEarned.Raise(value, position);
}

void BaseDataManager::SpendCoins(const int32_t value) {
	BaseData& record = Record();
	// With 30 coins, spending 50 gives -20: a warning is logged, 0 is stored and the event still
	// carries 50. Callers that must refuse such a purchase compare with Coins first.
	const int64_t left = int64_t{record.Coins} - value;
	if (left < 0) {
		Debug::LogWarning("[DataManager] Coins have been set to a negative value. Did you spend too many?");
	}
	record.Coins = Saturated(left < 0 ? 0 : left);
	OnCoinsSpent.Raise(value);
}

void BaseDataManager::OnApplicationPause(const bool paused) {
	if (paused) {
		PrepareSaveAndStore();
	}
}

void BaseDataManager::PrepareSaveAndStore() {
	BaseData* const record = BaseData::Instance();
	if (record == nullptr) {
		Debug::LogErrorCat("[DataManager] PrepareSaveAndStore: no record was loaded, nothing is stored");
		return;
	}
	// Stamps the running application's version just before writing, replacing the one that was
	// read.
	record->Version = Engine::Application::Version();
	Save::Store(*record, Save::KEYNAME);
}
} // namespace Tarvo::Templates::Core
