#pragma once

#include "game_template/save_system/LevelBasedData.h"

#include <cstdint>
#include <vector>

namespace Mirrowick::Brenk {
/// The train game's saved record: the template's level record plus the keys, skins, chest room and shop of the game.
class Data final : public Quennel::SaveSystem::LevelBasedData {
public:
	static constexpr int32_t MAX_KEY_COUNT = 3;
	/// The highest level index a record keeps: its shown number (index + 1) still fits 32 bits.
	static constexpr int32_t MAX_LEVEL = 2147483646;

	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override;
	/// A stored record is outside input: the level comes into 0..MAX_LEVEL, the keys into 0..3, a selected skin id
	/// outside the scene Library's skins to 0, and flag 0 of each unlock list (the starting skin) to true, each with
	/// a warning.
	void ClampReadValues() override;

	/// KeyCount + addValue, at most 3; no event.
	void AddKey(int32_t addValue);
	/// KeyCount - removeValue, at least 0; no event.
	void RemoveKey(int32_t removeValue);
	/// The next locked wagon skin after m_ChestRoomWagonSkinIndex for the chest room, searching once more from the
	/// start (the index reset to 0) when none lies after it; -1 when every skin is unlocked or the second search
	/// finds none either (index 0, the starting skin, is never given).
	[[nodiscard]] int32_t GetLockedWagonSkinID();
	/// Keeps currentIndex as the search start unless it is the last wagon skin or beyond, which starts over at 0.
	void SetChestRoomWagonSkinIndex(int32_t currentIndex);

	// SPECIFIC TO THIS PROJECT
	int32_t m_lastOpenPadLock = -1;
	bool IntroVideoGiftUnlocked = false;
	int32_t CurrentSkinPassengerID = 0;
	int32_t CurrentSkinWagonID = 0;
	int32_t KeyCount = 0;
	int32_t m_ChestRoomWagonSkinIndex = 0;
	bool KeyRecovered = false;
	std::vector<bool> PassengerSkinsUnlocked;
	std::vector<bool> WagonSkinsUnlocked;
	bool IsShopFirstAccess = true;

private:
	/// The first locked index above m_ChestRoomWagonSkinIndex, or -1.
	[[nodiscard]] int32_t FirstLockedAfterChestIndex() const;
};
} // namespace Mirrowick::Brenk
