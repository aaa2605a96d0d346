/*
 * Reads the bytes into a small record, turns that into JSON and checks that the JSON survives
 * being dumped and parsed again. The comparison is between JSON values, so the second parse builds
 * no record.
 */
#include "FuzzCheck.h"
#include "foundations/json_assets/JSONUtils.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {
struct Manifest {
	std::string platform = "none";
	bool analytics = false;
	int version = 1;
	float volume = 1.0f;
	Engine::Json extra;

	// Each getter is handed the field's current value as its fallback, so a document without
	// "version" leaves it at 1.
	void FromJson(const Engine::Json& json) {
		platform = json.GetString("platform", platform);
		analytics = json.GetBool("analytics", analytics);
		version = json.GetInt("version", version);
		volume = json.GetFloat("volume", volume);
		// Without the key, extra keeps its default value, which ToJson still writes.
		if (const Engine::Json* found = json.Find("extra")) {
			extra = *found;
		}
	}
	[[nodiscard]] Engine::Json ToJson() const {
		Engine::Json json = Engine::Json::MakeObject();
		json.Set("platform", platform);
		json.Set("analytics", analytics);
		json.Set("version", version);
		json.Set("extra", extra);
		return json;
	}
};
} // namespace

// Any text: refused as invalid_argument, or a record whose JSON text reads back as the same JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	try {
		const Manifest manifest = Tarvo::JSONAssets::JSONUtils::ParseText<Manifest>(text);
		const Engine::Json json = manifest.ToJson();
		for (const int indent : {-1, 4}) {
			const std::optional<Engine::Json> again = Engine::Json::Parse(json.Dump(indent));
			// Must come before the comparison, which dereferences the optional.
			FUZZ_CHECK(again.has_value());
			FUZZ_CHECK(*again == json);
		}
	} catch (const std::invalid_argument&) {
	}
	return 0;
}
