/*
 * Joins a right and a left pad into one row. Both receive the same number, hence the same value
 * and material, and they stand mirrored about the row's centre. Awake subscribes to the wagon
 * trigger, and a crossing is passed on to the train together with both pads.
 */
#include "game/brenk/MultiplierPartController.h"

#include "game/brenk/TrainLink.h"

#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPlatform.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void MultiplierPartController::ChangeMultiplierVisuals(const MultiplierPlatform& platform, const int32_t number) {
	if (MultiplierPart* const right = m_MultiplierPartRight.Get()) {
		platform.ChangeMultiplierPartVisual(*right, number);
	}
	if (MultiplierPart* const left = m_MultiplierPartLeft.Get()) {
		platform.ChangeMultiplierPartVisual(*left, number);
	}
}

void MultiplierPartController::UpdateMultipliersXPositions(const float x) {
	for (MultiplierPart* const pad : {m_MultiplierPartRight.Get(), m_MultiplierPartLeft.Get()}) {
		if (pad != nullptr) {
			Engine::Transform& placed = pad->transform();
			Engine::Vector3 position = placed.localPosition();
			// With x = 2 the right pad goes to 2 and the left to -2, while y and z keep their
			// values.
			position.x = pad == m_MultiplierPartRight.Get() ? x : -x;
			placed.SetLocalPosition(position);
		}
	}
}

void MultiplierPartController::RemapReferences(const Engine::CloneMap& map) {
	TrainLink::RemapTrigger(map, m_WagonTrigger);
	map.Remap(m_MultiplierPartRight);
	map.Remap(m_MultiplierPartLeft);
}

void MultiplierPartController::Awake() {
	m_TriggerEnter = TrainLink::Current().SubscribeWagonEnter(
	    m_WagonTrigger, [this](WagonModel* const wagon) { OnWagonCrossed(wagon); });
}

void MultiplierPartController::OnWagonCrossed(WagonModel* const wagon) {
	TrainLink& train = TrainLink::Current();
	train.DisappearFirstWagon();
	// The pads are looked up at the moment of crossing, so one that is gone by then is passed as
	// null.
	train.EjectOnMultiplierPart(wagon, m_MultiplierPartRight.Get(), m_MultiplierPartLeft.Get());
}
} // namespace Mirrowick::Brenk
