#include "FuzzCheck.h"
#include "engine/serialization/XmlObjectSerializer.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {
struct Record final : Engine::IXmlSerializable {
	std::string version = "0.0.0";
	int32_t coins = 0;
	double timestamp = -1;
	bool sounds = true;
	std::optional<std::string> note;
	std::vector<bool> skins;

	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override {
		visitor.Field("version", version);
		visitor.Field("coins", coins);
		visitor.Field("timestamp", timestamp);
		visitor.Field("sounds", sounds);
		visitor.Field("note", note);
		visitor.Field("skins", skins);
	}
	[[nodiscard]] bool SameAs(const Record& other) const {
		const bool sameTime =
		    timestamp == other.timestamp || (timestamp != timestamp && other.timestamp != other.timestamp);
		return version == other.version && coins == other.coins && sameTime && sounds == other.sounds &&
		       note == other.note && skins == other.skins;
	}
};
} // namespace

// Any document: refused with a reason, or a record (repaired when some values did not parse) whose stored text
// reads back as the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	Record record;
	const Engine::XmlReadReport report = Engine::XmlObjectSerializer::Read(text, record);
	FUZZ_CHECK(report.Error.empty() == (report.Result == Engine::XmlReadReport::Outcome::Read));
	FUZZ_CHECK(report.BadFields.empty() == (report.Result != Engine::XmlReadReport::Outcome::BadValues));
	if (report.Result != Engine::XmlReadReport::Outcome::Read &&
	    report.Result != Engine::XmlReadReport::Outcome::BadValues) {
		return 0;
	}
	std::string error;
	std::string stored;
	try {
		stored = Engine::XmlObjectSerializer::Serialize(record);
	} catch (const std::invalid_argument&) {
		// A character reference can bring in a control character the store refuses to write.
		return 0;
	}
	Record again;
	FUZZ_CHECK(Engine::XmlObjectSerializer::TryDeserialize(stored, again, error));
	FUZZ_CHECK(again.SameAs(record));
	return 0;
}
