#pragma once

#include "procedural/level_builder/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Tarvo::LevelBuilder::Demo {
/// The level builder sample's brick types.
enum class LevelBrickTypes { None = 0, Start = 1, End = 2, Straight = 3, Step = 4, Turn = 5 };

/// Marks LevelBrickTypes as the brick types of the module "Tarvo.LevelBuilder.Demo"; again does nothing.
void RegisterLevelBrickTypes();

/// Four buttons, each replacing the current level with a hand-made one or one built from the seed, by the default or
/// the bonus builder.
class DEMO_LevelManager : public Engine::Behaviour {
public:
	DEMO_LevelManager() = default;
	DEMO_LevelManager(const DEMO_LevelManager& other);
	DEMO_LevelManager& operator=(const DEMO_LevelManager&) = delete;

	void SpawnDefaultHandMadeLevel();
	void SpawnDefaultProceduralLevel();
	void SpawnBonusHandMadeLevel();
	void SpawnBonusProceduralLevel();
	/// The current level goes at the end of the frame.
	void DeleteLevel();

	[[nodiscard]] Engine::SceneObject* CurrentLevel() const { return m_CurrentLevel.Get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> m_DefaultHandMadeLevel;
	Engine::Handle<Engine::SceneObject> m_BonusHandMadeLevel;
	std::uint32_t m_Seed = 1;
	Engine::Handle<LevelBuilder> m_DefaultLevelBuilder;
	Engine::Handle<LevelBuilder> m_BonusLevelBuilder;
	Engine::Handle<Engine::Button> m_DefaultHandMadeLevelButton;
	Engine::Handle<Engine::Button> m_DefaultProceduralLevelButton;
	Engine::Handle<Engine::Button> m_BonusHandMadeLevelButton;
	Engine::Handle<Engine::Button> m_BonusProceduralLevelButton;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void SpawnHandMade(const Engine::Handle<Engine::SceneObject>& level);
	void SpawnProcedural(const Engine::Handle<LevelBuilder>& builder);
	[[nodiscard]] std::array<Engine::Handle<Engine::Button>*, 4> Buttons();

	Engine::Handle<Engine::SceneObject> m_CurrentLevel;
	std::array<Engine::UIEvent<>::ListenerId, 4> m_Listeners{};
};
} // namespace Tarvo::LevelBuilder::Demo
