/*
 * Dresses a wagon in a skin asset: a shared mesh, shared materials and an added skin object. Start
 * applies the skin that the Library has loaded, and the subscription made in Awake brings later
 * changes until the component is destroyed. The paths read from JSON become handles at the first
 * SetWagonSkin with a skin, not while the JSON is read.
 */
#include "game/brenk/WagonSkin.h"

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "engine/core/CloneMap.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
Engine::Transform* Resolve(Engine::Transform& self, const std::string& path) {
	// An empty path means the object itself and gives no warning; a path that is not found falls
	// back to it as well, so the result is never null.
	Engine::Transform* const found = path.empty() ? &self : self.Find(path);
	if (found == nullptr) {
		Debug::LogWarningCat("[WagonSkin] ", self.name(), " has no child ", path, "; the object itself is used");
		return &self;
	}
	return found;
}
} // namespace

void WagonSkin::FromJson(const Engine::Json& json, WagonSkin& skin) {
	skin.m_MeshFilterPath = json.GetString("m_MeshFilter", skin.m_MeshFilterPath);
	skin.m_MeshRendererPath = json.GetString("m_MeshRenderer", skin.m_MeshRendererPath);
	skin.m_SkinRootPath = json.GetString("m_SkinRoot", skin.m_SkinRootPath);
}

void WagonSkin::Awake() {
	m_SkinSubscription = GameManager::OnWagonSkinUpdated.Subscribe(
	    [this](const WagonSkinDataAsset* skin) { GameManager_OnWagonSkinUpdated(skin); });
}

void WagonSkin::Start() {
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		Debug::LogWarning("[WagonSkin] There is no Library; the wagon keeps its look");
		return;
	}
	SetWagonSkin(library->GetLoadedWagonSkin());
}

void WagonSkin::OnDestroy() {
	// The subscribed callback holds a raw this, so it must not outlive the component.
	m_SkinSubscription.Reset();
}

void WagonSkin::ResolveReferences() {
	if (m_Resolved) {
		return;
	}
	// Set before the lookups, so a component that is missing now is not searched for again.
	// Handles that are already filled are kept.
	m_Resolved = true;
	Engine::Transform& self = transform();
	if (!m_MeshFilter) {
		m_MeshFilter = Engine::Handle<Engine::MeshFilter>(
		    Resolve(self, m_MeshFilterPath)->sceneObject().GetComponent<Engine::MeshFilter>());
	}
	if (!m_MeshRenderer) {
		m_MeshRenderer = Engine::Handle<Engine::MeshRenderer>(
		    Resolve(self, m_MeshRendererPath)->sceneObject().GetComponent<Engine::MeshRenderer>());
	}
	if (!m_SkinRoot) {
		m_SkinRoot = Engine::Handle<Engine::Transform>(Resolve(self, m_SkinRootPath));
	}
}

void WagonSkin::SetWagonSkin(const WagonSkinDataAsset* const skin) {
	if (skin == nullptr) {
		Debug::LogWarningCat("[WagonSkin] ", name(), " was given no skin; it keeps its look");
		return;
	}
	ResolveReferences();
	if (Engine::MeshFilter* const filter = m_MeshFilter.Get()) {
		filter->SetSharedMesh(skin->WagonMesh());
	}
	if (Engine::MeshRenderer* const renderer = m_MeshRenderer.Get()) {
		renderer->SetSharedMaterials(skin->WagonMaterials());
	}
	// Cleared before the add, so that the new skin object is not removed along with the old one.
	ClearObjects();
	AddObject(skin->Skin(), m_SkinRoot.Get());
}

void WagonSkin::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_MeshFilter);
	map.Remap(m_MeshRenderer);
	map.Remap(m_SkinRoot);
}
} // namespace Mirrowick::Brenk
