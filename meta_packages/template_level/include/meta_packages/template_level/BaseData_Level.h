#pragma once

#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/TypedView.h"

#include <cstdint>

namespace Tarvo::Templates::Level {
/// A record of a game played level by level: the level index follows the base fields.
class BaseData_Level : public Core::BaseData {
public:
	/// The current record as this type: nullptr before any load, std::bad_cast when it is of another type.
	[[nodiscard]] static BaseData_Level* Instance() { return Core::TypedView<BaseData_Level>(BaseData::Instance()); }

	[[nodiscard]] std::string_view XmlTypeName() const override { return "BaseData_Level"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override {
		BaseData::VisitXmlFields(visitor);
		visitor.Field("Level", Level);
	}

	/// The index of the level to play; the shown number is Level + 1.
	int32_t Level = 0;
};
} // namespace Tarvo::Templates::Level
