/*
 * Passes the record to the XML serializer, which returns its text.
 */
#include "game_template/save_system/Serializer.h"

namespace Quennel::SaveSystem {
std::string Serializer::Serialize(BaseData& toSerialize) {
	return Engine::XmlObjectSerializer::Serialize(toSerialize);
}
} // namespace Quennel::SaveSystem
