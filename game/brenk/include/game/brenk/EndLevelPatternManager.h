#pragma once

#include "game/brenk/EndLevelPatternController.h"

#include "game_template/track_bricks/LevelBuilder.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// The run-out of the level: its placed patterns, their whole-pattern bricks' builder and the numbering of the pad
/// pairs made so far. Made again with every level.
class EndLevelPatternManager : public Tarvo::Core::Singletons::SingletonComponent<EndLevelPatternManager> {
public:
	static constexpr std::string_view CHEAT_SET_UNLOCKED_LOOPING = "Set Unlocked Looping";

	std::vector<Engine::Handle<EndLevelPatternController>> m_EndLevelPatterns;
	Engine::Handle<Quennel::Programming::ProceduralGeneration::LevelBuilder> m_Builder;
	/// The number the next pad pair gets.
	int32_t m_MultiplierInstantiated = 0;

	/// "m_EndLevelPatterns" and "m_Builder": paths below this object; "m_MultiplierInstantiated".
	static void FromJson(const Engine::Json& json, EndLevelPatternManager& component);

	/// Sets up each placed pattern by its place in the list, then lays the whole-pattern bricks end to start. An
	/// empty pattern list is an authoring error: one error naming the run-out, nothing set up.
	void Initialize();
	/// Cheat: the record's highest opened pattern becomes amount - 1 and the run-out is set up again from pad 0;
	/// nothing without a record or a run-out.
	static void SetLastLoopingUnlocked(int32_t amount);
	/// Declares "Set Unlocked Looping" for the cheat menu; calling it again changes nothing.
	static void InstallCheats();

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// The run-out is set up at its first frame, once its whole tree has been built.
	void Start() override;
};
} // namespace Mirrowick::Brenk
