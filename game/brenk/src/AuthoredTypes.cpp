#include "game/brenk/AuthoredTypes.h"

#include "game/brenk/CameraAndRailTypes.h"
#include "game/brenk/CurrencyAndRunOutTypes.h"

namespace Mirrowick::Brenk {
void RegisterAuthoredTypes() {
	RegisterCameraAndRailTypes();
	RegisterCurrencyAndRunOutTypes();
}
} // namespace Mirrowick::Brenk
