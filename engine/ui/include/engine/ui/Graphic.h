#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Canvas;
class Material;
class RectTransform;

/// Something a canvas draws inside its rectangle; the renderer reads its colour and rectangle. A graphic can be hit
/// by pointer events when it is a raycast target. Needs a RectTransform on its object (added when missing).
class Graphic : public Behaviour {
public:
	[[nodiscard]] const Color& color() const { return m_Color; }
	void SetColor(const Color& color);
	[[nodiscard]] bool raycastTarget() const { return m_RaycastTarget; }
	void SetRaycastTarget(const bool target) { m_RaycastTarget = target; }
	[[nodiscard]] RectTransform& rectTransform() const;
	/// The material set on the graphic, shared with whoever else holds it, or its own copy; null draws with the
	/// canvas's default material.
	[[nodiscard]] const std::shared_ptr<Material>& material() const { return m_Material; }
	/// Takes effect from the next frame drawn. ownCopy marks a copy made for this graphic alone (it is not passed on
	/// to a clone, which makes its own again when asked).
	void SetMaterial(std::shared_ptr<Material> material, bool ownCopy = false);
	[[nodiscard]] bool ownsMaterial() const { return m_OwnsMaterial; }
	/// The nearest canvas at or above the graphic, or null.
	[[nodiscard]] Canvas* canvas() const;
	/// The colour as drawn: alpha multiplied by the canvas groups above.
	[[nodiscard]] Color DrawColor() const;
	/// Whether a pointer at the world point (on the canvas plane) hits this graphic: active, enabled, a raycast target
	/// inside its rectangle, and no canvas group above blocking hits.
	[[nodiscard]] bool Raycast(const Vector3& worldPoint) const;

	/// Moves on whenever something the graphic draws changed (colour, sprite, fill, text, ...); its rectangle,
	/// placement and the groups' alpha are read separately.
	[[nodiscard]] std::uint64_t drawVersion() const { return m_DrawVersion; }
	Graphic() = default;
	/// A copy shares the material; one the original owned is shared too until the copy is given its own.
	Graphic(const Graphic& other);
	Graphic& operator=(const Graphic&) = delete;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	/// Tells the renderer the graphic draws differently now; every setter of what is drawn calls it.
	void SetVerticesDirty() { ++m_DrawVersion; }

private:
	Color m_Color = Color::white;
	bool m_RaycastTarget = true;
	std::uint64_t m_DrawVersion = 0;
	std::shared_ptr<Material> m_Material;
	bool m_OwnsMaterial = false;
	// Hit tests ask for the rectangle of every graphic; the handle spares them a type lookup each time.
	Handle<RectTransform> m_RectTransform;
};
} // namespace Engine
