#pragma once

#include "toolkit/controls/Controllable.h"

#include "engine/core/Event.h"

namespace Tarvo::Controls {
/// A one-finger receiver: tracks the first finger pressed off UI until it lifts, and republishes its events as
/// class-wide events. Other fingers are ignored; a lifted finger's successor is not adopted.
class SimpleGameControls : public Controllable {
public:
	static inline Engine::Event<SimpleGameControls, Engine::Vector2> OnPress;
	static inline Engine::Event<SimpleGameControls, Engine::Vector2, Engine::Vector2> OnMove;
	static inline Engine::Event<SimpleGameControls, Engine::Vector2> OnHeld;
	static inline Engine::Event<SimpleGameControls, Engine::Vector2> OnRelease;
	static inline Engine::Event<SimpleGameControls, Engine::Vector2> OnSwipe;
	static inline Engine::Event<SimpleGameControls, Engine::Vector2> OnTap;
	static inline Engine::Event<SimpleGameControls, Engine::Vector2> OnDoubleTap;
	static inline Engine::Event<SimpleGameControls, Engine::Quaternion> OnGyro;
	static inline Engine::Event<SimpleGameControls> OnReset;

	SimpleGameControls() = default;

	/// Forgets every finger and raises OnReset.
	void ResetInputs() override;

protected:
	void OnInputPressed(int inputId, Engine::Vector2 position, float timeStamp) override;
	void OnInputHeld(int inputId, Engine::Vector2 position, float timeStamp) override;
	void OnInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) override;
	void OnInputReleased(int inputId, Engine::Vector2 position, float timeStamp) override;
	void OnTapInput(int inputId, Engine::Vector2 position, float timeStamp) override;
	void OnDoubleTapInput(int inputId, Engine::Vector2 position, float timeStamp) override;
	void OnSwipeInput(int inputId, Engine::Vector2 direction, float timeStamp) override;
	void OnAttitudeChanged(Engine::Quaternion orientation, float timeStamp) override;

private:
	int m_InputID = -1;
};
} // namespace Tarvo::Controls
