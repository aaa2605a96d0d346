/*
 * Makes the track's components available to authored objects by name, then registers the
 * code-built pieces. It has to run before objects naming these types are loaded.
 */
#include "game/brenk/TrackTypes.h"

#include "TrackTemplates.h"

#include "game/brenk/CurrencyCollectible.h"
#include "game/brenk/DoublePathSwitcher.h"
#include "game/brenk/GiftCollectible.h"
#include "game/brenk/InputManager.h"
#include "game/brenk/JumpingTrigger.h"
#include "game/brenk/LandingTrigger.h"
#include "game/brenk/Obstacle.h"
#include "game/brenk/PathSwitcher.h"
#include "game/brenk/PathsFollowerController.h"
#include "game/brenk/SoundTrigger.h"
#include "game/brenk/SpeedTrigger.h"
#include "game/brenk/TriplePathSwitcher.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterTrackTypes() {
	using Engine::AuthoredObjects;
	// The strings are the names authored data refers to, so renaming a class must leave its string
	// alone. Base types such as Collectible and PathSwitcher have entries of their own beside the
	// types built on them.
	AuthoredObjects::RegisterComponent<Obstacle>("Obstacle");
	AuthoredObjects::RegisterComponent<Collectible>("Collectible");
	AuthoredObjects::RegisterComponent<CurrencyCollectible>("CurrencyCollectible");
	AuthoredObjects::RegisterComponent<GiftCollectible>("GiftCollectible");
	AuthoredObjects::RegisterComponent<JumpingTrigger>("JumpingTrigger");
	AuthoredObjects::RegisterComponent<LandingTrigger>("LandingTrigger");
	AuthoredObjects::RegisterComponent<SoundTrigger>("SoundTrigger");
	AuthoredObjects::RegisterComponent<SpeedTrigger>("SpeedTrigger");
	AuthoredObjects::RegisterComponent<PathSwitcher>("PathSwitcher");
	AuthoredObjects::RegisterComponent<DoublePathSwitcher>("DoublePathSwitcher");
	AuthoredObjects::RegisterComponent<TriplePathSwitcher>("TriplePathSwitcher");
	AuthoredObjects::RegisterComponent<PathsFollowerController>("PathsFollowerController");
	AuthoredObjects::RegisterComponent<InputManager>("InputManager");
	// Kept in the same call so that one registration covers both ways of making a track piece, by
	// component name and by template name.
	Track::RegisterTrackTemplates();
}
} // namespace Mirrowick::Brenk
