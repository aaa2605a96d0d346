/*
 * Registers the coin, key, multiplier and level-end components with AuthoredObjects, then the
 * run-out templates and the cheats of EndLevelPatternManager. It holds no state of its own; a
 * component added to this group needs its own line here.
 */
#include "game/brenk/CurrencyAndRunOutTypes.h"

#include "RunOutTemplates.h"

#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/CoinManager.h"
#include "game/brenk/EndLevel.h"
#include "game/brenk/EndLevelPatternManager.h"
#include "game/brenk/Key.h"
#include "game/brenk/MultiplierEndSettings.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPlatform.h"
#include "game/brenk/PathReBuilder.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterCurrencyAndRunOutTypes() {
	using Engine::AuthoredObjects;
	// The string is the name the type is registered under, separate from the C++ class name.
	// Renaming the class does not change it, and data that uses the string depends on it staying
	// the same.
	AuthoredObjects::RegisterComponent<CoinManager>("CoinManager");
	AuthoredObjects::RegisterComponent<MultiplierPlatform>("MultiplierPlatform");
	AuthoredObjects::RegisterComponent<MultiplierPart>("MultiplierPart");
	AuthoredObjects::RegisterComponent<BonusMultiplier>("BonusMultiplier");
	AuthoredObjects::RegisterComponent<MultiplierEndSettings>("MultiplierEndSettings");
	AuthoredObjects::RegisterComponent<Key>("Key");
	AuthoredObjects::RegisterComponent<EndLevel>("EndLevel");
	AuthoredObjects::RegisterComponent<PathReBuilder>("PathReBuilder");
	AuthoredObjects::RegisterComponent<EndLevelPatternManager>("EndLevelPatternManager");
	RunOutTemplates::Register();
	EndLevelPatternManager::InstallCheats();
}
} // namespace Mirrowick::Brenk
