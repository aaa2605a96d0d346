/*
 * Extends the base record by the level; both overrides run the base's part first, then handle
 * level.
 */
#include "game_template/save_system/LevelBasedData.h"

namespace Quennel::SaveSystem {
void LevelBasedData::VisitXmlFields(Engine::XmlFieldVisitor& visitor) {
	BaseData::VisitXmlFields(visitor);
	visitor.Field("level", level);
}

void LevelBasedData::ClampReadValues() {
	BaseData::ClampReadValues();
	ClampToZero("level", level);
}
} // namespace Quennel::SaveSystem
