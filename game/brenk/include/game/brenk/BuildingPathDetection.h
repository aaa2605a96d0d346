#pragma once

#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <span>
#include <string>

namespace Mirrowick::Brenk {
/// On a brick: hides the environment objects standing in a box over the brick, once its bricks are placed.
class BuildingPathDetection : public Engine::Behaviour {
public:
	/// Reads the authored fields; "m_LevelBrick" names the brick's object under this one ("" for itself) and
	/// "m_EnvironmentLayer" lists layer names.
	static void FromJson(const Engine::Json& json, BuildingPathDetection& detection);

	/// ComputeCheckBox, then deactivates the object of every environment collider overlapping the box.
	void CheckBuildings();
	/// The box from this object to the brick's end on the ground plane, m_XOffset wider, 100 high.
	void ComputeCheckBox();
	/// The mean of the points; zero for none.
	[[nodiscard]] static Engine::Vector2 GetCenterPosition(std::span<const Engine::Vector2> points);

	[[nodiscard]] const Engine::Vector3& Center() const { return m_Center; }
	[[nodiscard]] const Engine::Vector3& Size() const { return m_Size; }
	[[nodiscard]] const Engine::Vector3& HalfSize() const { return m_HalfSize; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Quennel::Programming::ProceduralGeneration::LevelBrick> m_LevelBrick;
	float m_XOffset = 20.0f;
	/// Layer mask of the environment objects.
	int m_EnvironmentLayer = 0;

protected:
	void Start() override;

private:
	Engine::Vector3 m_Center;
	Engine::Vector3 m_Size;
	Engine::Vector3 m_HalfSize;
	std::string m_LevelBrickName;
};
} // namespace Mirrowick::Brenk
