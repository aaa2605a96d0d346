#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <vector>

namespace Tarvo::Widgets {
class ButtonEventTrigger;

/// A button drawn as a raised block: while pressed the body (and its elements) sink by the press depth and the shadow
/// goes. Without its body, background or shadow it removes itself when created.
class PerspectiveButton : public Engine::Behaviour {
public:
	PerspectiveButton() = default;
	/// A copy subscribes afresh when it wakes.
	PerspectiveButton(const PerspectiveButton& other);
	PerspectiveButton& operator=(const PerspectiveButton&) = delete;

	// Authored; set before the component wakes.
	Engine::Handle<Engine::RectTransform> m_Body;
	Engine::Handle<Engine::Image> m_Background;
	Engine::Handle<Engine::Image> m_ShadowFill;
	Engine::Handle<Engine::Shadow> m_Shadow;
	Engine::Handle<Engine::RectTransform> m_Outline;
	/// Press depth; 0 takes the shadow's vertical distance.
	float m_Height = 0.0f;
	std::vector<Engine::Handle<Engine::RectTransform>> m_Elements;

	/// Pressed look, at once.
	void Down();
	/// Raised look, at once.
	void Released();
	/// Every element at its start position raised by height.
	void SetStartElementsPos(float height);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Start() override;

private:
	void StretchOutline(float by);
	void SetShadowFillShown(bool shown);

	Engine::Vector2 m_BodyStartPos;
	std::vector<Engine::Vector2> m_ElementsStartPos;
	Engine::Handle<ButtonEventTrigger> m_Trigger;
	Engine::Subscription m_DownSubscription;
	Engine::Subscription m_ReleasedSubscription;
};
} // namespace Tarvo::Widgets
