#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Mirrowick::Brenk {
/// The tutorial hand: appears where the finger presses, follows it, fades out on release. Follows the finger from its
/// first frame on, in every state.
class UI_TutoHand : public Engine::Behaviour {
public:
	/// Authored "SETTINGS": the durations (seconds), "m_ApparitionColor" / "m_DisparitionColor" ([r, g, b, a]),
	/// "m_FollowYPos", "m_LockYPos", "m_LockYPosValue".
	static void FromJson(const Engine::Json& json, UI_TutoHand& hand);

	/// Shown at the screen point, fading in; a pending hide is cancelled.
	void Appear(Engine::Vector2 position);
	/// x follows the finger; y follows it, stays at m_LockYPosValue or stays where it is.
	void Move(Engine::Vector2 position, Engine::Vector2 delta);
	/// Fades out, then disables the image after m_DisparitionDuration unless a press comes first.
	void Disappear(Engine::Vector2 position);
	void Enable();
	void Disable();

	// SETTINGS
	float m_ApparitionDuration = 0.2f;
	float m_DisparitionDuration = 0.2f;
	Engine::Color m_ApparitionColor{1.0f, 1.0f, 1.0f, 1.0f};
	Engine::Color m_DisparitionColor{1.0f, 1.0f, 1.0f, 0.0f};
	bool m_FollowYPos = true;
	bool m_LockYPos = false;
	float m_LockYPosValue = 0.0f;
	// REFERENCES
	Engine::Handle<Engine::Image> m_HandImage;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;

private:
	void FadeTo(const Engine::Color& color, float duration) const;

	std::vector<Engine::ComponentSubscription> m_Subscriptions;
};
} // namespace Mirrowick::Brenk
