#include "game/brenk/AuthoredTypes.h"

#include "game/brenk/CameraAndRailTypes.h"
#include "game/brenk/ContentTypes.h"
#include "game/brenk/CurrencyAndRunOutTypes.h"
#include "game/brenk/LevelTypes.h"
#include "game/brenk/ProceduralTypes.h"
#include "game/brenk/SceneTypes.h"
#include "game/brenk/SkinShopAndChestTypes.h"
#include "game/brenk/TrackTypes.h"
#include "game/brenk/TrainTypes.h"

#include "engine/authoring/AuthoredUiTypes.h"

namespace Mirrowick::Brenk {
void RegisterAuthoredTypes() {
	Engine::AuthoredUiTypes::Register();
	// First of the game's, so a group's own template of the same name (a track piece built in code) takes precedence.
	RegisterContentTypes();
	RegisterLevelTypes();
	RegisterCameraAndRailTypes();
	RegisterCurrencyAndRunOutTypes();
	RegisterSkinShopAndChestTypes();
	RegisterTrainTypes();
	RegisterProceduralTypes();
	RegisterTrackTypes();
	RegisterSceneTypes();
}
} // namespace Mirrowick::Brenk
