/*
 * Gives callers one replaceable way to reach the train. Current hands out the installed link if
 * there is one, else a built-in link that looks up the CharacterManager anew on each call and so
 * follows whichever train exists at that moment. Without a train the built-in link reports counts
 * of 0 and ignores commands.
 */
#include "game/brenk/TrainLink.h"

#include "game/brenk/CharacterManager.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonTrigger.h"
#include "game/brenk/WagonView.h"

namespace Mirrowick::Brenk {
namespace {
// The level's train: its character manager when the scene has one, and the wagon triggers' own reports.
class LevelTrain final : public TrainLink {
public:
	Engine::Subscription SubscribeWagonEnter(const Engine::Handle<WagonTrigger>& trigger, WagonEnter handler) override {
		WagonTrigger* const live = trigger.Get();
		if (live == nullptr) {
			return {};
		}
		// The trigger reports a reference while WagonEnter takes a pointer, hence the wrapper; the
		// pointer passed on here is not null.
		return live->OnWagonTriggerEnter.Subscribe(
		    [handler = std::move(handler)](WagonModel& wagon) { handler(&wagon); });
	}
	int WagonCount() const override {
		const CharacterManager* const train = CharacterManager::Instance();
		return train != nullptr ? train->WagonCount() : 0;
	}
	int GetPassengerCount() const override {
		const CharacterManager* const train = CharacterManager::Instance();
		return train != nullptr ? train->GetPassengerCount() : 0;
	}
	void AddWagonPath(const PathList& paths) override {
		if (CharacterManager* const train = CharacterManager::Instance()) {
			train->AddWagonPath(paths);
		}
	}
	void DisappearFirstWagon() override {
		if (CharacterManager* const train = CharacterManager::Instance()) {
			train->DisappearFirstWagon();
		}
	}
	void EjectOnMultiplierPart(WagonModel* const wagon, MultiplierPart* const right,
	                           MultiplierPart* const left) override {
		WagonView* const view = wagon != nullptr ? wagon->WagonView() : nullptr;
		// The view takes both parts by reference, so one missing part cancels the whole ejection.
		if (view != nullptr && right != nullptr && left != nullptr) {
			view->EjectOnMultiplierPart(*right, *left);
		}
	}
	void EndCameraParameters(const bool end, const int multiplierCount) override {
		if (CharacterManager* const train = CharacterManager::Instance()) {
			train->EndCameraParameters(end, multiplierCount);
		}
	}
};

// Not owned: whoever installs a link must keep it alive until another one, or null, replaces it.
TrainLink* s_Installed = nullptr;
} // namespace

TrainLink& TrainLink::Current() {
	static LevelTrain level;
	return s_Installed != nullptr ? *s_Installed : level;
}

void TrainLink::RemapTrigger(const Engine::CloneMap& map, Engine::Handle<WagonTrigger>& trigger) {
	map.Remap(trigger);
}

// Returns the link it replaces so that the caller can put it back afterwards. Installing null
// brings back the built-in link.
TrainLink* TrainLink::Install(TrainLink* const link) {
	TrainLink* const previous = s_Installed;
	s_Installed = link;
	return previous;
}
} // namespace Mirrowick::Brenk
