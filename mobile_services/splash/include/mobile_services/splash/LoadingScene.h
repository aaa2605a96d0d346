#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Tarvo::MobileToolkit {
/// The splash screen's progress bar: shows the toolkit manager's loading progress every frame.
class LoadingScene : public Engine::Behaviour {
public:
	// Authored: a filled image.
	Engine::Handle<Engine::Image> m_LoadingBar;

protected:
	void Update() override;
};
} // namespace Tarvo::MobileToolkit
