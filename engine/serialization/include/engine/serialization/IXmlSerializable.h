#pragma once

#include "engine/serialization/XmlFieldVisitor.h"

#include <string_view>

namespace Engine {
/// A record the XML object serialiser can write and read. The layout is the most derived class's: it names the root
/// element and visits the fields of its bases first.
class IXmlSerializable {
public:
	virtual ~IXmlSerializable() = default;
	/// The root element's name, the record class's own name.
	[[nodiscard]] virtual std::string_view XmlTypeName() const = 0;
	virtual void VisitXmlFields(XmlFieldVisitor& visitor) = 0;
};
} // namespace Engine
