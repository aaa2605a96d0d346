#pragma once

#include "procedural/level_builder/LevelBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarvo::LevelBuilder {
/// Builds a level from a seed by picking one hand-made template level and replacing each of its bricks with a
/// variant of the same type drawn from the catalogue, then chaining the variants end to start. Every draw comes from
/// the level's own generator, in a fixed order: ten discarded draws, the template, then per present brick type one
/// variant draw followed by that variant's randomizer draws.
class SubstitutionLevelBuilder final : public LevelBuilder {
public:
	SubstitutionLevelBuilder() = default;

	/// The template levels (prototypes or any objects); each holds a placer whose list is the template's layout.
	void SetSubstitutionLevels(const std::vector<const Engine::SceneObject*>& levels);
	[[nodiscard]] Engine::SceneObject* SubstitutionLevelSelected() const { return m_SubstitutionLevelSelected.Get(); }
	[[nodiscard]] const std::vector<int>& LevelBrickTypeIndexes() const { return m_LevelBrickTypeIndexes; }
	/// The bricks created for the level built last.
	[[nodiscard]] const LevelBrickPlacer::BrickList& InstantiatedLevelBrick() const { return m_InstantiatedLevelBrick; }

	Engine::SceneObject* CreateLevel(std::uint32_t seed, Engine::Transform* parent,
	                                 bool addRandomInLevelBricks) override;

	/// A new generator whose seed and state are seed, advanced by ten discarded draws.
	void SetSeed(std::uint32_t seed);
	/// Draws the template and reads its layout's types; false (with an error) for no template or no placer.
	bool ComputeLevelBrickTypes();
	/// Copies the shell under parent, named template + "_Seed:" + seed; null (with an error) without a shell or when
	/// the copy has no placer, in which case the copy is destroyed at once.
	Engine::SceneObject* SpawnTemplateLevel(Engine::Transform* parent, std::uint32_t seed);
	/// One variant per brick type the catalogue has; absent types are skipped without a draw.
	void ReplaceLevelBricks(bool addRandomInLevelBricks);
	[[nodiscard]] bool BricksDataContainsLevelBrickTypeIndex(int brickTypeIndex) const;
	/// One draw: a variant of the type from the catalogue; null for a type without bricks (no draw then).
	[[nodiscard]] LevelBrick* GetLevelBrick(int brickTypeIndex);

	/// A copy has the settings, the catalogue and the templates; the level built last stays the original's.
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	[[nodiscard]] std::string SelectedName() const;

	std::vector<Engine::Handle<Engine::SceneObject>> m_SubstitutionLevels;
	Engine::Handle<Engine::SceneObject> m_SubstitutionLevelSelected;
	std::vector<int> m_LevelBrickTypeIndexes;
	LevelBrickPlacer::BrickList m_InstantiatedLevelBrick;
};
} // namespace Tarvo::LevelBuilder
