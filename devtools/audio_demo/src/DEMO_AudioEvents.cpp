/*
 * Registers the sample's sound events under their module name, so that the audio manager can find
 * them by reflection.
 */
#include "devtools/audio_demo/DEMO_AudioEvents.h"

#include "toolkit/audio/AudioEnumAttribute.h"

#include "engine/reflection/MarkedEnumerations.h"

namespace Tarvo::AudioManager::Demo {
void RegisterDemoAudioEvents() {
	// Names and numbers are written out by hand and must stay equal to the enumerators.
	Engine::Reflection::MarkedEnumerations::Register<Audio::AudioEnumAttribute, DEMO_AudioEvents>(
	    "Tarvo.AudioManager.Demo", "Tarvo.AudioManager.Demo.DEMO_AudioEvents",
	    {{"None", 0},
	     {"Solo_OneShot", 1},
	     {"Solo_Loop", 2},
	     {"Multi_OneShot", 3},
	     {"Multi_Loop", 4},
	     {"AmbienceMusic", 5},
	     {"Coin", 6}});
}
} // namespace Tarvo::AudioManager::Demo
