#pragma once

#include "devtools/graffiti_demo/GraffitiControls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Button;
}

namespace Tarvo::Graffiti::Demo {
/// A spray that follows the finger over a drawing texture, coloured by a panel of colour buttons; it pumps the input
/// hub every frame.
class GraffitiDemo : public Engine::Behaviour {
public:
	GraffitiDemo() = default;
	GraffitiDemo(const GraffitiDemo& other);
	GraffitiDemo& operator=(const GraffitiDemo&) = delete;

	/// Clears the drawing texture to transparent black.
	void ClearTexture();
	void SetSprayColor(const Engine::Color& color);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> m_Spray;
	std::shared_ptr<Engine::RenderTexture> m_GraffitiTexture;
	Engine::Handle<Engine::Transform> m_ColorPanel;

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	// Leaves the hub when the sample goes: the hub outlives the scene.
	std::unique_ptr<GraffitiControls> m_Controls;
	std::vector<std::pair<Engine::Handle<Engine::Button>, std::uint64_t>> m_ColourListeners;
};
} // namespace Tarvo::Graffiti::Demo
