/*
 * Marks each press, move and release with a short-lived copy of a template sprite. Control events
 * call the Add methods, which share AddFeedback for placing the copy and starting its fade, then
 * tint or shrink it. Update pumps the hub that feeds those events. Awake attaches the listeners
 * and OnDestroy detaches those on the button and the dragged element, while the control events are
 * held as subscriptions that go with the component.
 */
#include "devtools/controls_demo/InputRecorderDemo.h"

#include "toolkit/controls/ControlManager.h"

#include "foundations/engine_extensions/UIExtensions.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"

namespace Tarvo::Controls::Demo {
namespace {
const Engine::Color PRESS_COLOUR{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color RELEASE_COLOUR{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float FADE_SECONDS = 1.0f;
constexpr float MOVE_SCALE = 0.2f;

void SetColour(Engine::SceneObject& copy, const Engine::Color& colour) {
	if (Engine::SpriteRenderer* const sprite = copy.GetComponent<Engine::SpriteRenderer>()) {
		sprite->SetColor(colour);
	}
}
} // namespace

// Only the references are copied. Controls, subscriptions, the listener id and the drag start
// position belong to one instance, and the clone's own Awake sets them up.
InputRecorderDemo::InputRecorderDemo(const InputRecorderDemo& other)
    : Behaviour(other), m_PressFeedbackTemplate(other.m_PressFeedbackTemplate), m_ButtonTest(other.m_ButtonTest),
      m_DragElement(other.m_DragElement) {}

void InputRecorderDemo::Awake() {
	m_Controls = std::make_unique<SimpleGameControls>();
	m_Controls->StartControls();
	// These events are static members and so outlive the sample. The lambdas capture this, which
	// is why the subscriptions are kept: losing them with the component stops calls into a
	// destroyed object.
	m_ControlEvents.push_back(
	    SimpleGameControls::OnPress.Subscribe([this](const Engine::Vector2 at) { AddPressFeedback(at); }));
	m_ControlEvents.push_back(SimpleGameControls::OnMove.Subscribe(
	    [this](const Engine::Vector2 at, const Engine::Vector2 delta) { AddMoveFeedback(at, delta); }));
	m_ControlEvents.push_back(
	    SimpleGameControls::OnRelease.Subscribe([this](const Engine::Vector2 at) { AddReleaseFeedback(at); }));
	if (Engine::Button* const button = m_ButtonTest.Get()) {
		m_ButtonListener = button->onClick.AddListener([this] { OnButtonClick(); });
	}
	if (Engine::RectTransform* const element = m_DragElement.Get()) {
		// An EventTrigger already on the element is reused, so listeners set up by others stay in
		// place.
		Engine::EventTrigger* trigger = element->sceneObject().GetComponent<Engine::EventTrigger>();
		if (trigger == nullptr) {
			trigger = &element->sceneObject().AddComponent<Engine::EventTrigger>();
		}
		EngineExtensions::UIExtensions::AddListener(
		    *trigger, Engine::EventTriggerType::Drag,
		    [this](Engine::PointerEventData& pointer) { DragElement(pointer); });
		EngineExtensions::UIExtensions::AddListener(*trigger, Engine::EventTriggerType::EndDrag,
		                                            [this](Engine::PointerEventData& pointer) { EndDrag(pointer); });
		// This is the place EndDrag returns to, so it is read once here, before a drag can move
		// the element.
		m_DragInitialPosition = element->position();
	}
}

void InputRecorderDemo::OnDestroy() {
	if (Engine::Button* const button = m_ButtonTest.Get()) {
		button->onClick.RemoveListener(m_ButtonListener);
	}
	if (Engine::RectTransform* const element = m_DragElement.Get()) {
		if (Engine::EventTrigger* const trigger = element->sceneObject().GetComponent<Engine::EventTrigger>()) {
			// The button and the element live on the canvas and can outlast this object, so the
			// lambdas that capture it must go. This clears every listener of the given type on the
			// trigger, including any that other code added.
			EngineExtensions::UIExtensions::RemoveAllListeners(*trigger, Engine::EventTriggerType::Drag);
			EngineExtensions::UIExtensions::RemoveAllListeners(*trigger, Engine::EventTriggerType::EndDrag);
		}
	}
}

void InputRecorderDemo::Update() {
	ControlManager::Instance().ManualUpdate();
}

Engine::SceneObject* InputRecorderDemo::AddFeedback(const Engine::Vector2 screenPosition) {
	const Engine::SceneObject* const feedbackTemplate = m_PressFeedbackTemplate.Get();
	const Engine::Camera* const camera = Engine::Camera::main();
	// With no template or no camera there is nothing to place; the callers test for null and skip
	// the mark.
	if (feedbackTemplate == nullptr || camera == nullptr) {
		return nullptr;
	}
	Engine::Vector3 at = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
	// The conversion may give the point a depth of its own, so z is flattened to keep every mark
	// on one plane.
	at.z = 0.0f;
	Engine::SceneObject& copy = Engine::Object::Instantiate(*feedbackTemplate);
	copy.transform().SetPositionAndRotation(at, Engine::Quaternion::identity);
	// The copy inherits the template's inactive state and is switched on only once it is in
	// position.
	copy.SetActive(true);
	// The routine runs on this component and changes only alpha, so a caller can still set the
	// copy's colour after the fade has started.
	StartRoutine(FadeOut(&copy));
	return &copy;
}

void InputRecorderDemo::AddPressFeedback(const Engine::Vector2 position) {
	if (Engine::SceneObject* const copy = AddFeedback(position)) {
		SetColour(*copy, PRESS_COLOUR);
	}
}

void InputRecorderDemo::AddMoveFeedback(const Engine::Vector2 position, Engine::Vector2 /*delta*/) {
	if (Engine::SceneObject* const copy = AddFeedback(position)) {
		// The template is known to exist here because AddFeedback returned a copy. The scale is
		// taken from the template, so 40 becomes 8; the colour stays the template's.
		copy->transform().SetLocalScale(m_PressFeedbackTemplate.Get()->transform().localScale() * MOVE_SCALE);
	}
}

void InputRecorderDemo::AddReleaseFeedback(const Engine::Vector2 position) {
	if (Engine::SceneObject* const copy = AddFeedback(position)) {
		SetColour(*copy, RELEASE_COLOUR);
	}
}

// The handle is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary would dangle after the first wait.
Engine::Routine InputRecorderDemo::FadeOut(const Engine::Handle<Engine::SceneObject> copy) {
	float remaining = FADE_SECONDS;
	while (remaining >= 0.0f) {
		remaining -= Engine::Time::DeltaTime();
		// The handle is looked up anew on every pass, since the copy may have been destroyed while
		// the routine was waiting; in that case the fade simply ends.
		Engine::SceneObject* const live = copy.Get();
		if (live == nullptr) {
			co_return;
		}
		if (Engine::SpriteRenderer* const sprite = live->GetComponent<Engine::SpriteRenderer>()) {
			Engine::Color colour = sprite->color();
			colour.a = remaining / FADE_SECONDS;
			sprite->SetColor(colour);
		}
		co_await Engine::Wait::NextFrame();
	}
	if (Engine::SceneObject* const live = copy.Get()) {
		Engine::Object::Destroy(live);
	}
}

void InputRecorderDemo::DragElement(Engine::PointerEventData& pointer) {
	if (Engine::RectTransform* const element = m_DragElement.Get()) {
		// The pointer's position is used unconverted with z at 0, so a pointer at (30, 40) puts
		// the element at (30, 40, 0).
		element->SetPosition({pointer.position.x, pointer.position.y, 0.0f});
	}
}

void InputRecorderDemo::EndDrag(Engine::PointerEventData& /*pointer*/) {
	if (Engine::RectTransform* const element = m_DragElement.Get()) {
		element->SetPosition(m_DragInitialPosition);
	}
}

void InputRecorderDemo::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_PressFeedbackTemplate);
	map.Remap(m_ButtonTest);
	map.Remap(m_DragElement);
}
} // namespace Tarvo::Controls::Demo
