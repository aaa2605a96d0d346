#pragma once

#include "procedural/level_builder/LevelBrick.h"

#include "foundations/serializable_dictionaries/SerializableDictionaryV2.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <vector>

namespace Tarvo::LevelBuilder {
/// The brick catalogue: for each brick type, the brick templates of that type in authored order. Entries are the
/// brick components of template prototypes (engine/core/Prototypes.h), read without placing them.
class BricksData {
public:
	/// Marks the one enumeration whose values name the brick types, registered with
	/// Engine::Reflection::MarkedEnumerations.
	struct LevelBrickEnumAttribute {};

	using BrickList = std::vector<Engine::Handle<LevelBrick>>;
	using Catalogue = SerializableDictionaries::V2::SerializableDictionary<int, BrickList>;

	/// Reads "m_LevelBrickTypeLevelBricks": rows of {"Key": type index, "Value": [template names]}, each name turned
	/// into its prototype's brick (a name without a registered template, or whose root has no brick, gives a missing
	/// entry). The templates must be registered before the load.
	static void FromJson(const Engine::Json& json, BricksData& asset);

	[[nodiscard]] const Catalogue& LevelBrickTypeLevelBricks() const { return m_LevelBrickTypeLevelBricks; }
	/// The types in catalogue order.
	[[nodiscard]] std::vector<int> LevelBrickTypes() const;
	/// The type's bricks; empty for a type the catalogue lacks.
	[[nodiscard]] BrickList LevelBricksOfType(int index) const;

	[[nodiscard]] bool IsLevelBrickAlreadyImported(const LevelBrick& brick) const;
	/// Creates the type's empty list when absent, then appends the brick unless the list holds it.
	void AddLevelBrickByLevelBrickTypeIndex(const LevelBrick& brick, int index);
	/// Files each brick under its own type, in order.
	void ImportLevelBricks(const std::vector<const LevelBrick*>& bricks);

	/// Removes missing and excluded bricks, refiles misfiled ones, then drops empty types; in memory only.
	void CleanLevelBricks();
	void RemoveMissingLevelBricks();
	/// Takes out, in catalogue order, every brick filed under another type than its own, then files the taken
	/// bricks in that order under their own types.
	void SortLevelBrickByLevelBrickType();
	void RemoveEmptyLevelBrickType();
	static void RemoveMissingLevelBrick(BrickList& list);
	static void RemoveNoIncludeInProceduralGenerationLevelBrick(BrickList& list);

private:
	Catalogue m_LevelBrickTypeLevelBricks;
};
} // namespace Tarvo::LevelBuilder
