/*
 * Fills the game's shared settings from one JSON resource and answers questions about skins and
 * prices from them. Awake loads the resource and hands it to FromJson, where a missing list keeps
 * the current one and several scalars pass their present value as the fallback. The skin lookups
 * then join the loaded lists to the saved record: a saved id is an index into a skin list, so the
 * order of the lists must match the ids that players have stored.
 */
#include "game/brenk/Library.h"

#include "AuthoredFields.h"

#include "game/brenk/Data.h"
#include "game/brenk/MaterialAsset.h"

#include "game_template/save_system/BaseData.h"

#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

#include <cstddef>
#include <optional>

namespace Mirrowick::Brenk {
namespace {
using AuthoredFields::ReadFloat;
using AuthoredFields::ReadInt;
using AuthoredFields::ReadVector2;

// A present list replaces the names; a missing one keeps them.
void ReadNames(const Engine::Json& json, const std::string_view key, std::vector<std::string>& names) {
	if (const Engine::Json* const list = json.Find(key)) {
		names.clear();
		for (const Engine::Json& name : list->Elements()) {
			names.push_back(name.AsString());
		}
	}
}

// Each element names a skin resource; one that does not load is left out, so ids stay those of the authored order
// only when every skin loads.
template <typename Skin>
void ReadSkins(const Engine::Json& json, const std::string_view key, std::vector<const Skin*>& skins) {
	const Engine::Json* const names = json.Find(key);
	if (names == nullptr) {
		return;
	}
	skins.clear();
	for (const Engine::Json& name : names->Elements()) {
		const Skin* const skin = Engine::Resources::Load<Skin>(name.AsString());
		if (skin == nullptr) {
			// Later skins move down when one is left out. With the names A, B and C and B failing,
			// C lands at index 1 instead of 2, and a saved id of 2 then falls outside the list.
			Debug::LogWarningCat("[Library] The skin ", name.AsString(), " of ", key, " does not load; it is left out");
			continue;
		}
		skins.push_back(skin);
	}
}

// The result can be null. The callers below then fall back to id 0 or to an empty list of unlocked
// skins.
const Data* Record() {
	return Quennel::SaveSystem::BaseData::GetInstance<Data>();
}

// Turns an id into a skin even when the id is stale. An empty list gives null, and an id outside
// the list gives the first skin: with three skins, 2 gives the last one while 3 and -1 both give
// skin 0.
template <typename Skin>
const Skin* SkinAt(const std::vector<const Skin*>& skins, const int32_t id, const std::string_view kind) {
	if (skins.empty()) {
		Debug::LogWarningCat("[Library] There is no ", kind, " skin");
		return nullptr;
	}
	if (id < 0 || static_cast<std::size_t>(id) >= skins.size()) {
		Debug::LogWarningCat("[Library] No ", kind, " skin has the id ", id, "; skin 0 is given");
		return skins[0];
	}
	return skins[static_cast<std::size_t>(id)];
}
} // namespace

void Library::FromJson(const Engine::Json& json, Library& library) {
	ReadNames(json, "m_Levels", library.m_Levels);
	ReadFloat(json, "m_AngleValueMax", library.m_AngleValueMax);
	ReadVector2(json, "MinMaxForwardSpeed", library.MinMaxForwardSpeed);
	ReadVector2(json, "MinMaxEffectSpeed", library.MinMaxEffectSpeed);
	library.m_CameraWithFirstWagon = json.GetBool("m_CameraWithFirstWagon", library.m_CameraWithFirstWagon);
	library.ForceIdleMovement = json.GetBool("ForceIdleMovement", library.ForceIdleMovement);
	ReadInt(json, "WagonDetectionIndex", library.WagonDetectionIndex);
	ReadFloat(json, "SpeedMultiplier", library.SpeedMultiplier);
	ReadFloat(json, "ObstacleSpeedDecreased", library.ObstacleSpeedDecreased);
	ReadInt(json, "ShopCoinsRewarded", library.ShopCoinsRewarded);
	if (const Engine::Json* const prices = json.Find("ShopPassengerSkinPrices")) {
		library.ShopPassengerSkinPrices.clear();
		for (const Engine::Json& price : prices->Elements()) {
			library.ShopPassengerSkinPrices.push_back(price.AsInt());
		}
	}
	ReadSkins(json, "PassengerSkins", library.PassengerSkins);
	ReadSkins(json, "WagonSkins", library.WagonSkins);
	ReadInt(json, "Collectible_Amount", library.Collectible_Amount);
	library.PathMesh = json.GetString("PathMesh", library.PathMesh);
	library.RailsLinker = json.GetString("RailsLinker", library.RailsLinker);
	ReadNames(json, "m_LoopingList", library.m_LoopingList);
	ReadNames(json, "m_MultiplierContainerList", library.m_MultiplierContainerList);
	library.EndLevelPatternRepeat = json.GetString("EndLevelPatternRepeat", library.EndLevelPatternRepeat);
	// An empty name leaves the current material in place, whereas a name that is given but does
	// not load sets it to null, because MaterialAsset::Load returns null for it.
	if (const std::string general = json.GetString("GeneralMaterial"); !general.empty()) {
		library.GeneralMaterial = MaterialAsset::Load(general);
	}
	if (const std::string dark = json.GetString("DarkMaterial"); !dark.empty()) {
		library.DarkMaterial = MaterialAsset::Load(dark);
	}
}

void Library::Awake() {
	const std::optional<Engine::Json> json = Engine::Resources::LoadJson(RESOURCE_NAME);
	if (!json) {
		Debug::LogWarning("[Library] The data asset Library does not load; the defaults stay");
		return;
	}
	FromJson(*json, *this);
}

// The three forces are weights along the transform's own axes, so the push turns with it. With
// forward 2, up 1, right 0 and a multiplier of 3, the result is 6 along forward plus 3 along up.
Engine::Vector3 Library::ComputeAddForce(const Engine::Transform& trans, const ObstacleEjection& obstacleEjection,
                                         const float forceMultiplier) {
	return (trans.forward() * obstacleEjection.FowardForce + trans.up() * obstacleEjection.UpForce +
	        trans.right() * obstacleEjection.RightForce) *
	       forceMultiplier;
}

// Zero means that there is no price: it is given for skin types other than Passenger and for an
// index outside the list. NotifyDot relies on this to tell that nothing is on offer.
int32_t Library::GetSkinPrice(const SkinType skinType, const int32_t index) const {
	if (skinType != SkinType::Passenger || index < 0 ||
	    static_cast<std::size_t>(index) >= ShopPassengerSkinPrices.size()) {
		return 0;
	}
	return ShopPassengerSkinPrices[static_cast<std::size_t>(index)];
}

int32_t Library::GetLoadedPassengerSkinID() const {
	const Data* const data = Record();
	return data != nullptr ? data->CurrentSkinPassengerID : 0;
}

int32_t Library::GetLoadedWagonSkinID() const {
	const Data* const data = Record();
	return data != nullptr ? data->CurrentSkinWagonID : 0;
}

const PassengerSkinDataAsset* Library::GetPassengerSkin(const int32_t id) const {
	return SkinAt(PassengerSkins, id, "passenger");
}

const WagonSkinDataAsset* Library::GetWagonSkin(const int32_t id) const {
	return SkinAt(WagonSkins, id, "wagon");
}

const PassengerSkinDataAsset* Library::GetLoadedPassengerSkin() const {
	return GetPassengerSkin(GetLoadedPassengerSkinID());
}

const WagonSkinDataAsset* Library::GetLoadedWagonSkin() const {
	return GetWagonSkin(GetLoadedWagonSkinID());
}

std::vector<const PassengerSkinDataAsset*> Library::GetUnlockedSkins() const {
	std::vector<const PassengerSkinDataAsset*> unlocked;
	const Data* const data = Record();
	if (data == nullptr) {
		return unlocked;
	}
	// Skins and unlock flags are paired by index up to the end of the shorter list, so a skin with
	// no flag counts as locked. The flags true, false, true against four skins give skins 0 and 2.
	for (std::size_t i = 0; i < PassengerSkins.size() && i < data->PassengerSkinsUnlocked.size(); ++i) {
		if (data->PassengerSkinsUnlocked[i]) {
			unlocked.push_back(PassengerSkins[i]);
		}
	}
	return unlocked;
}
} // namespace Mirrowick::Brenk
