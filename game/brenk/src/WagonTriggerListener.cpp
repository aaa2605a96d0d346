/*
 * Passes a WagonTrigger's event on to a handler of this component. Awake and Start both work on
 * the same subscription, using the authored path, and Withdraw or OnDestroy ends it.
 */
#include "game/brenk/WagonTriggerListener.h"

#include "AuthoredFields.h"
#include "TrackListening.h"
#include "TrackWagons.h"

namespace Mirrowick::Brenk {
void WagonTriggerListener::FromJson(const Engine::Json& json, WagonTriggerListener& listener) {
	AuthoredFields::ReadString(json, "m_WagonTrigger", listener.m_WagonTriggerPath);
}

void WagonTriggerListener::Awake() {
	Track::Listen(m_TriggerSubscription, m_WagonTrigger, *this, m_WagonTriggerPath,
	              [this](WagonModel& wagon) { WagonTrigger_OnWagonTriggerEnter(wagon); });
}

void WagonTriggerListener::Start() {
	// Withdraw may come between Awake and Start; without this check Start would set up the
	// listening again.
	if (m_Withdrawn) {
		return;
	}
	Track::ListenOnStart(m_TriggerSubscription, m_WagonTrigger, *this, m_WagonTriggerPath,
	                     [this](WagonModel& wagon) { WagonTrigger_OnWagonTriggerEnter(wagon); });
}

void WagonTriggerListener::OnDestroy() {
	// The callback captures this, so it must not outlive the component.
	m_TriggerSubscription.Reset();
}

void WagonTriggerListener::Withdraw() {
	m_Withdrawn = true;
	m_TriggerSubscription.Reset();
}

void WagonTriggerListener::RemapReferences(const Engine::CloneMap& map) {
	TrackWagons::Remap(map, m_WagonTrigger);
}
} // namespace Mirrowick::Brenk
