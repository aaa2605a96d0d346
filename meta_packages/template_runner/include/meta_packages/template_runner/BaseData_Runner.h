#pragma once

#include "meta_packages/template_level/BaseData_Level.h"

namespace Tarvo::Templates::Runner {
/// The record of a runner game: the level record under its own root name.
class BaseData_Runner : public Level::BaseData_Level {
public:
	/// The current record as this type: nullptr before any load, std::bad_cast when it is of another type.
	[[nodiscard]] static BaseData_Runner* Instance() { return Core::TypedView<BaseData_Runner>(BaseData::Instance()); }

	[[nodiscard]] std::string_view XmlTypeName() const override { return "BaseData_Runner"; }
};
} // namespace Tarvo::Templates::Runner
