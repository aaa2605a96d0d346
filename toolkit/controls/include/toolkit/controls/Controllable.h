#pragma once

#include "toolkit/controls/IControllable.h"

#include <string>
#include <vector>

namespace Tarvo::Controls {
/// A receiver that keeps one record per finger and recognises taps, double taps and swipes; subclasses get the raw
/// events and the gestures through the On... operations. It takes itself off the hub when destroyed.
class Controllable : public IControllable {
public:
	/// One finger's record.
	struct TouchInput {
		int Id = 0;
		Engine::Vector2 InitialPosition;
		float InitialTimestamp = 0.0f;
		Engine::Vector2 Position;
		float Timestamp = 0.0f;
		bool InputUsedSwipe = false;
		bool PressOnUI = false;
		bool Free = true;
		// False for a record begun by a held or moved event (its press was lost to a lock): its release is no gesture.
		bool FromPress = false;

		void Initialize(Engine::Vector2 position, float timestamp, bool pressOnUI);
		void Move(Engine::Vector2 position, float timestamp);
		void UseSwipe() { InputUsedSwipe = true; }
		void Release() { Free = true; }
		/// Position in centimetres at the screen's dpi.
		[[nodiscard]] Engine::Vector2 CmPosition() const;
	};

	static constexpr float TAP_MAXPIXELDISTANCE = 10.0f;
	static constexpr float TAP_MAXDELAY = 0.2f;
	static constexpr float DOUBLETAP_MAXPIXELDISTANCE = 30.0f;
	static constexpr float DOUBLETAP_MAXDELAY = 0.5f;

	~Controllable() override;

	/// Registers with the hub.
	void StartControls();
	/// Removes from the hub.
	void StopControls();
	/// distance is the squared minimum travel in square centimetres, time the longest press in seconds.
	void SetSwipeThresholds(float distance, float time, bool swipeOnMove);
	/// One line per finger record, in the order the ids were first seen.
	[[nodiscard]] std::string GetDebugString() const;
	/// "x,y" with one decimal each.
	[[nodiscard]] static std::string Vector2ToShortString(Engine::Vector2 point);

	void ResetInputs() override;
	void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp) final;
	void NotifyInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) final;
	void NotifyInputHeld(int inputId, Engine::Vector2 position, float timeStamp) final;
	void NotifyInputReleased(int inputId, Engine::Vector2 position, float timeStamp) final;
	void NotifyAttitudeChanged(Engine::Quaternion orientation, float timeStamp) final;
	/// Raises the double tap or the tap of a recognised tap; true for a double tap.
	bool NotifyTapInput(int inputId, Engine::Vector2 position, float timeStamp);

protected:
	Controllable() = default;
	Controllable(const Controllable&) = default;
	Controllable& operator=(const Controllable&) = default;

	virtual void OnInputPressed(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void OnInputHeld(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void OnInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) = 0;
	virtual void OnInputReleased(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void OnTapInput(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void OnDoubleTapInput(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	/// direction is release (or move) point minus press point, in pixels.
	virtual void OnSwipeInput(int inputId, Engine::Vector2 direction, float timeStamp) = 0;
	virtual void OnAttitudeChanged(Engine::Quaternion orientation, float timeStamp) = 0;

private:
	[[nodiscard]] TouchInput* FindRecord(int inputId);
	TouchInput& AddRecord(int inputId);
	/// Raises a swipe when the press is young and has travelled far enough; true when it did.
	bool TestSwipe(const TouchInput& record, Engine::Vector2 position, float timeStamp);

	// In the order the ids were first seen; a handful of fingers, so a list beats a map.
	std::vector<TouchInput> m_RecordedInputs;
	Engine::Vector2 m_LastTapInputPos;
	float m_LastTapInputTS = -1.0f;
	float m_SwipeMinCmDistanceSqr = 0.6f;
	float m_SwipeTimeThreshold = 0.25f;
	bool m_SwipeOnMove = false;
};
} // namespace Tarvo::Controls
