/*
 * Works out from a pad's number what that pad shows: the value grows in equal steps and the
 * material repeats in a cycle.
 */
#include "game/brenk/MultiplierPlatform.h"

#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPartController.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void MultiplierPlatform::ChangeMultiplierPartVisual(MultiplierPart& pad, const int32_t number) const {
	const auto count = static_cast<int32_t>(m_Materials.size());
	// With no materials the pad keeps its old look, label included, and the remainder below never
	// divides by zero.
	if (count <= 0) {
		return;
	}
	// The remainder takes the sign of number in C++, so count is added to keep the index in range.
	// With 4 materials, 6 gives 2 and -1 gives 3.
	const int32_t cycled = ((number % count) + count) % count;
	// A start of 1 and an offset of 0.5 give 2.5 for number 3.
	pad.ChangeVisual(m_MultiplierStartValue + m_MultiplierOffsetValue * static_cast<float>(number),
	                 m_Materials[static_cast<std::size_t>(cycled)]);
}

void MultiplierPlatform::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_MultiplierParent);
	for (Engine::Handle<MultiplierPartController>& pair : m_MultiplierControllers) {
		map.Remap(pair);
	}
}

void MultiplierPlatform::FromJson(const Engine::Json& json, MultiplierPlatform& component) {
	component.m_MultiplierCount = json.GetInt("m_MultiplierCount", component.m_MultiplierCount);
	component.m_MultiplierStartValue = json.GetFloat("m_MultiplierStartValue", component.m_MultiplierStartValue);
	component.m_MultiplierOffsetValue = json.GetFloat("m_MultiplierOffsetValue", component.m_MultiplierOffsetValue);
	component.m_ZPositionOffset = json.GetFloat("m_ZPositionOffset", component.m_ZPositionOffset);
	component.m_XPositionOffset = json.GetFloat("m_XPositionOffset", component.m_XPositionOffset);
	component.m_MultiplierTemplate = json.GetString("m_MultiplierTemplate", component.m_MultiplierTemplate);
}
} // namespace Mirrowick::Brenk
