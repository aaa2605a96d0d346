/*
 * Makes its object pressable on waking and opens the address held at the moment of the press, so a
 * later SetLink takes effect without binding again.
 */
#include "mobile_services/consent_flow/GDPRLink.h"

#include "engine/app/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvo::MobileToolkit {
void GDPRLink::Awake() {
	// The listener holds a handle instead of a bare pointer, so a click after this component is
	// gone does nothing.
	sceneObject().AddComponent<Engine::Button>().onClick.AddListener([self = Engine::Handle<GDPRLink>(this)] {
		if (const GDPRLink* link = self.Get()) {
			link->GoToLink();
		}
	});
}

void GDPRLink::SetLink(const std::string_view link) {
	m_Link = link;
	if (Engine::Text* label = sceneObject().GetComponent<Engine::Text>()) {
		label->SetText(link);
	}
}

void GDPRLink::GoToLink() const {
	Engine::Application::OpenURL(m_Link);
}
} // namespace Tarvo::MobileToolkit
