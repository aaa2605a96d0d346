/*
 * Keeps the colour, material and hit-test state that a drawable component needs. DrawColor folds
 * in the alpha of the groups above, while Raycast runs its local checks before it walks the masks
 * and groups up the hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace Engine {
RectTransform& Graphic::rectTransform() const {
	// A copied Graphic starts with the source's pointer, so the owner is compared before the
	// cached rectangle is used.
	if (RectTransform* rect = m_RectTransform.Get(); rect != nullptr && &rect->sceneObject() == &sceneObject()) {
		return *rect;
	}
	return RectTransform::Of(*this);
}

void Graphic::SetColor(const Color& color) {
	if (m_Color != color) {
		m_Color = color;
		SetVerticesDirty();
	}
}

Canvas* Graphic::canvas() const {
	return GetComponentInParent<Canvas>(true);
}

Color Graphic::DrawColor() const {
	Color drawn = m_Color;
	drawn.a *= UIGroup::EffectAt(transform()).Alpha;
	return drawn;
}

bool Graphic::Raycast(const Vector3& worldPoint) const {
	if (!m_RaycastTarget || !isActiveAndEnabled()) {
		return false;
	}
	const RectTransform& rect = rectTransform();
	if (!rect.rect().Contains(Vector2(rect.InverseTransformPoint(worldPoint)))) {
		return false;
	}
	return Mask::PassesMasks(rect, worldPoint) && UIGroup::EffectAt(rect).BlocksRaycasts;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material, const bool ownCopy) {
	m_Material = std::move(material);
	m_OwnsMaterial = ownCopy && m_Material != nullptr;
}

// The material is shared with the source, but m_OwnsMaterial is left out, so the copy does not
// take over the claim to it.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), m_Color(other.m_Color), m_RaycastTarget(other.m_RaycastTarget),
      m_DrawVersion(other.m_DrawVersion), m_Material(other.m_Material), m_RectTransform(other.m_RectTransform) {}

void Graphic::Awake() {
	m_RectTransform = &RectTransform::Of(*this);
}
} // namespace Engine
