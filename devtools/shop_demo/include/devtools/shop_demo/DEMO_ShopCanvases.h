#pragma once

#include "meta_packages/template_core/BaseCanvas.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <optional>

namespace Tarvo::Shop::Core {
/// A plain canvas of the sample.
class DEMO_ShopBaseCanvas : public Templates::Core::BaseCanvas {};
} // namespace Tarvo::Shop::Core

namespace Tarvo::Shop::Demo {
/// The menu: its shop button opens the shop, bound when the canvas is created.
class DEMO_ShopCanvasMenu final : public Templates::Core::BaseCanvas {
public:
	Engine::Handle<Engine::Button> m_ShopButton;

	void OpenShop();
	void Play();

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	std::optional<Engine::UIEvent<>::ListenerId> m_ShopClick;
};

class DEMO_ShopCanvasInGame final : public Templates::Core::BaseCanvas {
public:
	void BackToMenu();
};
} // namespace Tarvo::Shop::Demo
