#pragma once

#include "meta_packages/template_core/BaseSkin.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <vector>

namespace Tarvo::Templates::Core {
/// The scene's list of skins and the queries over it, each answering with a new list whose lock states are read from
/// the current record at the call. Skins are assets: the list holds them, it does not own them.
class SkinManager : public Tarvo::Core::Singletons::SingletonComponent<SkinManager> {
public:
	/// Raised with the id of a skin selected in the shop.
	Engine::Event<SkinManager, int32_t> OnSkinChanged;
	/// Raised with the id the record has just added.
	Engine::Event<SkinManager, int32_t> OnSkinUnlocked;

	[[nodiscard]] const std::vector<const BaseSkin*>& SkinList() const { return m_SkinList; }
	/// Replaces the list; skins numbered outside 0 to 99 and ids already listed are reported with an error (the
	/// earlier of a repeated id is the one GetSkin finds).
	void SetSkinList(std::vector<const BaseSkin*> skins);

	/// The first listed skin with the id; nullptr when none.
	[[nodiscard]] const BaseSkin* GetSkin(int32_t id) const;
	[[nodiscard]] std::vector<const BaseSkin*> GetSkins(SkinUnlockMethod method) const;
	[[nodiscard]] std::vector<const BaseSkin*> GetLockedSkins() const;
	[[nodiscard]] std::vector<const BaseSkin*> GetLockedSkins(SkinUnlockMethod method) const;
	/// One of the method's locked skins, each as likely, drawn with the engine's shared generator; nullptr when none.
	[[nodiscard]] virtual const BaseSkin* GetRandomLockedSkin(SkinUnlockMethod method) const;

	void RaiseSkinChanged(int32_t id) { OnSkinChanged.Raise(id); }
	void RaiseSkinUnlocked(int32_t id) { OnSkinUnlocked.Raise(id); }

private:
	std::vector<const BaseSkin*> m_SkinList;
};
} // namespace Tarvo::Templates::Core
