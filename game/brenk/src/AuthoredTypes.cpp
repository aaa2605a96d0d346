#include "game/brenk/AuthoredTypes.h"

#include "game/brenk/CameraAndRailTypes.h"

namespace Mirrowick::Brenk {
void RegisterAuthoredTypes() {
	RegisterCameraAndRailTypes();
}
} // namespace Mirrowick::Brenk
