#pragma once

#include "game_template/track_bricks/LevelBrickType.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
/// The random variation a brick applies to its transforms to flip.
enum class FlipType : int32_t {
	None = 0,
	Rotate = 1,
	NegativeScale = 2,
	Inverse = 3,
	Enable = 4,
	InverseX = 5,
	InverseZ = 6,
	InversePosition = 7,
};

/// One track piece: where the next piece attaches, which rail paths run over it and how it may vary its look.
class LevelBrick : public Engine::Behaviour {
public:
	using PathList = std::vector<Engine::Handle<Tarvo::Bezier::BezierPath>>;

	/// Reads the authored fields: m_LevelBrickType, m_FlipType and m_SpaceType as their integer values,
	/// m_EndBrickPosition and m_EndBrickRotation as [x, y, z]. m_Paths and m_TransformsToFlip list object nodes
	/// (AuthoredObjects) built as children of the brick, a path node holding a BezierPath; a null entry is a missing
	/// reference. A list given again replaces the references; objects built by an earlier read stay.
	static void FromJson(const Engine::Json& json, LevelBrick& brick);

	/// Applies the variation. With a generator: one float draw first, below 0.5 nothing more; then none, one integer
	/// draw (Enable) or the count - 1 draws of one shuffle, by kind. Without one: a clock-seeded generator, always
	/// applied (not reproducible).
	void Flip(Tarvo::SeededRandom::LehmerRandom* generator = nullptr);
	/// The end offset along the brick's current world right, up and forward axes.
	[[nodiscard]] Engine::Vector3 GetEndBrickPosition() const;
	void SetEndBrickPosition(const Engine::Vector3& position) { m_EndBrickPosition = position; }
	/// Appends the paths to this brick's own list.
	void AddPaths(const PathList& paths);
	/// The local position for Self, the world position for World.
	[[nodiscard]] static Engine::Vector3 GetPosition(const Engine::Transform& transform, Engine::Space space);

	[[nodiscard]] const Engine::Vector3& EndBrickPosition() const { return m_EndBrickPosition; }
	/// Euler angles in degrees of the next brick relative to this one.
	[[nodiscard]] const Engine::Vector3& EndBrickRotation() const { return m_EndBrickRotation; }
	[[nodiscard]] const PathList& Paths() const { return m_Paths; }
	[[nodiscard]] const std::vector<Engine::Handle<Engine::Transform>>& TransformsToFlip() const {
		return m_TransformsToFlip;
	}
	[[nodiscard]] LevelBrickType GetLevelBrickType() const { return m_LevelBrickType; }

	// Authoring of the brick model.
	void SetLevelBrickType(LevelBrickType type) { m_LevelBrickType = type; }
	void SetEndBrickRotation(const Engine::Vector3& rotation) { m_EndBrickRotation = rotation; }
	void SetFlipType(FlipType type) { m_FlipType = type; }
	void SetSpaceType(Engine::Space space) { m_SpaceType = space; }
	void SetPaths(PathList paths) { m_Paths = std::move(paths); }
	void SetTransformsToFlip(std::vector<Engine::Handle<Engine::Transform>> transforms) {
		m_TransformsToFlip = std::move(transforms);
	}

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	void ApplyFlip(Tarvo::SeededRandom::LehmerRandom& generator);
	void ExchangeComponent(Tarvo::SeededRandom::LehmerRandom& generator, int axis);
	void ExchangeWorldPlaces(Tarvo::SeededRandom::LehmerRandom& generator, bool withRotation);

	LevelBrickType m_LevelBrickType = LevelBrickType::None;
	Engine::Vector3 m_EndBrickPosition;
	Engine::Vector3 m_EndBrickRotation;
	FlipType m_FlipType = FlipType::None;
	Engine::Space m_SpaceType = Engine::Space::World;
	PathList m_Paths;
	std::vector<Engine::Handle<Engine::Transform>> m_TransformsToFlip;
};
} // namespace Quennel::Programming::ProceduralGeneration
