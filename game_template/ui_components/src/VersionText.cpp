/*
 * Writes the prefix and application version into a label set from outside, which is why the label
 * handle is remapped.
 */
#include "game_template/ui_components/VersionText.h"

#include "engine/app/Application.h"
#include "engine/core/CloneMap.h"

namespace Quennel::UI::WidgetsText {
void VersionText::Start() {
	if (Engine::Text* label = m_Label.Get()) {
		label->SetText(m_Prefix + Engine::Application::Version());
	}
}

void VersionText::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Label);
}
} // namespace Quennel::UI::WidgetsText
