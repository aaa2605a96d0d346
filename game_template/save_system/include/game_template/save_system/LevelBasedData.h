#pragma once

#include "game_template/save_system/BaseData.h"

namespace Quennel::SaveSystem {
/// A saved record of a game played level after level.
class LevelBasedData : public BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "LevelBasedData"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override;
	void ClampReadValues() override;

	/// The 0-based index of the level to play next; the shown number is level + 1.
	int32_t level = 0;
};
} // namespace Quennel::SaveSystem
