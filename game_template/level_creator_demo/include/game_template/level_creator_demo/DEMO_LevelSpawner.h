#pragma once

#include "game_template/level_creator/LevelCreator.h"
#include "game_template/level_creator/LevelInfo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Quennel::Demos {
/// Two buttons, each replacing the current level: by a copy of the hand-made one, or by a level made from the seed.
class DEMO_LevelSpawner : public Engine::Behaviour {
public:
	using LevelInfo = Programming::ProceduralGeneration::LevelInfo;

	void SpawnHandMadeLevel();
	void SpawnProceduralLevel();
	/// The current level goes at the end of the frame.
	void DeleteLevel();

	[[nodiscard]] LevelInfo* CurrentLevel() const { return m_CurrentLevel.Get(); }
	/// At least 1.
	void SetSeed(std::uint32_t seed) { m_Seed = seed < 1 ? 1 : seed; }
	[[nodiscard]] std::uint32_t Seed() const { return m_Seed; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<LevelInfo> m_HandMadeLevel;
	Engine::Handle<Programming::ProceduralGeneration::LevelCreator> m_LevelCreator;
	Engine::Handle<Engine::Button> m_HandMadeLevelButton;
	Engine::Handle<Engine::Button> m_ProceduralLevelButton;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	std::uint32_t m_Seed = 1;
	Engine::Handle<LevelInfo> m_CurrentLevel;
	std::array<Engine::UIEvent<>::ListenerId, 2> m_Listeners{};
};
} // namespace Quennel::Demos
