#pragma once

#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/Skin.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// Dresses a stickman: body material on its body renderers and the skin's accessory parts at their attachment points.
/// Dresses at its first frame with the equipped skin and again on every passenger-skin event.
class PassengerSkin : public Skin {
public:
	/// Authored fields: "m_HelmetRoot", "m_GlovesRightRoot", "m_GlovesLeftRoot", "m_ShoesRightRoot",
	/// "m_ShoesLeftRoot", "m_BagRoot" (paths of descendants) and "m_CharacterRenderers" (paths of descendants whose
	/// renderers are the body; "" is the object itself). Unset, a root is the object itself and the body is the
	/// renderers on the object itself.
	static void FromJson(const Engine::Json& json, PassengerSkin& skin);

	/// Parts cleared and placed again, all parts in GeneralMaterial, the body in the skin's material; null dresses
	/// nothing, with a warning.
	void InitializePassengerSkin(const PassengerSkinDataAsset* skin);
	static void SetSkinMaterial(const std::vector<Engine::Handle<Engine::Renderer>>& renderers,
	                            const std::shared_ptr<Engine::Material>& material);
	void InitializeMaterial(const std::shared_ptr<Engine::Material>& material);
	void SetBodyMaterial(const std::shared_ptr<Engine::Material>& material);

	// Roots
	Engine::Handle<Engine::Transform> m_HelmetRoot;
	Engine::Handle<Engine::Transform> m_GlovesRightRoot;
	Engine::Handle<Engine::Transform> m_GlovesLeftRoot;
	Engine::Handle<Engine::Transform> m_ShoesRightRoot;
	Engine::Handle<Engine::Transform> m_ShoesLeftRoot;
	Engine::Handle<Engine::Transform> m_BagRoot;
	std::vector<Engine::Handle<Engine::Renderer>> m_CharacterRenderers;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	/// Subscribes to the passenger-skin event.
	void Awake() override;
	/// Dresses with the equipped skin.
	void Start() override;
	/// Unsubscribes.
	void OnDestroy() override;
	virtual void GameManager_OnPassengerSkinUpdated(const PassengerSkinDataAsset* skin);
	/// Resolves the authored paths and the defaults; called before the first dressing.
	void ResolveReferences();

private:
	struct AuthoredPaths {
		std::string Helmet, GlovesRight, GlovesLeft, ShoesRight, ShoesLeft, Bag;
		std::vector<std::string> CharacterRenderers;
	};

	AuthoredPaths m_Paths;
	bool m_Resolved = false;
	Engine::ComponentSubscription m_SkinSubscription;
};
} // namespace Mirrowick::Brenk
