/*
 * Defines the game's own part of the save record: which fields are stored, how read values are
 * brought back into range, and how keys and the chest room's next wagon skin are tracked.
 * VisitXmlFields and ClampReadValues each run the base class's part first. Skin ids are checked
 * against the Library when there is one.
 */
#include "game/brenk/Data.h"

#include "game/brenk/Library.h"

#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Mirrowick::Brenk {
namespace {
void ClampInto(const std::string_view name, int32_t& value, const int32_t low, const int32_t high) {
	if (value >= low && value <= high) {
		return;
	}
	const int32_t clamped = std::clamp(value, low, high);
	Debug::LogWarningCat("[Save] The stored ", name, " ", value, " is outside ", low, "..", high, " and reads as ",
	                     clamped);
	value = clamped;
}

// Only against a Library that holds skins: without one the count is unknown, so only a negative id is mended.
void ClampSkinId(const std::string_view name, int32_t& id, const std::size_t skinCount) {
	const bool known = skinCount > 0;
	// With 4 skins, id 5 becomes 0. With a skin count of 0 the same id 5 is kept, while -1 still
	// becomes 0.
	if (id >= 0 && (!known || static_cast<std::size_t>(id) < skinCount)) {
		return;
	}
	Debug::LogWarningCat("[Save] The stored ", name, " ", id, " names no skin and reads as 0");
	id = 0;
}

void UnlockStartingSkin(const std::string_view name, std::vector<bool>& flags) {
	// An empty list is left empty; there is no starting entry to unlock.
	if (flags.empty() || flags[0]) {
		return;
	}
	Debug::LogWarningCat("[Save] The stored ", name, " has the starting skin locked; it reads as unlocked");
	flags[0] = true;
}
} // namespace

void Data::VisitXmlFields(Engine::XmlFieldVisitor& visitor) {
	LevelBasedData::VisitXmlFields(visitor);
	// The strings are the field names used in the record. Changing one breaks the match with
	// records already written, even if the member keeps its name.
	visitor.Field("m_lastOpenPadLock", m_lastOpenPadLock);
	visitor.Field("IntroVideoGiftUnlocked", IntroVideoGiftUnlocked);
	visitor.Field("CurrentSkinPassengerID", CurrentSkinPassengerID);
	visitor.Field("CurrentSkinWagonID", CurrentSkinWagonID);
	visitor.Field("KeyCount", KeyCount);
	visitor.Field("m_ChestRoomWagonSkinIndex", m_ChestRoomWagonSkinIndex);
	visitor.Field("KeyRecovered", KeyRecovered);
	visitor.Field("PassengerSkinsUnlocked", PassengerSkinsUnlocked);
	visitor.Field("WagonSkinsUnlocked", WagonSkinsUnlocked);
	visitor.Field("IsShopFirstAccess", IsShopFirstAccess);
}

void Data::ClampReadValues() {
	LevelBasedData::ClampReadValues();
	ClampInto("level", level, 0, MAX_LEVEL);
	ClampInto("KeyCount", KeyCount, 0, MAX_KEY_COUNT);
	const Library* const library = Library::Instance();
	// A missing Library is passed as a count of 0, which ClampSkinId treats as unknown.
	ClampSkinId("CurrentSkinPassengerID", CurrentSkinPassengerID,
	            library != nullptr ? library->PassengerSkins.size() : 0);
	ClampSkinId("CurrentSkinWagonID", CurrentSkinWagonID, library != nullptr ? library->WagonSkins.size() : 0);
	UnlockStartingSkin("PassengerSkinsUnlocked", PassengerSkinsUnlocked);
	UnlockStartingSkin("WagonSkinsUnlocked", WagonSkinsUnlocked);
}

void Data::AddKey(const int32_t addValue) {
	// The sum is made in 64 bits so that it cannot overflow before the cap is applied.
	KeyCount = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(KeyCount) + addValue, MAX_KEY_COUNT));
}

void Data::RemoveKey(const int32_t removeValue) {
	// Removing more keys than are held leaves 0: with 2 keys, removing 3 gives max(-1, 0).
	KeyCount = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(KeyCount) - removeValue, 0));
}

// Searches strictly after m_ChestRoomWagonSkinIndex, so with an index of 0 the starting skin is
// never offered. Returns -1 if nothing locked follows.
int32_t Data::FirstLockedAfterChestIndex() const {
	for (std::size_t i = 0; i < WagonSkinsUnlocked.size(); ++i) {
		if (static_cast<int64_t>(i) > m_ChestRoomWagonSkinIndex && !WagonSkinsUnlocked[i]) {
			return static_cast<int32_t>(i);
		}
	}
	return -1;
}

// Returns the next locked wagon skin, or -1 if none can be offered, and may move the chest index
// while searching. With skins 0, 2 and 3 unlocked and the index at 2, nothing locked follows, so
// the index wraps to 0 and skin 1 is returned.
int32_t Data::GetLockedWagonSkinID() {
	// Also true for an empty list, which therefore gives -1.
	if (std::ranges::all_of(WagonSkinsUnlocked, [](const bool unlocked) { return unlocked; })) {
		return -1;
	}
	if (const int32_t found = FirstLockedAfterChestIndex(); found >= 0) {
		return found;
	}
	// One wrap only: a record whose only locked skin is the starting one would otherwise search for ever.
	m_ChestRoomWagonSkinIndex = 0;
	return FirstLockedAfterChestIndex();
}

void Data::SetChestRoomWagonSkinIndex(const int32_t currentIndex) {
	const int64_t last = static_cast<int64_t>(WagonSkinsUnlocked.size()) - 1;
	// No skin follows the last one, so storing it wraps to 0: with 4 skins, 2 is stored as 2 but 3
	// as 0.
	m_ChestRoomWagonSkinIndex = currentIndex < last ? currentIndex : 0;
}
} // namespace Mirrowick::Brenk
