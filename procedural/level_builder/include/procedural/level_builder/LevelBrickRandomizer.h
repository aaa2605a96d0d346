#pragma once

#include "foundations/seeded_random/LehmerRandom.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <vector>

namespace Tarvo::LevelBuilder {
/// Varies a brick from a seeded generator: turns, exchanges, shows or hides, or mirrors a list of objects. A level
/// repeats only while every randomizer takes exactly its draws: one percentage draw, plus n - 1 for an acting
/// exchange of n >= 2 objects, plus one for an acting show-or-hide of neither one nor two objects.
class LevelBrickRandomizer final : public Engine::Component {
public:
	using LehmerRandom = SeededRandom::LehmerRandom;
	enum class Randomization { None = 0, Rotate = 1, Inverse = 2, SetActive = 3, NegativeScale = 4 };

	/// The authored settings. In the four-switch arrays entry 0 turns the exchange on (unread for the scale) and
	/// entries 1, 2, 3 select the x, y and z axes.
	struct Settings {
		Randomization Kind = Randomization::None;
		/// Space of rotations, positions and angles.
		Engine::Space Space = Engine::Space::Self;
		/// Chance in percent, authored in [0, 100].
		float RandomizationPercentage = 50.0f;
		/// Euler degrees of the Rotate kind.
		Engine::Vector3 Rotation;
		std::array<bool, 4> UsePositions{true, true, true, true};
		std::array<bool, 4> UseRotations{true, true, true, true};
		/// This parameter is only useful if there are at least 3 objects to randomize.
		bool InverseSetActive = false;
		std::array<bool, 4> UseScale{true, false, false, false};
		bool KeepPositiveWorldScale = true;
	};

	LevelBrickRandomizer() = default;

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	[[nodiscard]] const Settings& GetSettings() const { return m_Settings; }
	[[nodiscard]] Randomization GetRandomization() const { return m_Settings.Kind; }
	void SetObjectsToRandomize(std::vector<Engine::Handle<Engine::SceneObject>> objects);
	[[nodiscard]] const std::vector<Engine::Handle<Engine::SceneObject>>& ObjectsToRandomize() const {
		return m_ObjectsToRandomize;
	}
	[[nodiscard]] int ObjectsToRandomizeCount() const { return static_cast<int>(m_ObjectsToRandomize.size()); }

	/// One percentage draw, then the kind acts unless the draw is above the percentage. Without a generator a
	/// clock-seeded one is used and the kind always acts.
	void Randomize(LehmerRandom* generator);
	/// Turns every object by the rotation, about its own or the world axes. No draw.
	void SetRotate();
	/// Shuffles the objects, then gives each object the position, then the Euler angles, of its shuffled partner on
	/// the selected axes.
	void SetInverse(LehmerRandom& generator);
	/// Flips one object; sorts out two without a draw; with any other count makes one object differ from the rest.
	/// An empty list takes its draw and changes nothing.
	void SetActive(LehmerRandom& generator);
	/// Mirrors each object on the selected axes, then makes world scales below it (and of box colliders) positive.
	void SetNegativeScale();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	void MakeBoxCollidersPositive();

	std::vector<Engine::Handle<Engine::SceneObject>> m_ObjectsToRandomize;
	Settings m_Settings;
};
} // namespace Tarvo::LevelBuilder
