/*
 * Finds what can be coloured on an object and reads, writes or tweens it for the derived
 * strategies. FindTarget looks the components up anew on each call, and the other methods branch
 * on its result in the same order, so they agree on the target. Derived classes store the start
 * colour in m_StartColor during their build, and Reset writes it back. Material access goes
 * through the material index and property id given at construction.
 */
#include "toolkit/tween_animators/TweenAnimatorColorBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGroup.h"

#include <memory>
#include <stdexcept>

namespace Tarvo::TweenAnimators {
namespace {
// Returns shared ownership, so the material stays valid after the local list is gone. With two
// materials, indices 0 and 1 pass, while -1 and 2 throw; a renderer without materials throws for
// every index.
std::shared_ptr<Engine::Material> MaterialAt(Engine::Renderer& renderer, const int index) {
	std::vector<std::shared_ptr<Engine::Material>> materials = renderer.materials();
	if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) {
		throw std::out_of_range("Index was outside the bounds of the array.");
	}
	return materials[static_cast<std::size_t>(index)];
}
} // namespace

TweenAnimatorColorBase::TweenAnimatorColorBase(const int materialIndex, const int propertyId,
                                               const Engine::Color& startColor)
    : m_MaterialIndex(materialIndex), m_PropertyId(propertyId), m_StartColor(startColor) {}

// The order decides which component wins: an object with both a sprite and another renderer is
// coloured through the sprite. The last lookup may give null, which leaves all four pointers null
// and means no target.
TweenAnimatorColorBase::ColorTarget TweenAnimatorColorBase::FindTarget(const Engine::Transform& transform) {
	const Engine::SceneObject& object = transform.sceneObject();
	if (Engine::Graphic* graphic = object.GetComponent<Engine::Graphic>()) {
		return {.Graphic = graphic};
	}
	if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
		return {.Sprite = sprite};
	}
	if (Engine::UIGroup* group = object.GetComponent<Engine::UIGroup>()) {
		return {.Group = group};
	}
	return {.Renderer = object.GetComponent<Engine::Renderer>()};
}

void TweenAnimatorColorBase::ThrowNoColorTarget(const Engine::Transform& transform) {
	throw std::runtime_error("[TweenAnimator] Could not find a color property on object " +
	                         transform.sceneObject().name());
}

Engine::Color TweenAnimatorColorBase::GetColor(Engine::Transform& transform) const {
	const ColorTarget target = FindTarget(transform);
	if (target.Graphic != nullptr) {
		return target.Graphic->color();
	}
	if (target.Sprite != nullptr) {
		return target.Sprite->color();
	}
	if (target.Group != nullptr) {
		// White stands in for the missing colour, so that only alpha carries information; SetColor
		// likewise drops the other channels.
		return Engine::Color(1.0f, 1.0f, 1.0f, target.Group->alpha());
	}
	if (target.Renderer != nullptr) {
		return MaterialAt(*target.Renderer, m_MaterialIndex)->GetColor(m_PropertyId);
	}
	ThrowNoColorTarget(transform);
}

void TweenAnimatorColorBase::SetColor(Engine::Transform& transform, const Engine::Color& color) const {
	const ColorTarget target = FindTarget(transform);
	if (target.Graphic != nullptr) {
		target.Graphic->SetColor(color);
	} else if (target.Sprite != nullptr) {
		target.Sprite->SetColor(color);
	} else if (target.Group != nullptr) {
		target.Group->SetAlpha(color.a);
	} else if (target.Renderer != nullptr) {
		MaterialAt(*target.Renderer, m_MaterialIndex)->SetColor(m_PropertyId, color);
	} else {
		ThrowNoColorTarget(transform);
	}
}

std::optional<std::string> TweenAnimatorColorBase::GetAffectedComponent(Engine::Transform& transform) {
	const ColorTarget target = FindTarget(transform);
	if (target.Graphic != nullptr) {
		return "Graphic";
	}
	if (target.Sprite != nullptr) {
		return "SpriteRenderer";
	}
	if (target.Group != nullptr) {
		return "UIGroup";
	}
	if (target.Renderer != nullptr) {
		return "Renderer";
	}
	return std::nullopt;
}

void TweenAnimatorColorBase::Reset(Engine::Transform& transform) {
	// Before the first build this is the colour the derived class passed to the constructor.
	SetColor(transform, m_StartColor);
}

Engine::Tween TweenAnimatorColorBase::MaterialColorTween(Engine::Renderer& renderer, const Engine::Color& to,
                                                         const float duration) const {
	// The renderer's own copy: shared with the renderer, which keeps it as long as it lives.
	const std::shared_ptr<Engine::Material> material = MaterialAt(renderer, m_MaterialIndex);
	// Copied to a local so the lambdas do not capture this: the tween may still run after the
	// strategy that made it has been replaced.
	const int property = m_PropertyId;
	Engine::Tween tween = Engine::TweenManager::Default().To<Engine::Color>(
	    [material, property] { return material->GetColor(property); },
	    [material, property](const Engine::Color& color) { material->SetColor(property, color); }, to, duration);
	// The getter and setter lambdas do not tell the tween which object it belongs to, so the
	// renderer is set as its target here.
	tween.SetTarget(Engine::Tweens::TargetOf(renderer));
	return tween;
}
} // namespace Tarvo::TweenAnimators
