#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// A switch meant for remote configuration: the object keeps its authored activity unless ActiveObject is called.
class RemoteConfigSetActive : public Engine::Behaviour {
public:
	/// Authored: "m_Object", a path below this object.
	static void FromJson(const Engine::Json& json, RemoteConfigSetActive& remote);

	void ActiveObject(bool active);

	Engine::Handle<Engine::SceneObject> m_Object;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Waits for the remote settings when they are not initialized yet; no remote value is read.
	void Start() override;

private:
	Engine::ComponentSubscription m_InitializeSubscription;
};
} // namespace Mirrowick::Brenk
