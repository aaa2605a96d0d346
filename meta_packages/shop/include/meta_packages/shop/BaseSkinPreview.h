#pragma once

#include "meta_packages/template_core/BaseSkin.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Tarvo::Shop {
/// A 3D preview of the skins of one unlock method, placed under a spawn transform that its camera sees.
class BaseSkinPreview : public Engine::Behaviour {
public:
	Templates::Core::SkinUnlockMethod m_SkinUnlockMethod = Templates::Core::SkinUnlockMethod::ByDefault;
	/// Nothing in the package reads it: the scene points it at the spawn place.
	Engine::Handle<Engine::Camera> m_Camera;
	/// Replaces every material of a locked skin's model.
	std::shared_ptr<Engine::Material> m_HiddenPreviewMaterial;
	Engine::Handle<Engine::Transform> m_PlaceToSpawnSkinPreview;

	[[nodiscard]] Templates::Core::SkinUnlockMethod SkinUnlockMethod() const { return m_SkinUnlockMethod; }

	/// Previews the record's selected skin when it belongs to this preview's method.
	virtual void Show();
	/// The skin of skinId and whether it belongs to this preview's method; an id naming no skin is reported once.
	virtual bool NeedUpdateVisual(int32_t skinId, const Templates::Core::BaseSkin*& baseSkin);
	/// Shows the skin's model; nullptr shows nothing.
	virtual void UpdateVisual(const Templates::Core::BaseSkin* baseSkin) = 0;
	virtual void HideVisual() = 0;

private:
	std::optional<int32_t> m_ReportedId;
};
} // namespace Tarvo::Shop
