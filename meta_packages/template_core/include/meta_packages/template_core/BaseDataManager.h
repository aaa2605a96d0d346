#pragma once

#include "meta_packages/template_core/BaseData.h"

#include "foundations/core/ProtectedSingletonComponent.h"

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace Tarvo::Templates::Core {
/// Loads the record when created, applies its sound and haptics switches, credits and spends coins, and stores the
/// record when the application is paused or quits, and at no other time. A second one destroys its object at once.
class BaseDataManager : public Tarvo::Core::Singletons::ProtectedSingletonComponent<BaseDataManager> {
public:
	[[nodiscard]] static BaseDataManager* Instance() { return _Instance(); }

	/// Use OnCurrencyEarned in the CurrencyManager instead (there is none here: this is the coin event).
	Engine::Event<BaseDataManager, int32_t, std::optional<Engine::Vector3>> OnCoinsEarned;
	/// Use OnCurrencySpent in the CurrencyManager instead. Carries the requested amount, also when less was taken.
	Engine::Event<BaseDataManager, int32_t> OnCoinsSpent;

	[[nodiscard]] BaseData* Data() const { return BaseData::Instance(); }
	/// Use SoftCurrency in the CurrencyManager instead. Raises std::logic_error without a record.
	[[nodiscard]] int32_t Coins() const;
	/// Use EarnCurrency in the CurrencyManager instead. Adds value, saturating at the 32-bit bounds, then raises
	/// OnCoinsEarned; stores nothing.
	void WinCoins(int32_t value, std::optional<Engine::Vector3> position = std::nullopt);
	/// Use SpendCurrency in the CurrencyManager instead. Subtracts value; a balance below 0 becomes 0 with a
	/// warning. Stores nothing.
	void SpendCoins(int32_t value);

	/// Stamps the application's version on the current record and stores it under "SAVE"; without a record it logs
	/// an error and stores nothing.
	virtual void PrepareSaveAndStore();

protected:
	void Awake() override;
	/// Must load the record, so that BaseData::Instance() exists when it returns.
	virtual void LoadData() = 0;
	void OnApplicationQuit() override { PrepareSaveAndStore(); }
	/// Only a pause stores: a resume follows a pause that did.
	void OnApplicationPause(bool paused) override;
	void InitializeAudioAndHaptics();

private:
	[[nodiscard]] BaseData& Record() const;
};
} // namespace Tarvo::Templates::Core
