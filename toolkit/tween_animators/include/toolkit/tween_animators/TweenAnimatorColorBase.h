#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"

#include "engine/math/Color.h"

#include <optional>
#include <string>

namespace Engine {
class Graphic;
class Renderer;
class SpriteRenderer;
class UIGroup;
} // namespace Engine

namespace Tarvo::TweenAnimators {
/// What colour strategies share: the colour target of the object (the first found of a UI graphic, a sprite, a UI
/// group's alpha, a renderer's material colour property) and the reset to the captured colour.
class TweenAnimatorColorBase : public ITweenAnimator {
public:
	void Reset(Engine::Transform& transform) override;

	/// The target's colour (a UI group reads as white with its alpha); throws the no-colour-target error, and
	/// std::out_of_range for a material index outside the renderer's materials.
	[[nodiscard]] Engine::Color GetColor(Engine::Transform& transform) const;
	/// Sets the target's colour (a UI group takes the alpha only); throws as GetColor does.
	void SetColor(Engine::Transform& transform, const Engine::Color& color) const;
	/// "Graphic", "SpriteRenderer", "UIGroup" or "Renderer", by the first target found; none without one.
	[[nodiscard]] static std::optional<std::string> GetAffectedComponent(Engine::Transform& transform);

protected:
	/// The first colour target of an object; exactly one pointer is set, or none.
	struct ColorTarget {
		Engine::Graphic* Graphic = nullptr;
		Engine::SpriteRenderer* Sprite = nullptr;
		Engine::UIGroup* Group = nullptr;
		Engine::Renderer* Renderer = nullptr;
	};

	TweenAnimatorColorBase(int materialIndex, int propertyId, const Engine::Color& startColor);

	[[nodiscard]] static ColorTarget FindTarget(const Engine::Transform& transform);
	[[noreturn]] static void ThrowNoColorTarget(const Engine::Transform& transform);
	/// A colour tween of the renderer's own material at the material index.
	[[nodiscard]] Engine::Tween MaterialColorTween(Engine::Renderer& renderer, const Engine::Color& to,
	                                               float duration) const;

	int m_MaterialIndex;
	int m_PropertyId;
	Engine::Color m_StartColor;
};
} // namespace Tarvo::TweenAnimators
