#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// Destroys its object a fixed time after being asked to: what the train throws off the track cleans itself up.
class ObjectKillerBehaviour : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, ObjectKillerBehaviour& component);

	/// The object is destroyed m_DelayToKill seconds (scaled) from now; asking again changes nothing.
	void Kill();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	float m_DelayToKill = 5.0f;

private:
	Engine::Routine KillRoutine();

	bool m_Killing = false;
};
} // namespace Mirrowick::Brenk
