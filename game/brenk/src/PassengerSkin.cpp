/*
 * Dresses a passenger by attaching a skin's accessories to body roots and putting its material on
 * the character renderers. Awake subscribes to skin changes and Start applies the saved skin from
 * the Library; both routes end in InitializePassengerSkin. That method resolves the authored paths
 * on first use and calls ClearObjects before it adds the new accessories, so the order of its
 * steps matters.
 */
#include "game/brenk/PassengerSkin.h"

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "engine/core/CloneMap.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
// Leaves the root set in every case. A link that already exists wins, an empty path means the
// object itself, and a path that is not found falls back to the object with a warning.
void ResolveRoot(Engine::Handle<Engine::Transform>& root, const std::string& path, Engine::Transform& self) {
	if (root) {
		return;
	}
	Engine::Transform* const found = path.empty() ? &self : self.Find(path);
	if (found == nullptr) {
		Debug::LogWarningCat("[PassengerSkin] ", self.name(), " has no child ", path, "; its root is the object");
	}
	root = Engine::Handle<Engine::Transform>(found != nullptr ? found : &self);
}
} // namespace

void PassengerSkin::FromJson(const Engine::Json& json, PassengerSkin& skin) {
	AuthoredPaths& paths = skin.m_Paths;
	paths.Helmet = json.GetString("m_HelmetRoot", paths.Helmet);
	paths.GlovesRight = json.GetString("m_GlovesRightRoot", paths.GlovesRight);
	paths.GlovesLeft = json.GetString("m_GlovesLeftRoot", paths.GlovesLeft);
	paths.ShoesRight = json.GetString("m_ShoesRightRoot", paths.ShoesRight);
	paths.ShoesLeft = json.GetString("m_ShoesLeftRoot", paths.ShoesLeft);
	paths.Bag = json.GetString("m_BagRoot", paths.Bag);
	if (const Engine::Json* const renderers = json.Find("m_CharacterRenderers")) {
		paths.CharacterRenderers.clear();
		for (const Engine::Json& path : renderers->Elements()) {
			paths.CharacterRenderers.push_back(path.AsString());
		}
	}
}

void PassengerSkin::Awake() {
	// The callback captures this, so OnDestroy has to reset the subscription; otherwise a later
	// skin change could call into a destroyed passenger.
	m_SkinSubscription = GameManager::OnPassengerSkinUpdated.Subscribe(
	    [this](const PassengerSkinDataAsset* skin) { GameManager_OnPassengerSkinUpdated(skin); });
}

void PassengerSkin::Start() {
	const Library* const library = Library::Instance();
	// The subscription from Awake stays active here, so a later skin update can still dress the
	// passenger.
	if (library == nullptr) {
		Debug::LogWarning("[PassengerSkin] There is no Library; the passenger keeps its look");
		return;
	}
	InitializePassengerSkin(library->GetPassengerSkin(library->GetLoadedPassengerSkinID()));
}

void PassengerSkin::OnDestroy() {
	m_SkinSubscription.Reset();
}

void PassengerSkin::GameManager_OnPassengerSkinUpdated(const PassengerSkinDataAsset* const skin) {
	InitializePassengerSkin(skin);
}

void PassengerSkin::ResolveReferences() {
	if (m_Resolved) {
		return;
	}
	// Set before the lookups, so a path that is not found is warned about once and not at each
	// skin change.
	m_Resolved = true;
	Engine::Transform& self = transform();
	ResolveRoot(m_HelmetRoot, m_Paths.Helmet, self);
	ResolveRoot(m_GlovesRightRoot, m_Paths.GlovesRight, self);
	ResolveRoot(m_GlovesLeftRoot, m_Paths.GlovesLeft, self);
	ResolveRoot(m_ShoesRightRoot, m_Paths.ShoesRight, self);
	ResolveRoot(m_ShoesLeftRoot, m_Paths.ShoesLeft, self);
	ResolveRoot(m_BagRoot, m_Paths.Bag, self);
	// Renderers that are already linked take the place of the authored paths.
	if (!m_CharacterRenderers.empty()) {
		return;
	}
	std::vector<std::string> paths = m_Paths.CharacterRenderers;
	// With no authored paths, one empty path is added, which the loop reads as the object itself.
	if (paths.empty()) {
		paths.emplace_back();
	}
	for (const std::string& path : paths) {
		const Engine::Transform* const node = path.empty() ? &self : self.Find(path);
		if (node == nullptr) {
			Debug::LogWarningCat("[PassengerSkin] ", name(), " has no child ", path, " for its body");
			// One bad path costs only its own renderers; the remaining paths are still searched.
			continue;
		}
		for (Engine::Renderer* const renderer : node->sceneObject().GetComponents<Engine::Renderer>()) {
			m_CharacterRenderers.emplace_back(renderer);
		}
	}
}

void PassengerSkin::InitializePassengerSkin(const PassengerSkinDataAsset* const skin) {
	// This test comes before anything is cleared, so a null skin leaves the accessories and
	// material as they are.
	if (skin == nullptr) {
		Debug::LogWarningCat("[PassengerSkin] ", name(), " was given no skin; it keeps its look");
		return;
	}
	ResolveReferences();
	ClearObjects();
	AddObject(skin->Helmet(), m_HelmetRoot.Get());
	AddObject(skin->GlovesRight(), m_GlovesRightRoot.Get());
	AddObject(skin->GlovesLeft(), m_GlovesLeftRoot.Get());
	AddObject(skin->ShoesRight(), m_ShoesRightRoot.Get());
	AddObject(skin->ShoesLeft(), m_ShoesLeftRoot.Get());
	AddObject(skin->Bag(), m_BagRoot.Get());
	ResetAnotherSkinPartMaterial();
	// A skin without a character material leaves the body's material alone, so the one from the
	// previous skin can remain.
	if (skin->CharacterMaterial() != nullptr) {
		SetSkinMaterial(m_CharacterRenderers, skin->CharacterMaterial());
	}
}

void PassengerSkin::SetSkinMaterial(const std::vector<Engine::Handle<Engine::Renderer>>& renderers,
                                    const std::shared_ptr<Engine::Material>& material) {
	for (const Engine::Handle<Engine::Renderer>& handle : renderers) {
		if (Engine::Renderer* const renderer = handle.Get()) {
			renderer->SetSharedMaterial(material);
		}
	}
}

// This can be called before any skin was applied, so the references are resolved first; without
// that the renderer list could still be empty and nothing would change.
void PassengerSkin::InitializeMaterial(const std::shared_ptr<Engine::Material>& material) {
	ResolveReferences();
	SetSkinMaterial(m_CharacterRenderers, material);
}

void PassengerSkin::SetBodyMaterial(const std::shared_ptr<Engine::Material>& material) {
	InitializeMaterial(material);
}

// The authored paths need no remapping, because they are plain strings that are looked up from the
// object's own transform.
void PassengerSkin::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<Engine::Transform>* root :
	     {&m_HelmetRoot, &m_GlovesRightRoot, &m_GlovesLeftRoot, &m_ShoesRightRoot, &m_ShoesLeftRoot, &m_BagRoot}) {
		map.Remap(*root);
	}
	for (Engine::Handle<Engine::Renderer>& renderer : m_CharacterRenderers) {
		map.Remap(renderer);
	}
}
} // namespace Mirrowick::Brenk
