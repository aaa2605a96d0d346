/*
 * Passes input from the polled sources on to the registered receivers. ManualUpdate polls the
 * sources, which feed events back through the Notify methods; these reach the receivers in
 * registration order, or nobody while a lock is held. Receivers are kept as plain pointers, so
 * each must be forgotten before it is destroyed. The static helpers answer UI hit and screen unit
 * questions through the single instance.
 */
#include "toolkit/controls/ControlManager.h"

#include "toolkit/controls/MobileGameController.h"
#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "foundations/core/Debug.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Controls {
using Engine::Vector2;

ControlManager::ControlManager() {
	Initialize();
	// Has to follow Initialize, because the device is handed only to the sources that exist at the
	// time of the call.
	SetDevice(&Engine::Input::Device(), &Engine::Screen::Device());
}

ControlManager::~ControlManager() = default;

void ControlManager::Initialize() {
	m_Controllables.clear();
	m_EnabledControls.clear();
	m_Initialized = true;
	// Sources are polled in this order, so a frame's live touches are dispatched before its
	// replayed events.
	m_EnabledControls.push_back(std::make_unique<MobileGameController>());
	m_EnabledControls.push_back(std::make_unique<RecordedInputPlaybackController>());
}

void ControlManager::ManualUpdate() {
	if (!m_Initialized) {
		return;
	}
	for (std::size_t i = 0; i < m_EnabledControls.size(); ++i) {
		m_EnabledControls[i]->ManualUpdate();
	}
}

bool ControlManager::IsRegistered(const IControllable& c) const {
	return std::find(m_Controllables.begin(), m_Controllables.end(), &c) != m_Controllables.end();
}

// A second registration is refused because it would deliver every event twice. The reset makes a
// new receiver start without leftover fingers.
void ControlManager::AddControllable(IControllable& c) {
	if (IsRegistered(c)) {
		Debug::LogWarning("Adding an already added controller !");
		return;
	}
	m_Controllables.push_back(&c);
	++m_RegistrationVersion;
	c.ResetInputs();
}

void ControlManager::RemoveControllable(IControllable& c) {
	if (!IsRegistered(c)) {
		Debug::LogWarning("Removing an unknown controller !");
		return;
	}
	c.ResetInputs();
	Forget(c);
}

// Unlike RemoveControllable, this calls nothing on the receiver and does not warn about an unknown
// one, so destructors can use it.
void ControlManager::Forget(const IControllable& c) {
	const auto found = std::find(m_Controllables.begin(), m_Controllables.end(), &c);
	if (found != m_Controllables.end()) {
		m_Controllables.erase(found);
		++m_RegistrationVersion;
	}
}

// Reads the back of the list anew on each round, since a receiver's reset may itself change the
// registrations. If c was registered already, it is reset, dropped and added again.
void ControlManager::SetExclusiveControllable(IControllable& c) {
	while (!m_Controllables.empty()) {
		IControllable& last = *m_Controllables.back();
		last.ResetInputs();
		Forget(last);
	}
	AddControllable(c);
}

void ControlManager::AddLock(const std::string_view name) {
	if (m_Locks.empty()) {
		// Has to come before the lock is stored: ResetInputs does nothing once the hub is locked,
		// and receivers would keep fingers whose releases are then dropped.
		ResetInputs();
		SetMainUIBlocksRaycasts(false);
	}
	m_Locks.emplace(name);
}

void ControlManager::ReleaseLock(const std::string_view name) {
	const auto found = m_Locks.find(name);
	if (found == m_Locks.end()) {
		return;
	}
	m_Locks.erase(found);
	// With two locks held, releasing one leaves the main UI's raycast blocking off; only the last
	// release restores it.
	if (m_Locks.empty()) {
		SetMainUIBlocksRaycasts(true);
	}
}

void ControlManager::SetMainUIBlocksRaycasts(const bool blocksRaycasts) const {
	if (Engine::UIGroup* group = m_MainUICanvasGroup.Get()) {
		group->SetBlocksRaycasts(blocksRaycasts);
	}
}

void ControlManager::ResetInputs() {
	if (Locked()) {
		return;
	}
	for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
		m_Controllables[i]->ResetInputs();
	}
}

