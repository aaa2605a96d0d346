#pragma once

#include "foundations/core/UpdateType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace Tarvo::Widgets {
/// Follows a target's position and rotation with offsets, per axis, smoothly damped, on the chosen clock.
class FollowTransform : public Engine::Behaviour {
public:
	[[nodiscard]] Engine::Transform* Target() const { return m_Target.Get(); }
	[[nodiscard]] const Engine::Vector3& OffsetPosition() const { return m_OffsetPosition; }
	[[nodiscard]] float SmoothPosition() const { return m_SmoothPosition; }
	[[nodiscard]] float SmoothRotation() const { return m_SmoothRotation; }

	/// Takes the target's position as the reference of the axes not followed; with useCurrentOffset the offsets
	/// become what separates this object from the target now.
	void SetTarget(Engine::Transform* target, bool useCurrentOffset);
	void SetOffsetPosition(const Engine::Vector3& offset) { m_OffsetPosition = offset; }
	/// Euler degrees.
	void SetOffsetRotation(const Engine::Vector3& offset) { m_OffsetRotation = offset; }
	void SetOffsetRotation(const Engine::Quaternion& offset) { m_OffsetRotation = offset.eulerAngles(); }
	void SetFollow(bool x, bool y, bool z) { m_FollowXYZ = {x, y, z}; }
	void SetFollowX(const bool follow) { m_FollowXYZ[0] = follow; }
	void SetFollowY(const bool follow) { m_FollowXYZ[1] = follow; }
	void SetFollowZ(const bool follow) { m_FollowXYZ[2] = follow; }
	/// Seconds.
	void SetSmoothPosition(const float seconds) { m_SmoothPosition = seconds; }
	void SetSmoothRotation(const float seconds) { m_SmoothRotation = seconds; }
	void SetUpdateType(const Core::Commons::UpdateType type) { m_UpdateType = type; }
	/// Per axis the target's coordinate divided by the divider (or the reference one when not followed), plus the
	/// offset turned by the target's rotation. Needs a live target.
	[[nodiscard]] Engine::Vector3 GetTargetPosition() const;
	[[nodiscard]] Engine::Quaternion GetTargetRotation() const;
	/// One step, when the clock is Manual; nothing otherwise.
	void ManualUpdate();

	/// Per axis, the followed coordinate is divided by it (at least 1 each).
	Engine::Vector3 m_OffsetDivider{1.0f, 1.0f, 1.0f};

protected:
	void Awake() override;
	void Update() override;
	void LateUpdate() override;
	void FixedUpdate() override;

private:
	void Step();

	Engine::Handle<Engine::Transform> m_Target;
	Core::Commons::UpdateType m_UpdateType = Core::Commons::UpdateType::Late;
	std::array<bool, 3> m_FollowXYZ{true, true, true};
	float m_SmoothPosition = 0.0f;
	float m_SmoothRotation = 0.0f;
	Engine::Vector3 m_OffsetPosition;
	Engine::Vector3 m_OffsetRotation;
	Engine::Vector3 m_ReferencePosition;
	Engine::Vector3 m_CurrentMoveVelocity;
	Engine::Vector4 m_CurrentAngularVelocity;
};
} // namespace Tarvo::Widgets
