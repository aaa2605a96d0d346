#pragma once

#include "toolkit/controls/RawTouchControllable.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::Graffiti::Demo {
/// Shows the spray under any finger while it is down and moves it with every finger; the first release hides it.
class GraffitiControls : public Controls::RawTouchControllable {
public:
	explicit GraffitiControls(Engine::Handle<Engine::SceneObject> spray) : m_Spray(spray) {}

protected:
	void OnInputPressed(int inputId, Engine::Vector2 position, float timeStamp) override;
	void OnInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) override;
	void OnInputReleased(int inputId, Engine::Vector2 position, float timeStamp) override;

private:
	/// The spray to the world point under the screen point, keeping its own depth.
	void MoveSpray(Engine::Vector2 position);

	Engine::Handle<Engine::SceneObject> m_Spray;
};
} // namespace Tarvo::Graffiti::Demo
