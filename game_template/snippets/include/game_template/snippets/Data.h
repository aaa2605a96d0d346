#pragma once

#include "game_template/save_system/LevelBasedData.h"

namespace Quennel::GameTemplate::Snippets {
/// The sample game's saved record: the template's common fields and the level, stored under the root "Data".
class Data final : public SaveSystem::LevelBasedData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
};
} // namespace Quennel::GameTemplate::Snippets
