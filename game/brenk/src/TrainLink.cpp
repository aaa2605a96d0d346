#include "game/brenk/TrainLink.h"

namespace Mirrowick::Brenk {
namespace {
// The build has no train yet: no wagons, no trigger reports.
class NoTrain final : public TrainLink {
public:
	Engine::Subscription SubscribeWagonEnter(const Engine::Handle<WagonTrigger>&, WagonEnter) override { return {}; }
	int WagonCount() const override { return 0; }
	int GetPassengerCount() const override { return 0; }
	void AddWagonPath(const PathList&) override {}
	void DisappearFirstWagon() override {}
	void EjectOnMultiplierPart(WagonModel*, MultiplierPart*, MultiplierPart*) override {}
	void EndCameraParameters(bool, int) override {}
};

TrainLink* s_Installed = nullptr;
} // namespace

TrainLink& TrainLink::Current() {
	static NoTrain none;
	return s_Installed != nullptr ? *s_Installed : none;
}

void TrainLink::RemapTrigger(const Engine::CloneMap&, Engine::Handle<WagonTrigger>&) {
	// No wagon trigger can be made in this build yet, so every trigger handle is null and stays so.
}

TrainLink* TrainLink::Install(TrainLink* const link) {
	TrainLink* const previous = s_Installed;
	s_Installed = link;
	return previous;
}
} // namespace Mirrowick::Brenk
