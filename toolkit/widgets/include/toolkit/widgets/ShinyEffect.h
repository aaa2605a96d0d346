#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

#include <string>

namespace Tarvo::Widgets {
/// A shine image that sweeps across its UI element again and again; the element's mask clips it. Needs a
/// RectTransform on its object.
class ShinyEffect : public Engine::Behaviour {
public:
	/// A sweep passed its end trigger.
	Engine::Event<ShinyEffect> OnFinished;

	/// Seconds of one sweep.
	float m_Duration = 1.0f;
	Engine::AnimationCurve m_Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	/// Seconds before each sweep.
	float m_Delay = 0.0f;
	/// Sprite resource name of the shine.
	std::string m_ShinySprite;
	Engine::Color m_SpriteColor = Engine::Color::white;
	float m_SpriteAlpha = 1.0f;
	/// Degrees about the screen normal.
	float m_SpriteRotation = 0.0f;
	/// Fraction of a sweep after which OnFinished is raised.
	float m_EndEventTrigger = 1.0f;

	/// Builds the "Effect" child, or takes the one an earlier enabling built, and sizes it to the element.
	void CreateEffect();
	/// Starts a sweep from the left edge; each completed sweep starts the next.
	void UpdateShiny();
	/// The sweep tweens' id: the object's name and its instance id.
	[[nodiscard]] std::string GetID() const;
	[[nodiscard]] Engine::SceneObject* EffectObject() const { return m_EffectObject.Get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Routine EndEventRoutine();

	Engine::Handle<Engine::SceneObject> m_EffectObject;
	float m_SpanX = 0.0f;
	bool m_HasTriggered = false;
	Engine::RoutineHandle m_Routine;
};
} // namespace Tarvo::Widgets
