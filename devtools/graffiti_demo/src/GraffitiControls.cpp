/*
 * Turns touch events into the position and visibility of one spray object. Finger ids are ignored,
 * so all fingers share the spray: a press shows and moves it, a move only moves it, and a release
 * hides it.
 */
#include "devtools/graffiti_demo/GraffitiControls.h"

#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Tarvo::Graffiti::Demo {
void GraffitiControls::MoveSpray(const Engine::Vector2 position) {
	Engine::SceneObject* const spray = m_Spray.Get();
	const Engine::Camera* const camera = Engine::Camera::main();
	if (spray == nullptr || camera == nullptr) {
		return;
	}
	// The depth given here does not matter for the result, because z is replaced by the spray's
	// own.
	const Engine::Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0.0f});
	spray->transform().SetPosition(EngineExtensions::VectorExtensions::SetZ(world, spray->transform().position().z));
}

void GraffitiControls::OnInputPressed(int /*inputId*/, const Engine::Vector2 position, float /*timeStamp*/) {
	// Showing does not depend on the camera: without a main camera the spray appears where it last
	// was.
	if (Engine::SceneObject* const spray = m_Spray.Get()) {
		spray->SetActive(true);
	}
	MoveSpray(position);
}

void GraffitiControls::OnInputMoved(int /*inputId*/, const Engine::Vector2 position, Engine::Vector2 /*delta*/,
                                    float /*timeStamp*/) {
	MoveSpray(position);
}

void GraffitiControls::OnInputReleased(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) {
	if (Engine::SceneObject* const spray = m_Spray.Get()) {
		spray->SetActive(false);
	}
}
} // namespace Tarvo::Graffiti::Demo
