#include "TrainView.h"

#include "game/brenk/TrainLink.h"

namespace Mirrowick::Brenk::TrainView {
// The train's manager is not part of this build yet: the count is the train link's, the wagons themselves are not
// reachable until then.
int WagonCount() {
	return TrainLink::Current().WagonCount();
}

Engine::Transform* WagonTransform(int) {
	return nullptr;
}

float WagonForwardSpeed(int) {
	return 0.0f;
}

int CameraWagonIndex() {
	return -1;
}

Engine::Subscription SubscribeWagonCountChanged(std::function<void(int)>) {
	return {};
}
} // namespace Mirrowick::Brenk::TrainView
