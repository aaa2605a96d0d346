#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <optional>

namespace Tarvo::Widgets {
/// One authored shake.
struct ShakeParameters {
	float Strength = 50.0f;
	/// Seconds.
	float Duration = 0.5f;
	Engine::AnimationCurve StrengthCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
	bool AdditiveShake = false;
};

/// Shakes a camera through its projection (a lens shift, so its transform never moves) or any other object through
/// its local position. Running shakes add up frame by frame; when the last ends the object is back at rest.
class Shaker : public Engine::Behaviour {
public:
	/// Offset units to projection shift.
	static constexpr float CAMERA_TRANSLATION_DAMPING_FACTOR = 0.0002f;

	float m_Strength = 50.0f;
	float m_Duration = 0.5f;
	bool m_AdditiveShakes = false;
	Engine::AnimationCurve m_StrengthCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
	bool m_UseProjectionMatrix = true;

	/// Starts a shake at once (its first offset applies late in this frame); absent arguments take the defaults. A
	/// shake that is not additive first stops the running ones and resets.
	void Shake(std::optional<float> duration = std::nullopt, std::optional<float> strength = std::nullopt,
	           const Engine::AnimationCurve* strengthCurve = nullptr,
	           std::optional<bool> additiveShakes = std::nullopt);
	void Shake(const ShakeParameters& parameters);
	void SimpleShake() { Shake(); }
	/// Back to rest at once: the camera's computed projection, or the local position without the last offset.
	void ResetPosition();
	/// Sets (not adds) the projection's horizontal and vertical shift so the image moves by x and y.
	static void OffsetCameraObliqueness(Engine::Camera& camera, float xOffset, float yOffset);

	[[nodiscard]] int ShakesInProgress() const { return m_ShakesInProgress; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void LateUpdate() override;

private:
	Engine::Routine ShakeRoutine(float duration, float strength, Engine::AnimationCurve curve);
	[[nodiscard]] bool UsesProjection() const;

	Engine::Handle<Engine::Camera> m_Camera;
	Engine::Vector3 m_CurrentShakeTranslation;
	Engine::Vector3 m_PreviousShakeTranslation;
	int m_ShakesInProgress = 0;
};
} // namespace Tarvo::Widgets
