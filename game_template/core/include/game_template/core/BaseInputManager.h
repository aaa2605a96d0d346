#pragma once

#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/IControllable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quennel::GameTemplate {
/// Base of a game's input component (T): a receiver of no input of its own, registered with the control hub when
/// created, that pumps the hub once per frame. Beside a game manager's own pump every touch of a frame arrives twice.
template <typename T> class BaseInputManager : public Engine::Behaviour, public Tarvo::Controls::IControllable {
public:
	/// The last one created; null once it is destroyed.
	[[nodiscard]] static T* Instance() { return instance.Get(); }

	void ResetInputs() override {}
	void NotifyInputPressed(int, Engine::Vector2, float) override {}
	void NotifyInputMoved(int, Engine::Vector2, Engine::Vector2, float) override {}
	void NotifyInputHeld(int, Engine::Vector2, float) override {}
	void NotifyInputReleased(int, Engine::Vector2, float) override {}
	void NotifyAttitudeChanged(Engine::Quaternion, float) override {}

protected:
	BaseInputManager() = default;
	BaseInputManager(const BaseInputManager& other) : Behaviour(other) {}

	void Awake() override {
		instance = Engine::Handle<T>(static_cast<T*>(this));
		Tarvo::Controls::ControlManager::Instance().AddControllable(*this);
	}
	void Update() override { Tarvo::Controls::ControlManager::Instance().ManualUpdate(); }
	// The hub holds receivers by address: a destroyed one must not stay registered.
	void OnDestroy() override { Tarvo::Controls::ControlManager::Instance().Forget(*this); }

private:
	static inline Engine::Handle<T> instance;
};
} // namespace Quennel::GameTemplate
