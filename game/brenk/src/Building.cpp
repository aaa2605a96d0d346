/*
 * Reads the building's radius, which BuildingPlacer adds to its minimum path distance.
 */
#include "game/brenk/Building.h"

namespace Mirrowick::Brenk {
void Building::FromJson(const Engine::Json& json, Building& building) {
	building.m_Radius = json.GetFloat("m_Radius", building.m_Radius);
}
} // namespace Mirrowick::Brenk
