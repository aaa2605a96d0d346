#pragma once

#include "toolkit/controls/BaseGameController.h"
#include "toolkit/controls/IControllable.h"

#include "foundations/core/Singleton.h"

#include "engine/core/Handle.h"
#include "engine/input/InputDevice.h"
#include "engine/input/ScreenDevice.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIGroup.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Graphic;
} // namespace Engine

namespace Tarvo::Controls {
/// The input hub: polls its sources (the touch source, then the recorded-input playback source) when its owner calls
/// ManualUpdate, and hands every event to the registered receivers in registration order unless an input lock is
/// held. Receivers are not owned: each must be removed before it is destroyed (Controllable does it itself).
class ControlManager : public Core::Singletons::Singleton<ControlManager> {
public:
	/// Centimetres per inch.
	static constexpr float INCH = 2.54f;

	/// Use Instance(); a hub of one's own gets its own sources.
	ControlManager();
	~ControlManager();
	ControlManager(const ControlManager&) = delete;
	ControlManager& operator=(const ControlManager&) = delete;

	/// Creates the two sources; the constructor calls it.
	void Initialize();
	/// Polls every source once; events are dropped, not queued, while locked.
	void ManualUpdate();

	/// Appends c and resets it; a registered c only logs a warning.
	void AddControllable(IControllable& c);
	/// Resets c and removes it; an unknown c only logs a warning.
	void RemoveControllable(IControllable& c);
	/// Resets and removes every receiver, last first, then adds c.
	void SetExclusiveControllable(IControllable& c);
	/// Takes c off the list without resetting it, silently; for receivers being destroyed.
	void Forget(const IControllable& c);
	[[nodiscard]] const std::vector<IControllable*>& Controllables() const { return m_Controllables; }

	/// The first lock resets every receiver and switches off the main UI group's pointer hits; a held name changes
	/// nothing (locks are not counted).
	void AddLock(std::string_view name);
	/// The last release switches the main UI group's pointer hits back on; resets and replays nothing.
	void ReleaseLock(std::string_view name);
	[[nodiscard]] bool Locked() const { return !m_Locks.empty(); }
	/// Resets every receiver, in registration order; nothing while locked.
	void ResetInputs();

	void EnableGyroscope();
	void DisableGyroscope();

	/// The device the touch source reads and the screen the conversions use, the engine's own until set; both
	/// belong to the caller and must outlive their use here (null: no touches, and a screen of unknown density).
	void SetDevice(Engine::InputDevice* device, const Engine::ScreenDevice* screen);
	/// Names the main UI object: the locks switch its canvas group's pointer hits (a group is added when it has none).
	void SetMainUIObject(Engine::SceneObject& mainUIObject);

	void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp);
	void NotifyInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp);
	void NotifyInputHeld(int inputId, Engine::Vector2 position, float timeStamp);
	void NotifyInputReleased(int inputId, Engine::Vector2 position, float timeStamp);
	/// A change of the registrations from inside a handler throws std::logic_error to the caller.
	void NotifyAttitudeChanged(Engine::Quaternion orientation, float timeStamp);

	/// The front-most UI element under the pixel point, as the current event system ray-casts it; null when nothing
	/// is hit or there is no event system.
	[[nodiscard]] static Engine::SceneObject* GetCurrentUIObject(Engine::Vector2 point);
	/// Whether a UI element lies under the pixel point.
	[[nodiscard]] static bool IsPointerOverUIObject(Engine::Vector2 point);
	/// (x / width, y / height) of the screen; 0 on an axis of unknown size.
	[[nodiscard]] static Engine::Vector2 ScreenToViewportPoint(Engine::Vector2 point);
	/// Pixels to centimetres at the screen's dpi (a fallback density, logged once, when it reports none).
	[[nodiscard]] static Engine::Vector2 ScreenToCmPoint(Engine::Vector2 point);
	[[deprecated(
	    "GetScreenPosition is deprecated, use ScreenToViewportPoint instead")]] [[nodiscard]] static Engine::Vector2
	GetScreenPosition(Engine::Vector2 point) {
		return ScreenToViewportPoint(point);
	}
	[[deprecated("GetCmPosition is deprecated, use ScreenToCmPoint instead")]] [[nodiscard]] static Engine::Vector2
	GetCmPosition(Engine::Vector2 point) {
		return ScreenToCmPoint(point);
	}
	/// The dpi of the screen in use, with its fallback.
	[[nodiscard]] static float ScreenDpi();

private:
	[[nodiscard]] bool IsRegistered(const IControllable& c) const;
	[[nodiscard]] const Engine::ScreenDevice& CurrentScreen() const { return m_Screen ? *m_Screen : m_DefaultScreen; }

	std::vector<IControllable*> m_Controllables;
	std::vector<std::unique_ptr<BaseGameController>> m_EnabledControls;
	bool m_Initialized = false;
	void SetMainUIBlocksRaycasts(bool blocksRaycasts) const;

	Engine::Handle<Engine::UIGroup> m_MainUICanvasGroup;
	// Kept between hit tests so a press does not allocate.
	std::vector<Engine::Graphic*> m_UIHits;
	std::set<std::string, std::less<>> m_Locks;
	const Engine::ScreenDevice* m_Screen = nullptr;
	Engine::ScreenDevice m_DefaultScreen;
	// Moves on at every change of the registrations, so the attitude dispatch can refuse one.
	unsigned m_RegistrationVersion = 0;
};
} // namespace Tarvo::Controls
