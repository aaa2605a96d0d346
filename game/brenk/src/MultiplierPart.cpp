/*
 * Presents one multiplier pad through its label, its material and two bodies, of which
 * Initialization shows the one for a pad not yet reached. The value and material come from outside
 * through ChangeVisual. The scene links are handles that may be empty, and a visual step without
 * its target is skipped.
 */
#include "game/brenk/MultiplierPart.h"

#include "game/brenk/MultiplierPartController.h"
#include "game/brenk/MultiplierPlatform.h"

#include "engine/core/CloneMap.h"

#include <charconv>

namespace Mirrowick::Brenk {
void MultiplierPart::ChangeVisual(const float value, const std::shared_ptr<Engine::Material>& material) {
	if (Engine::Text* const label = m_Multiplier.Get()) {
		label->SetText(Label(value));
	}
	// The number is stored even when there is no label or renderer to show it.
	m_Value = value;
	if (Engine::MeshRenderer* const renderer = m_MeshRenderer.Get()) {
		renderer->SetSharedMaterial(material);
	}
}

void MultiplierPart::OnStickanReachedMultiplier() {
	if (Tarvo::TweenAnimators::TweenAnimator* const highlight = m_ColorLoop.Get()) {
		highlight->Play();
	}
}

void MultiplierPart::Initialization(MultiplierPlatform& platform) {
	m_MultiplierPlatform = &platform;
	if (Engine::SceneObject* const body = m_NoReachedBody.Get()) {
		body->SetActive(true);
	}
	if (Engine::SceneObject* const body = m_ReachedBody.Get()) {
		body->SetActive(false);
	}
}

std::string MultiplierPart::Label(const float value) {
	// The shortest form that reads back as the same float, whatever the device culture: "2", "2.5".
	char digits[32];
	// to_chars writes no terminator, so the string is built from the range that ends at
	// written.ptr. The shortest form of a float fits well within 32 characters.
	const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
	return std::string(MULTIPLIER_PREFIX) + std::string(digits, written.ptr);
}

void MultiplierPart::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_MultiplierPartController);
	map.Remap(m_Multiplier);
	map.Remap(m_MeshRenderer);
	map.Remap(m_NoReachedBody);
	map.Remap(m_ReachedBody);
	map.Remap(m_StickManTarget);
	map.Remap(m_ColorLoop);
	map.Remap(m_MultiplierPlatform);
}

void MultiplierPart::FromJson(const Engine::Json& json, MultiplierPart& component) {
	component.m_Value = json.GetFloat("m_Value", component.m_Value);
	component.m_BaseMultiplierValue = json.GetInt("m_BaseMultiplierValue", component.m_BaseMultiplierValue);
}
} // namespace Mirrowick::Brenk
