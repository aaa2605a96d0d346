#pragma once

namespace Mirrowick::Brenk {
/// The impulse given to something an obstacle throws off the train, along its transform's own axes.
struct ObstacleEjection {
	float FowardForce = 5.0f;
	float UpForce = 10.0f;
	float RightForce = 0.0f;
};
} // namespace Mirrowick::Brenk
