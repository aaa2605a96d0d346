#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// Optional decorations of a brick, authored inactive: the level creator may switch one of them on.
class RandomObjectsEnabler : public Engine::Behaviour {
public:
	/// Reads m_EnablePercentage (clamped to 0..100) and m_Objects, paths of objects below this one ("Deco/Tree").
	static void FromJson(const Engine::Json& json, RandomObjectsEnabler& enabler);

	/// One float draw r in 0..100; when r <= m_EnablePercentage, one integer draw picks the object to activate.
	/// An empty object list still takes that draw and activates nothing, with a warning.
	void Randomize(Tarvo::SeededRandom::LehmerRandom& generator);

	// Authoring.
	void SetEnablePercentage(float percentage);
	void SetObjects(std::vector<Engine::Handle<Engine::SceneObject>> objects) { m_Objects = std::move(objects); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	/// Authored paths become handles once the tree below this object exists.
	void ResolveObjectPaths();

	float m_EnablePercentage = 50.0f;
	std::vector<Engine::Handle<Engine::SceneObject>> m_Objects;
	std::vector<std::string> m_ObjectPaths;
};
} // namespace Mirrowick::Brenk
