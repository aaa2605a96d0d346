/*
 * Builds the two sample scenes in code: camera and canvas first, then an inactive object whose
 * component gets its references before it is activated, then the UI wiring. The returned structs
 * hold plain pointers to the built parts, so that a caller can drive the UI directly. Register
 * wraps the same builders as named scenes.
 */
#include "devtools/controls_demo/ControlsDemoScenes.h"

#include "devtools/controls_demo/ControlLibDemo.h"
#include "devtools/controls_demo/InputRecorderDemo.h"

#include "devtools/sample_ui/SampleUi.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <string>

namespace Tarvo::Controls::Demo {
using namespace Samples::SampleUi;

ControlsDemoScenes::ControlLibParts ControlsDemoScenes::BuildControlLib() {
	MakePixelCamera();
	Engine::Transform& canvas = MakeCanvas().transform();
	ControlLibParts parts;
	Engine::SceneObject& object = Engine::SceneObject::Create("ControlLibDemo");
	// The object stays inactive until the text handles are set, so the component does not wake up
	// half wired. Activating it also has to come before the sliders are set below, since their
	// callbacks need the controls that Awake creates.
	object.SetActive(false);
	ControlLibDemo& demo = object.AddComponent<ControlLibDemo>();
	demo.m_DistanceText = &Label(canvas, "DistanceText", At(0.0f, 250.0f, 360.0f, 30.0f), "", 22.0f);
	demo.m_TimeText = &Label(canvas, "TimeText", At(0.0f, 170.0f, 360.0f, 30.0f), "", 22.0f);
	demo.m_DebugText = &Label(canvas, "DebugText", At(0.0f, -190.0f, 360.0f, 200.0f), "", 18.0f);
	object.SetActive(true);
	parts.Demo = &demo;

	parts.ControlsStarted = &MakeToggle(canvas, "Controls on", At(-60.0f, 310.0f, 220.0f, 30.0f));
	// The toggle gets its starting state before the listener is attached, so setting it does not
	// call the demo. The other toggles follow the same order.
	parts.ControlsStarted->SetIsOn(false);
	// The capture refers to the component itself and not to the local name, so it stays valid
	// after this function returns, for as long as the component lives.
	parts.ControlsStarted->onValueChanged.AddListener([&demo](bool on) { demo.OnControlStartedToggleChanged(on); });
	parts.Distance = &MakeSlider(canvas, "Distance", At(0.0f, 220.0f, 300.0f, 16.0f), 0.1f, 3.0f);
	parts.Distance->onValueChanged.AddListener([&demo](float cm) { demo.OnSwipeCmDistanceChanged(cm); });
	parts.Time = &MakeSlider(canvas, "Time", At(0.0f, 140.0f, 300.0f, 16.0f), 0.05f, 1.0f);
	parts.Time->onValueChanged.AddListener([&demo](float seconds) { demo.OnSwipeTimeChanged(seconds); });
	parts.SwipeOnMove = &MakeToggle(canvas, "Swipe on move", At(-60.0f, 90.0f, 220.0f, 30.0f));
	parts.SwipeOnMove->SetIsOn(false);
	parts.SwipeOnMove->onValueChanged.AddListener([&demo](bool on) { demo.OnSwipeOnMoveToggleChanged(on); });
	parts.LockA = &MakeToggle(canvas, "Lock A", At(-100.0f, 40.0f, 140.0f, 30.0f));
	parts.LockA->SetIsOn(false);
	parts.LockA->onValueChanged.AddListener([&demo](bool on) { demo.SetLockA(on); });
	parts.LockB = &MakeToggle(canvas, "Lock B", At(80.0f, 40.0f, 140.0f, 30.0f));
	parts.LockB->SetIsOn(false);
	parts.LockB->onValueChanged.AddListener([&demo](bool on) { demo.SetLockB(on); });
	// The sliders are set last, after their listeners are attached, so that the callbacks fill the
	// empty labels and hand over the thresholds. The root undoes the squaring: the default 0.6
	// puts the slider at about 0.775, the label reads "0.77cm" and the callback squares it back to
	// about 0.6.
	parts.Distance->SetValue(std::sqrt(demo.m_SwipeMinCmDistanceSqr));
	parts.Time->SetValue(demo.m_SwipeTimeThreshold);
	return parts;
}

ControlsDemoScenes::InputRecorderParts ControlsDemoScenes::BuildInputRecorder() {
	MakePixelCamera();
	Engine::Transform& canvas = MakeCanvas().transform();
	InputRecorderParts parts;
	Engine::SceneObject& feedback = Engine::SceneObject::Create("PressFeedback");
	// The template stays inactive for good; only its copies are activated, so it is never seen as
	// a touch itself. Its scale of 40 also sets the size of the move marks, which are drawn at a
	// fifth of it, 8.
	feedback.SetActive(false);
	feedback.AddComponent<Engine::SpriteRenderer>().SetSprite(WhiteSquare());
	feedback.transform().SetLocalScale({40.0f, 40.0f, 1.0f});
	parts.Template = &feedback;

	Engine::SceneObject& object = Engine::SceneObject::Create("InputRecorderDemo");
	object.SetActive(false);
	InputRecorderDemo& demo = object.AddComponent<InputRecorderDemo>();
	demo.m_PressFeedbackTemplate = &feedback;
	demo.m_ButtonTest = &MakeButton(canvas, "Test button", At(0.0f, -250.0f, 180.0f, 50.0f));
	Engine::Image& element = Box(canvas, "Drag me", At(0.0f, 200.0f, 120.0f, 120.0f), PANEL);
	// The caption is a child of the box, so it moves along when the box is dragged.
	Label(element.transform(), "Caption", Filling(), "Drag me", 20.0f);
	demo.m_DragElement = &Engine::RectTransform::Of(element);
	object.SetActive(true);
	parts.Demo = &demo;
	return parts;
}

void ControlsDemoScenes::Register() {
	// The parts are dropped here because a loaded scene runs on its own; a caller that needs them
	// uses the builder directly.
	Engine::SceneManager::RegisterScene(std::string(CONTROL_LIB), [] { static_cast<void>(BuildControlLib()); });
	Engine::SceneManager::RegisterScene(std::string(INPUT_RECORDER), [] { static_cast<void>(BuildInputRecorder()); });
}
} // namespace Tarvo::Controls::Demo
