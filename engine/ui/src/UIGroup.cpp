/*
 * Combines the opacity, interactable and raycast settings of the groups from a transform up to its
 * root. A shared counter rises with changes that affect alpha, so a caller can compare versions to
 * notice them.
 */
#include "engine/ui/UIGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::uint64_t s_AlphaVersion = 0;
} // namespace

void UIGroup::SetAlpha(const float alpha) {
	// NaN and infinities become fully opaque.
	const float clamped = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
	if (clamped != m_Alpha) {
		m_Alpha = clamped;
		++s_AlphaVersion;
	}
}

void UIGroup::SetIgnoreParentGroups(const bool ignore) {
	m_IgnoreParentGroups = ignore;
	++s_AlphaVersion;
}

void UIGroup::OnEnable() {
	++s_AlphaVersion;
}

void UIGroup::OnDisable() {
	++s_AlphaVersion;
}

std::uint64_t UIGroup::AlphaVersion() {
	return s_AlphaVersion;
}

UIGroup::Effect UIGroup::EffectAt(const Transform& transform) {
	Effect effect;
	for (const Transform* node = &transform; node != nullptr; node = node->parent()) {
		const SceneObject& object = node->sceneObject();
		for (std::size_t i = 0; i < object.componentCount(); ++i) {
			const auto* group = dynamic_cast<const UIGroup*>(&object.GetComponentAt(i));
			if (group == nullptr || !group->enabled()) {
				continue;
			}
			// Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one group's false is enough to
			// clear a flag.
			effect.Alpha *= group->m_Alpha;
			effect.Interactable = effect.Interactable && group->m_Interactable;
			effect.BlocksRaycasts = effect.BlocksRaycasts && group->m_BlocksRaycasts;
			// This group itself still counts; only what comes after it is skipped.
			if (group->m_IgnoreParentGroups) {
				return effect;
			}
		}
	}
	return effect;
}
} // namespace Engine
