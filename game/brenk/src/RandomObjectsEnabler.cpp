/*
 * Activates at most one object from an authored list, chosen by a seeded roll against a
 * percentage. FromJson keeps the objects as path strings, and Randomize first has
 * ResolveObjectPaths turn them into handles below this component's transform. Objects that are not
 * picked keep the active state they had.
 */
#include "game/brenk/RandomObjectsEnabler.h"

#include "AuthoredPath.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstddef>

namespace Mirrowick::Brenk {
void RandomObjectsEnabler::FromJson(const Engine::Json& json, RandomObjectsEnabler& enabler) {
	enabler.SetEnablePercentage(json.GetFloat("m_EnablePercentage", enabler.m_EnablePercentage));
	// A missing or non-array list leaves the current objects and paths as they are, while an empty
	// array clears both.
	if (const Engine::Json* const objects = json.Find("m_Objects"); objects != nullptr && objects->IsArray()) {
		enabler.m_Objects.clear();
		enabler.m_ObjectPaths.clear();
		for (const Engine::Json& path : objects->Elements()) {
			enabler.m_ObjectPaths.push_back(path.AsString());
		}
	}
}

void RandomObjectsEnabler::SetEnablePercentage(const float percentage) {
	m_EnablePercentage = std::clamp(percentage, 0.0f, 100.0f);
}

void RandomObjectsEnabler::Randomize(Tarvo::SeededRandom::LehmerRandom& generator) {
	ResolveObjectPaths();
	const float r = generator.Range(0.0f, 100.0f);
	// With a percentage of 30, a roll of 45 ends here and a roll of 12 goes on to activate an
	// object.
	if (r > m_EnablePercentage) {
		return;
	}
	const int index = generator.Range(0, static_cast<int>(m_Objects.size()));
	if (m_Objects.empty()) {
		Debug::LogWarning("[RandomObjectsEnabler] No object to enable", &sceneObject());
		return;
	}
	if (Engine::SceneObject* const object = m_Objects[static_cast<std::size_t>(index)].Get()) {
		object->SetActive(true);
	}
}

void RandomObjectsEnabler::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<Engine::SceneObject>& object : m_Objects) {
		map.Remap(object);
	}
}

void RandomObjectsEnabler::ResolveObjectPaths() {
	for (const std::string& path : m_ObjectPaths) {
		const Engine::Handle<Engine::SceneObject> object =
		    Detail::ResolveAuthoredPath<Engine::SceneObject>(transform(), path);
		if (!object) {
			Debug::LogWarningCat("[RandomObjectsEnabler] No object \"", path, "\" below ", name());
			continue;
		}
		m_Objects.push_back(object);
	}
	// Emptied so that a second Randomize does not append the same handles again, which would skew
	// the pick.
	m_ObjectPaths.clear();
}
} // namespace Mirrowick::Brenk
