/*
 * Writes "V " and the application's version into the Text on its own object, looked up in Awake
 * and filled in Start.
 */
#include "toolkit/widgets/VersionText.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace Tarvo::Widgets {
void VersionText::Awake() {
	m_Label = GetComponent<Engine::Text>();
}

void VersionText::Start() {
	Engine::Text* label = m_Label.Get();
	if (label == nullptr) {
		Debug::LogError("[VersionText] No label on " + sceneObject().name());
		return;
	}
	label->SetText("V " + Engine::Application::Version());
}
} // namespace Tarvo::Widgets
