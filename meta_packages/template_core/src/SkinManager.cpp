/*
 * Holds the list of skins and answers queries on it by id, unlock method and lock state.
 * SetSkinList must fill the list first; it reports bad entries but drops only the null ones. Lock
 * states are asked of each skin at every query, so results follow later unlocks.
 */
#include "meta_packages/template_core/SkinManager.h"

#include "foundations/core/Debug.h"

#include "engine/random/SharedRandom.h"

#include <algorithm>
#include <set>

namespace Tarvo::Templates::Core {
void SkinManager::SetSkinList(std::vector<const BaseSkin*> skins) {
	std::set<int32_t> ids;
	for (const BaseSkin* const skin : skins) {
		if (skin == nullptr) {
			Debug::LogError("[SkinManager] The skin list holds an empty entry");
			continue;
		}
		// A number past the range runs into the next method's ids: number 100 of Shop gives id
		// 200, which is also number 0 of ChestRoom. Such a skin is reported but stays listed.
		if (skin->m_ID < 0 || skin->m_ID > MAX_SKIN_NUMBER) {
			Debug::LogErrorCat("[SkinManager] Skin number ", skin->m_ID, " of method ",
			                   static_cast<int>(skin->UnlockMethod()), " is outside 0 to ", MAX_SKIN_NUMBER,
			                   ": its id ", skin->GetID(), " may name a skin of another method");
		}
		if (!ids.insert(skin->GetID()).second) {
			Debug::LogErrorCat("[SkinManager] Two skins share the id ", skin->GetID(), ": the first listed is used");
		}
	}
	// The queries dereference every entry without a check, so no null may remain.
	std::erase(skins, nullptr);
	m_SkinList = std::move(skins);
}

const BaseSkin* SkinManager::GetSkin(const int32_t id) const {
	const auto found =
	    std::find_if(m_SkinList.begin(), m_SkinList.end(), [id](const BaseSkin* skin) { return skin->GetID() == id; });
	// The search runs in list order, so of two skins with one id the first listed wins.
	return found != m_SkinList.end() ? *found : nullptr;
}

std::vector<const BaseSkin*> SkinManager::GetSkins(const SkinUnlockMethod method) const {
	std::vector<const BaseSkin*> skins;
	std::copy_if(m_SkinList.begin(), m_SkinList.end(), std::back_inserter(skins),
	             [method](const BaseSkin* skin) { return skin->UnlockMethod() == method; });
	return skins;
}

std::vector<const BaseSkin*> SkinManager::GetLockedSkins() const {
	std::vector<const BaseSkin*> skins;
	std::copy_if(m_SkinList.begin(), m_SkinList.end(), std::back_inserter(skins),
	             [](const BaseSkin* skin) { return !skin->IsUnlocked(); });
	return skins;
}

std::vector<const BaseSkin*> SkinManager::GetLockedSkins(const SkinUnlockMethod method) const {
	std::vector<const BaseSkin*> skins = GetSkins(method);
	std::erase_if(skins, [](const BaseSkin* skin) { return skin->IsUnlocked(); });
	return skins;
}

const BaseSkin* SkinManager::GetRandomLockedSkin(const SkinUnlockMethod method) const {
	const std::vector<const BaseSkin*> locked = GetLockedSkins(method);
	if (locked.empty()) {
		return nullptr;
	}
	// Relies on Range leaving out its upper bound: two locked skins give index 0 or 1.
	return locked[static_cast<std::size_t>(Engine::SharedRandom::Range(0, static_cast<int>(locked.size())))];
}
} // namespace Tarvo::Templates::Core
