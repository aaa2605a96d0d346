#include "game/brenk/AuthoredTypes.h"

#include "game/brenk/CameraAndRailTypes.h"
#include "game/brenk/ContentTypes.h"
#include "game/brenk/CurrencyAndRunOutTypes.h"
#include "game/brenk/LevelTypes.h"
#include "game/brenk/ProceduralTypes.h"
#include "game/brenk/SkinShopAndChestTypes.h"
#include "game/brenk/TrackTypes.h"
#include "game/brenk/TrainTypes.h"

namespace Mirrowick::Brenk {
void RegisterAuthoredTypes() {
	static bool registered = false;
	if (registered) {
		return;
	}
	registered = true;
	RegisterLevelTypes();
	RegisterCameraAndRailTypes();
	RegisterCurrencyAndRunOutTypes();
	RegisterSkinShopAndChestTypes();
	RegisterTrainTypes();
	RegisterProceduralTypes();
	RegisterTrackTypes();
	RegisterContentTypes();
}
} // namespace Mirrowick::Brenk
