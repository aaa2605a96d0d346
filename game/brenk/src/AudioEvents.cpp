/*
 * Publishes the audio event names and their numbers to the engine's reflection registry, marked
 * with the audio toolkit's attribute, so the enumeration can be found by that mark.
 */
#include "game/brenk/AudioEvents.h"

#include "toolkit/audio/AudioEnumAttribute.h"

#include "engine/reflection/MarkedEnumerations.h"

namespace Mirrowick::Brenk {
// The pairs are literals, not read from the enum, so an enumerator added or renumbered there must
// be changed here too.
void RegisterAudioEvents() {
	using Engine::Reflection::MarkedEnumerations;
	// The full name is built from the module name at run time: a module "Game" gives
	// "Game.AudioEvents".
	MarkedEnumerations::Register<Tarvo::Audio::AudioEnumAttribute, AudioEvents>(
	    MarkedEnumerations::MainModuleName(), MarkedEnumerations::MainModuleName() + ".AudioEvents",
	    {{"None", 0},
	     {"Lose", 1},
	     {"WagonExplosion_Explosion", 2},
	     {"WagonExplosion_Cry", 3},
	     {"Win", 4},
	     {"Wagon_Movements", 5},
	     {"WagonJump_Cry", 6},
	     {"CollectibleCollected", 7},
	     {"BigSlopeCries", 8},
	     {"WagonJump_Validation", 9},
	     {"Wagon_FallImpact", 10},
	     {"Looping_Cries", 11},
	     {"Wagon_Sparks", 12},
	     {"Wind", 13},
	     {"BrickWallExplosion", 14},
	     {"Passenger_Panic", 15},
	     {"Wagon_Jump_Joy", 16},
	     {"Coin_Spawn", 17},
	     {"Coin_Reached", 18},
	     {"Button_Open", 19},
	     {"Button_Back", 20},
	     {"Key_Spawn", 21},
	     {"Key_Collect", 22},
	     {"ChestRoom_OpenChest", 23},
	     {"ChestRoom_BestReward", 24},
	     {"ChestRoom_Opening", 25},
	     {"Gift_Collect", 26}});
}
} // namespace Mirrowick::Brenk
