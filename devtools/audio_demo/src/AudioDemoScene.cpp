/*
 * Builds the audio sample scene in code and offers it to the scene manager under its name. Build
 * registers the sample events first, lays out the labels, sets up the manager with its event
 * table, then adds the components that react to keys. It returns pointers to those components so
 * that a caller, such as a test, can inspect them, while a load through the registered scene drops
 * them.
 */
#include "devtools/audio_demo/AudioDemoScene.h"

#include "devtools/audio_demo/DEMO_AudioController.h"
#include "devtools/audio_demo/DEMO_AudioEvents.h"
#include "devtools/audio_demo/DEMO_AudioTrigger2D.h"

#include "devtools/sample_ui/SampleUi.h"

#include "toolkit/audio/AudioEventsData.h"
#include "toolkit/audio/AudioManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Audio::Demo {
using namespace Samples::SampleUi;

namespace {
constexpr std::string_view KEYS = "T  a chime, again and again\n"
                                  "Y  the sparks loop (3D), U stops, J pauses\n"
                                  "O  all audio on / off\n"
                                  "I  sound effects on / off\n"
                                  "A  stop the sound effects\n"
                                  "M  volume 0.8, and pause the effects\n"
                                  "P  pause / resume everything\n"
                                  "K  volume on     L  volume off";
} // namespace

AudioDemoScene::Parts AudioDemoScene::Build() {
	::Tarvo::AudioManager::Demo::RegisterDemoAudioEvents();
	MakePixelCamera();
	Engine::Transform& canvas = MakeCanvas().transform();
	Label(canvas, "Title", At(0.0f, 300.0f, 380.0f, 40.0f), "Audio manager", 30.0f);
	Label(canvas, "Keys", At(0.0f, 60.0f, 380.0f, 300.0f), KEYS, 18.0f);

	Engine::SceneObject& audio = Engine::SceneObject::Create("Audio");
	// The object stays inactive while the manager is added and given its table, so the manager
	// first becomes active with its events in place.
	audio.SetActive(false);
	AudioManager& manager = audio.AddComponent<AudioManager>();
	manager.SetAudioEventFile(Engine::Resources::Load<AudioEventsData>(EVENT_TABLE));
	audio.SetActive(true);

	Parts parts;
	Engine::SceneObject& controls = Engine::SceneObject::Create("Controls");
	parts.Controller = &controls.AddComponent<DEMO_AudioController>();
	parts.Trigger2D = &controls.AddComponent<DEMO_AudioTrigger2D>();
	parts.Trigger2D->m_AudioEnum = DEMO_AudioEvents::Multi_OneShot;
	// Repeated presses leave earlier chimes playing instead of fading them out.
	parts.Trigger2D->m_StopLastSound = false;
	// Stop and pause default to T, the start key, so without None a single press would start, stop
	// and pause the chime in one frame.
	parts.Trigger2D->m_StopKeycode = Engine::KeyCode::None;
	parts.Trigger2D->m_PauseKeycode = Engine::KeyCode::None;

	Engine::SceneObject& emitter = Engine::SceneObject::Create("Emitter");
	parts.Trigger3D = &emitter.AddComponent<DEMO_AudioTrigger3D>();
	parts.Trigger3D->m_AudioEnum = DEMO_AudioEvents::Multi_Loop;
	// m_StopLastSound keeps its default of true here, so pressing Y again fades the running loop
	// out before a new one starts.
	parts.Trigger3D->m_IsLooping = true;
	parts.Trigger3D->m_TimeToFadeInSound = 0.2f;
	parts.Trigger3D->m_StartKeycode = Engine::KeyCode::Y;
	parts.Trigger3D->m_StopKeycode = Engine::KeyCode::U;
	parts.Trigger3D->m_PauseKeycode = Engine::KeyCode::J;
	return parts;
}

void AudioDemoScene::Register() {
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::Audio::Demo
