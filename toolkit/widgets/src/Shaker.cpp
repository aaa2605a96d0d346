/*
 * Shakes an object, or a camera's projection, by a random offset that is renewed each frame.
 * Running ShakeRoutine coroutines add their offsets to one shared sum, and LateUpdate applies that
 * sum and clears it for the next frame. A count of running shakes tells the last one to restore
 * the resting state. A shake that is not additive first cancels those in progress.
 */
#include "toolkit/widgets/Shaker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/random/SharedRandom.h"

#include <cmath>

namespace Tarvo::Widgets {
void Shaker::Shake(const std::optional<float> duration, const std::optional<float> strength,
                   const Engine::AnimationCurve* strengthCurve, const std::optional<bool> additiveShakes) {
	const bool additive = additiveShakes.value_or(m_AdditiveShakes);
	if (!additive && m_ShakesInProgress > 0) {
		// Stopped routines do not reach their own decrement, so the count is cleared by hand.
		m_ShakesInProgress = 0;
		StopAllRoutines();
		ResetPosition();
	}
	StartRoutine(ShakeRoutine(duration.value_or(m_Duration), strength.value_or(m_Strength),
	                          strengthCurve != nullptr ? *strengthCurve : m_StrengthCurve));
}

void Shaker::Shake(const ShakeParameters& parameters) {
	Shake(parameters.Duration, parameters.Strength, &parameters.StrengthCurve, parameters.AdditiveShake);
}

// The curve is taken by value because the coroutine outlives the call, while the pointer given to
// Shake may not stay valid.
Engine::Routine Shaker::ShakeRoutine(const float duration, const float strength, const Engine::AnimationCurve curve) {
	++m_ShakesInProgress;
	float clock = 0.0f;
	// A duration of 0 or less skips the loop, which also avoids dividing by zero.
	while (clock < duration) {
		const float r1 = Engine::SharedRandom::Value();
		const float r2 = Engine::SharedRandom::Value();
		// Each draw is centred on zero: with strength 2 and a curve value of 1, either axis moves
		// by at most 1.
		m_CurrentShakeTranslation +=
		    Engine::Vector3(r1 - 0.5f, r2 - 0.5f, 0.0f) * strength * curve.Evaluate(clock / duration);
		clock += Engine::Time::DeltaTime();
		co_await nullptr;
	}
	--m_ShakesInProgress;
	if (m_ShakesInProgress == 0) {
		ResetPosition();
	}
}

void Shaker::LateUpdate() {
	if (m_CurrentShakeTranslation == Engine::Vector3::zero) {
		return;
	}
	if (UsesProjection()) {
		OffsetCameraObliqueness(*m_Camera.Get(), m_CurrentShakeTranslation.x * CAMERA_TRANSLATION_DAMPING_FACTOR,
		                        m_CurrentShakeTranslation.y * CAMERA_TRANSLATION_DAMPING_FACTOR);
	} else {
		// Taking off the previous offset keeps movement made by other code. At rest position 10
		// with an old offset of 0.3 and a new one of -0.2, x goes from 10.3 to 9.8.
		transform().SetLocalPosition(transform().localPosition() + m_CurrentShakeTranslation -
		                             m_PreviousShakeTranslation);
	}
	m_PreviousShakeTranslation = m_CurrentShakeTranslation;
	m_CurrentShakeTranslation = Engine::Vector3::zero;
}

void Shaker::ResetPosition() {
	if (UsesProjection()) {
		m_Camera.Get()->ResetProjectionMatrix();
	} else {
		transform().SetLocalPosition(transform().localPosition() - m_PreviousShakeTranslation);
	}
	m_CurrentShakeTranslation = Engine::Vector3::zero;
	m_PreviousShakeTranslation = Engine::Vector3::zero;
}

void Shaker::OffsetCameraObliqueness(Engine::Camera& camera, const float xOffset, const float yOffset) {
	// The height of the view at the near plane, used to turn an offset into a shift of the
	// projection. These matrix entries are replaced, not added to, so no earlier offset has to be
	// subtracted.
	const float h = 2.0f * camera.nearClipPlane() * std::tan(camera.fieldOfView() * 0.5f * Engine::Scalar::Deg2Rad);
	Engine::Matrix4x4 projection = camera.projectionMatrix();
	projection(0, 2) = 2.0f * xOffset / (h * camera.aspect());
	projection(1, 2) = 2.0f * yOffset / h;
	camera.SetProjectionMatrix(projection);
}

void Shaker::Awake() {
	m_Camera = GetComponent<Engine::Camera>();
}

bool Shaker::UsesProjection() const {
	return m_UseProjectionMatrix && m_Camera.Get() != nullptr;
}
} // namespace Tarvo::Widgets
