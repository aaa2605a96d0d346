/*
 * Turns button events into material changes on one object. Awake finds the switcher and connects
 * the buttons; press and release only set flags, which Update reads each frame, while the dead and
 * reset buttons act directly on the click.
 */
#include "devtools/widgets_demo/DEMO_MaterialSwitcher.h"

#include "toolkit/widgets/ButtonEventTrigger.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::Widgets::Demo {
// The hold flags, subscriptions and listener ids are left out: they belong to the original's
// connections. A copy starts with nothing held and makes its own in Awake.
DEMO_MaterialSwitcher::DEMO_MaterialSwitcher(const DEMO_MaterialSwitcher& other)
    : Behaviour(other), m_DefaultButtonEventTrigger(other.m_DefaultButtonEventTrigger),
      m_HitButtonEventTrigger(other.m_HitButtonEventTrigger), m_DeadButton(other.m_DeadButton),
      m_ResetButton(other.m_ResetButton), m_HitParameters(other.m_HitParameters),
      m_DeadParameters(other.m_DeadParameters) {}

void DEMO_MaterialSwitcher::Awake() {
	m_MaterialSwitcher = sceneObject().GetComponent<MaterialSwitcher>();
	// Adds a switcher when the object has none, so the callbacks below have one to work with.
	if (m_MaterialSwitcher.Get() == nullptr) {
		m_MaterialSwitcher = &sceneObject().AddComponent<MaterialSwitcher>();
	}
	if (ButtonEventTrigger* const trigger = m_DefaultButtonEventTrigger.Get()) {
		// The callbacks capture this, so their subscriptions are kept in m_Triggers and end with
		// the component.
		m_Triggers.push_back(trigger->Down.Subscribe([this] { m_HoldDefaultButton = true; }));
		m_Triggers.push_back(trigger->Up.Subscribe([this] { m_HoldDefaultButton = false; }));
	}
	if (ButtonEventTrigger* const trigger = m_HitButtonEventTrigger.Get()) {
		m_Triggers.push_back(trigger->Down.Subscribe([this] { m_HoldHitButton = true; }));
		m_Triggers.push_back(trigger->Up.Subscribe([this] { m_HoldHitButton = false; }));
	}
	if (Engine::Button* const dead = m_DeadButton.Get()) {
		m_DeadListener = dead->onClick.AddListener([this] {
			if (MaterialSwitcher* const switcher = m_MaterialSwitcher.Get()) {
				switcher->Switch(m_DeadParameters);
			}
		});
	}
	if (Engine::Button* const reset = m_ResetButton.Get()) {
		m_ResetListener = reset->onClick.AddListener([this] {
			if (MaterialSwitcher* const switcher = m_MaterialSwitcher.Get()) {
				switcher->ResetMaterials();
			}
		});
	}
}

// Click listeners also capture this but are known only by id, so they must be removed by hand. A
// button already destroyed gives a null handle and is skipped.
void DEMO_MaterialSwitcher::OnDestroy() {
	if (Engine::Button* const dead = m_DeadButton.Get()) {
		dead->onClick.RemoveListener(m_DeadListener);
	}
	if (Engine::Button* const reset = m_ResetButton.Get()) {
		reset->onClick.RemoveListener(m_ResetListener);
	}
}

void DEMO_MaterialSwitcher::Update() {
	if (m_HoldDefaultButton) {
		OnHoldDefaultButton();
	}
	if (m_HoldHitButton) {
		OnHoldHitButton();
	}
}

void DEMO_MaterialSwitcher::OnHoldDefaultButton() {
	if (MaterialSwitcher* const switcher = m_MaterialSwitcher.Get()) {
		switcher->DefaultSwitch();
	}
}

void DEMO_MaterialSwitcher::OnHoldHitButton() {
	if (MaterialSwitcher* const switcher = m_MaterialSwitcher.Get()) {
		switcher->Switch(m_HitParameters);
	}
}

// m_MaterialSwitcher is not remapped because Awake looks it up on the component's own object.
void DEMO_MaterialSwitcher::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_DefaultButtonEventTrigger);
	map.Remap(m_HitButtonEventTrigger);
	map.Remap(m_DeadButton);
	map.Remap(m_ResetButton);
}
} // namespace Tarvo::Widgets::Demo
