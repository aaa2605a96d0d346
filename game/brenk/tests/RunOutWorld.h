#pragma once

#include "BrenkWorld.h"

#include "game/brenk/CurrencyAndRunOutTypes.h"
#include "game/brenk/EndLevelPatternController.h"
#include "game/brenk/EndLevelPatternManager.h"
#include "game/brenk/LockBehavior.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPartController.h"
#include "game/brenk/MultiplierPlatform.h"

#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace BrenkTests {
/// The game with a run-out of two placed patterns, each a looping brick and a container of three pad pairs (start
/// 1, offset 0.5), built from the game's templates; the run-out wakes at the first frame.
class RunOutWorld : public BrenkWorld {
protected:
	using EndLevelPatternController = Mirrowick::Brenk::EndLevelPatternController;

	RunOutWorld() {
		WriteResource("Library", R"({"m_LoopingList": ["Looping"], "m_MultiplierContainerList": ["MultiplierContainer"],
		                             "EndLevelPatternRepeat": "EndLevelPattern"})");
		Mirrowick::Brenk::RegisterCurrencyAndRunOutTypes();
		Game = &CreateGame();
	}

	/// The run-out under a root object; its manager sets it up at the next frame.
	void BuildRunOut() {
		Engine::SceneObject& runOut = Engine::SceneObject::Create("RunOut");
		runOut.SetActive(false);
		Manager = &runOut.AddComponent<Mirrowick::Brenk::EndLevelPatternManager>();
		auto& builder = runOut.AddComponent<Quennel::Programming::ProceduralGeneration::LevelBuilder>();
		for (int i = 0; i < 2; ++i) {
			Engine::SceneObject* pattern = Engine::Object::Instantiate("EndLevelPattern", &runOut.transform());
			Patterns.push_back(pattern->GetComponent<EndLevelPatternController>());
			Manager->m_EndLevelPatterns.emplace_back(Patterns.back());
		}
		Patterns[0]->m_NextPatternController = Patterns[1];
		builder.FindBricks();
		Manager->m_Builder = &builder;
		runOut.SetActive(true);
		Loop->Step();
	}

	/// The labels of a pattern's pads, right then left of each pair in running order.
	static std::vector<std::string> Labels(const EndLevelPatternController& pattern) {
		std::vector<std::string> labels;
		for (const auto& pair : pattern.m_MultiplierPlatform.Get()->m_MultiplierControllers) {
			for (const auto* pad : {pair.Get()->m_MultiplierPartRight.Get(), pair.Get()->m_MultiplierPartLeft.Get()}) {
				labels.push_back(pad->m_Multiplier.Get()->text());
			}
		}
		return labels;
	}

	/// Whether the pattern's padlock shows open, closed, or neither.
	static std::string LockState(const EndLevelPatternController& pattern) {
		const auto* lock =
		    pattern.m_LevelBuilder.Get()->sceneObject().GetComponentInChildren<Mirrowick::Brenk::LockBehavior>();
		const bool open = lock->m_OpenLock.Get()->activeSelf();
		const bool closed = lock->m_CloseLock.Get()->activeSelf();
		return open == closed ? "neither" : open ? "open" : "closed";
	}

	Mirrowick::Brenk::GameManager* Game = nullptr;
	Mirrowick::Brenk::EndLevelPatternManager* Manager = nullptr;
	std::vector<EndLevelPatternController*> Patterns;
};
} // namespace BrenkTests
