#pragma once

#include "game/brenk/Skin.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/json/Json.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Mirrowick::Brenk {
/// Dresses a wagon: the skin's mesh and materials on its mesh filter and renderer and the decoration at its root.
/// Dresses at its first frame with the equipped wagon skin and again on every wagon-skin event.
class WagonSkin : public Skin {
public:
	/// Authored fields: "m_MeshFilter", "m_MeshRenderer", "m_SkinRoot" (paths of descendants, "" the object
	/// itself). Unset, each is found on the object itself.
	static void FromJson(const Engine::Json& json, WagonSkin& skin);

	/// Mesh and materials replaced (shared, not copied), the decoration placed again; null dresses nothing.
	void SetWagonSkin(const WagonSkinDataAsset* skin);
	void InitializeWagonSkin(const WagonSkinDataAsset* skin) { SetWagonSkin(skin); }

	Engine::Handle<Engine::MeshFilter> m_MeshFilter;
	Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
	Engine::Handle<Engine::Transform> m_SkinRoot;

	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	/// Subscribes to the wagon-skin event.
	void Awake() override;
	/// Dresses with the equipped wagon skin.
	void Start() final;
	/// Unsubscribes.
	void OnDestroy() override;
	void GameManager_OnWagonSkinUpdated(const WagonSkinDataAsset* skin) { SetWagonSkin(skin); }
	void ResolveReferences();

private:
	std::string m_MeshFilterPath;
	std::string m_MeshRendererPath;
	std::string m_SkinRootPath;
	bool m_Resolved = false;
	Engine::ComponentSubscription m_SkinSubscription;
};
} // namespace Mirrowick::Brenk
