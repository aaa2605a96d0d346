/*
 * Reads vectors, curves and lists from authored JSON into fields that already hold their defaults.
 * Each reader looks up one key and leaves the field as it was when the entry is absent or has the
 * wrong shape. The list readers replace the whole field once the entry proves to be an array, so
 * an empty array empties it.
 */
#include "AuthoredFields.h"

namespace Mirrowick::Brenk::AuthoredFields {
namespace {
bool ReadVector3Value(const Engine::Json& value, Engine::Vector3& out) {
	if (!value.IsArray() || value.Size() != 3) {
		return false;
	}
	// The old components serve as fallbacks, slot by slot, so out must hold a meaningful value
	// before the call.
	out = {value[0].AsFloat(out.x), value[1].AsFloat(out.y), value[2].AsFloat(out.z)};
	return true;
}
} // namespace

void ReadVector2(const Engine::Json& json, const std::string_view key, Engine::Vector2& value) {
	const Engine::Json* const entry = json.Find(key);
	if (entry != nullptr && entry->IsArray() && entry->Size() == 2) {
		value = {(*entry)[0].AsFloat(value.x), (*entry)[1].AsFloat(value.y)};
	}
}

void ReadVector3(const Engine::Json& json, const std::string_view key, Engine::Vector3& value) {
	if (const Engine::Json* const entry = json.Find(key)) {
		// The result is dropped because a malformed entry is meant to leave value unchanged.
		static_cast<void>(ReadVector3Value(*entry, value));
	}
}

void ReadCurve(const Engine::Json& json, const std::string_view key, Engine::AnimationCurve& curve) {
	const Engine::Json* const entry = json.Find(key);
	const Engine::Json* const keys = entry != nullptr && entry->IsObject() ? entry->Find("m_Keys") : nullptr;
	if (keys == nullptr || !keys->IsArray() || keys->Size() == 0) {
		return;
	}
	std::vector<Engine::Keyframe> frames;
	for (const Engine::Json& entryKey : keys->Elements()) {
		// A fresh frame per key keeps a missing field at the Keyframe default instead of carrying
		// over the previous key's value.
		Engine::Keyframe frame;
		ReadFloat(entryKey, "Time", frame.Time);
		ReadFloat(entryKey, "Value", frame.Value);
		ReadFloat(entryKey, "InTangent", frame.InTangent);
		ReadFloat(entryKey, "OutTangent", frame.OutTangent);
		frames.push_back(frame);
	}
	curve = Engine::AnimationCurve(frames);
}

void ReadVector3List(const Engine::Json& json, const std::string_view key, std::vector<Engine::Vector3>& values) {
	const Engine::Json* const entry = json.Find(key);
	if (entry == nullptr || !entry->IsArray()) {
		return;
	}
	values.clear();
	for (const Engine::Json& element : entry->Elements()) {
		Engine::Vector3 value;
		// Skipping a malformed entry shifts the later ones down, so list positions may differ from
		// the authored positions.
		if (ReadVector3Value(element, value)) {
			values.push_back(value);
		}
	}
}

void ReadStringList(const Engine::Json& json, const std::string_view key, std::vector<std::string>& paths) {
	const Engine::Json* const entry = json.Find(key);
	if (entry == nullptr || !entry->IsArray()) {
		return;
	}
	paths.clear();
	for (const Engine::Json& element : entry->Elements()) {
		// No element is skipped here, so positions match the authored list.
		paths.push_back(element.AsString());
	}
}

void ReadIntList(const Engine::Json& json, const std::string_view key, std::vector<int32_t>& values) {
	const Engine::Json* const entry = json.Find(key);
	if (entry == nullptr || !entry->IsArray()) {
		return;
	}
	values.clear();
	for (const Engine::Json& element : entry->Elements()) {
		values.push_back(element.AsInt());
	}
}

} // namespace Mirrowick::Brenk::AuthoredFields
