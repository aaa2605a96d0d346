/*
 * Gives track pieces one way to reach the train, whoever provides it. A train set through
 * SetCurrent wins; otherwise a static adapter forwards to the scene's CharacterManager.
 */
#include "game/brenk/TrackTrain.h"

#include "game/brenk/CharacterManager.h"
#include "game/brenk/WagonModel.h"

namespace Mirrowick::Brenk::TrackTrain {
namespace {
Train* s_Current = nullptr;

// The level's own train: its character manager, whichever one is in the scene when asked.
class LevelTrain final : public Train {
public:
	[[nodiscard]] static CharacterManager* Manager() { return CharacterManager::Instance(); }

	// The forwarding methods use the manager unchecked and rely on Current having found one.
	// Callers should ask Current each time rather than keep the pointer.
	[[nodiscard]] int WagonCount() const override { return Manager()->WagonCount(); }
	void RemoveWagon(const ObstacleType type) override { Manager()->RemoveWagon(type); }
	[[nodiscard]] Tarvo::Bezier::PathFollower* LeadFollower() const override {
		const std::vector<Engine::Handle<WagonModel>>& wagons = Manager()->Wagons();
		const WagonModel* const lead = wagons.empty() ? nullptr : wagons.front().Get();
		return lead != nullptr ? lead->PathFollower() : nullptr;
	}
	void SetWagonsPaths(const PathList& paths, const bool initialize) override {
		Manager()->SetWagonsPaths(paths, initialize);
	}
	[[nodiscard]] float LateralInputDelta() const override { return Manager()->LateralInputDelta(); }
};
} // namespace

Train* Current() {
	static LevelTrain level;
	if (s_Current != nullptr) {
		return s_Current;
	}
	return LevelTrain::Manager() != nullptr ? &level : nullptr;
}

void SetCurrent(Train* const train) {
	// Not owned: whoever sets a train must clear it with null before destroying it, which also
	// brings back the level's own.
	s_Current = train;
}
} // namespace Mirrowick::Brenk::TrackTrain
