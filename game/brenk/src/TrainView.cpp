#include "TrainView.h"

namespace Mirrowick::Brenk::TrainView {
// The train's manager is not part of this build yet: until it is, there is no train.
int WagonCount() {
	return 0;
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