void ControlManager::EnableGyroscope() {
	for (const std::unique_ptr<BaseGameController>& source : m_EnabledControls) {
		source->EnableGyroscope();
	}
}

void ControlManager::DisableGyroscope() {
	for (const std::unique_ptr<BaseGameController>& source : m_EnabledControls) {
		source->DisableGyroscope();
	}
}

void ControlManager::SetDevice(Engine::InputDevice* device, const Engine::ScreenDevice* screen) {
	m_Screen = screen;
	for (const std::unique_ptr<BaseGameController>& source : m_EnabledControls) {
		source->SetDevice(device);
	}
}

void ControlManager::SetMainUIObject(Engine::SceneObject& mainUIObject) {
	Engine::UIGroup* group = mainUIObject.GetComponent<Engine::UIGroup>();
	m_MainUICanvasGroup = group != nullptr ? group : &mainUIObject.AddComponent<Engine::UIGroup>();
}

// Pressed, held, moved and released walk the live list by index: a receiver added meanwhile gets the same event.
void ControlManager::NotifyInputPressed(const int inputId, const Vector2 position, const float timeStamp) {
	if (Locked()) {
		return;
	}
	for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
		m_Controllables[i]->NotifyInputPressed(inputId, position, timeStamp);
	}
}

void ControlManager::NotifyInputMoved(const int inputId, const Vector2 position, const Vector2 delta,
                                      const float timeStamp) {
	if (Locked()) {
		return;
	}
	for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
		m_Controllables[i]->NotifyInputMoved(inputId, position, delta, timeStamp);
	}
}

void ControlManager::NotifyInputHeld(const int inputId, const Vector2 position, const float timeStamp) {
	if (Locked()) {
		return;
	}
	for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
		m_Controllables[i]->NotifyInputHeld(inputId, position, timeStamp);
	}
}

void ControlManager::NotifyInputReleased(const int inputId, const Vector2 position, const float timeStamp) {
	if (Locked()) {
		return;
	}
	for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
		m_Controllables[i]->NotifyInputReleased(inputId, position, timeStamp);
	}
}

void ControlManager::NotifyAttitudeChanged(const Engine::Quaternion orientation, const float timeStamp) {
	if (Locked()) {
		return;
	}
	// Comparing a change counter instead of the list's size also catches a receiver that removes
	// one entry and adds another. The check follows each call, so the receivers after the
	// offending one do not get the event.
	const unsigned version = m_RegistrationVersion;
	for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
		m_Controllables[i]->NotifyAttitudeChanged(orientation, timeStamp);
		if (m_RegistrationVersion != version) {
			throw std::logic_error("[ControlManager] Receivers changed during an attitude dispatch");
		}
	}
}

// Takes the first raycast hit, or none without a current event system. The hit buffer is shared by
// all queries, so its contents last only until the next one.
Engine::SceneObject* ControlManager::GetCurrentUIObject(const Vector2 point) {
	if (Engine::EventSystem::current() == nullptr) {
		return nullptr;
	}
	std::vector<Engine::Graphic*>& hits = Instance().m_UIHits;
	Engine::EventSystem::RaycastAll(point, hits);
	return hits.empty() ? nullptr : &hits.front()->sceneObject();
}

bool ControlManager::IsPointerOverUIObject(const Vector2 point) {
	return GetCurrentUIObject(point) != nullptr;
}

// Scales pixels to fractions of the screen: x 540 on a width of 1080 gives 0.5. An axis of size
// zero gives 0 instead of a division by zero.
Vector2 ControlManager::ScreenToViewportPoint(const Vector2 point) {
	const Engine::ScreenDevice& screen = Instance().CurrentScreen();
	const float width = static_cast<float>(screen.width());
	const float height = static_cast<float>(screen.height());
	return Vector2(width > 0.0f ? point.x / width : 0.0f, height > 0.0f ? point.y / height : 0.0f);
}

float ControlManager::ScreenDpi() {
	return Instance().CurrentScreen().dpi();
}

// Pixels divided by dots per inch are inches: 320 pixels at 160 dpi make 2, which INCH then scales
// to centimetres.
Vector2 ControlManager::ScreenToCmPoint(const Vector2 point) {
	const float dpi = ScreenDpi();
	return Vector2(point.x / dpi * INCH, point.y / dpi * INCH);
}
} // namespace Tarvo::Controls
