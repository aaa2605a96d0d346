#include "AuthoredFields.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk::AuthoredFields {
namespace {
bool ReadVector3Value(const Engine::Json& value, Engine::Vector3& out) {
	if (!value.IsArray() || value.Size() != 3) {
		return false;
	}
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
		static_cast<void>(ReadVector3Value(*entry, value));
	}
}

void ReadVector3List(const Engine::Json& json, const std::string_view key, std::vector<Engine::Vector3>& values) {
	const Engine::Json* const entry = json.Find(key);
	if (entry == nullptr || !entry->IsArray()) {
		return;
	}
	values.clear();
	for (const Engine::Json& element : entry->Elements()) {
		Engine::Vector3 value;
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
		paths.push_back(element.AsString());
	}
}

Engine::SceneObject* FindObject(const Engine::Component& from, const std::string_view path) {
	if (path.empty()) {
		return &from.sceneObject();
	}
	Engine::Transform* const found = from.transform().Find(path);
	if (found == nullptr) {
		Debug::LogWarningCat("[AuthoredFields] No object \"", std::string(path), "\" under ",
		                     from.sceneObject().name());
		return nullptr;
	}
	return &found->sceneObject();
}
} // namespace Mirrowick::Brenk::AuthoredFields
