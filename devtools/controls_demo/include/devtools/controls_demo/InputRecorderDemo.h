#pragma once

#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace Tarvo::Controls::Demo {
/// Shows every press (green), move (small) and release (red) of a one-finger control as a sprite fading over a
/// second, with a draggable element that snaps back and a button, so live or replayed touches can be seen.
class InputRecorderDemo : public Engine::Behaviour {
public:
	InputRecorderDemo() = default;
	InputRecorderDemo(const InputRecorderDemo& other);
	InputRecorderDemo& operator=(const InputRecorderDemo&) = delete;

	void AddPressFeedback(Engine::Vector2 position);
	void AddMoveFeedback(Engine::Vector2 position, Engine::Vector2 delta);
	void AddReleaseFeedback(Engine::Vector2 position);
	/// The test button's handler: a click to see, nothing more.
	void OnButtonClick() {}
	void DragElement(Engine::PointerEventData& pointer);
	void EndDrag(Engine::PointerEventData& pointer);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> m_PressFeedbackTemplate;
	Engine::Handle<Engine::Button> m_ButtonTest;
	Engine::Handle<Engine::RectTransform> m_DragElement;

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	/// A copy of the template at the screen point on the plane z = 0.
	Engine::SceneObject* AddFeedback(Engine::Vector2 screenPosition);
	static Engine::Routine FadeOut(Engine::Handle<Engine::SceneObject> copy);

	Engine::Vector3 m_DragInitialPosition;
	std::unique_ptr<SimpleGameControls> m_Controls;
	std::vector<Engine::Subscription> m_ControlEvents;
	Engine::UIEvent<>::ListenerId m_ButtonListener = 0;
};
} // namespace Tarvo::Controls::Demo
