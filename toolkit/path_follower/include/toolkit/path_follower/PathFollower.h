#pragma once

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Bezier {
/// Moves its object by travelled distance along a chain of Bezier paths sampled a fixed spacing apart, under a
/// forward-speed model: a target speed approached linearly at an acceleration or deceleration, plus a temporary
/// negative bonus. At the end of a chain of two or more paths it stops itself and zeroes its speeds.
class PathFollower : public Engine::Behaviour {
public:
	enum class UpdateType { PerFrame = 0, PerPhysicsStep = 1, LateInFrame = 2, ManualUpdate = 3 };

	/// The authored settings; lengths in world units, times in seconds.
	struct Settings {
		bool ActiveAtStart = true;
		float PointSpace = 0.5f;
		int BezierPathResolution = 20;
		UpdateType Update = UpdateType::PerFrame;
		float ForwardSpeed = 10.0f;
		float AccelerationSpeed = 5.0f;
		float DecelerationSpeed = 5.0f;
		/// Fraction of the remaining turn taken per second (10 at 60 updates per second turns a sixth each update).
		float RotationSpeed = 10.0f;
		/// Seconds the slow-down bonus takes to return to 0.
		float DecreasedSpeedDuration = 1.0f;
		/// Seconds before the slow-down bonus starts returning.
		float ResetBonusSpeedDuration = 1.0f;
	};

	PathFollower() = default;
	/// The copy has the settings and the chain, and none of the run-time state.
	PathFollower(const PathFollower& other);

	/// Takes effect at the next sampling and update; the point spacing is kept at 0.01 or more.
	void SetSettings(const Settings& settings);
	[[nodiscard]] const Settings& GetSettings() const { return m_Settings; }

	/// Samples the chain, sets the target speed to the configured one and the accelerations to the configured
	/// ones; does not activate, nor touch the current speed or the distance.
	void Initialization();
	/// Samples every path of the chain now; a missing path or a path without points leaves the chain unsampled,
	/// with an error in the log.
	void InitializePath();
	void Active() { m_IsActive = true; }
	/// Speeds, bonus and distance stay as they are.
	void Stop() { m_IsActive = false; }
	[[nodiscard]] bool IsActive() const { return m_IsActive; }
	/// The chain becomes a copy of paths; with initialize it is sampled at once, otherwise the old samples stay in
	/// use until the next InitializePath. The distance is kept.
	void SetPaths(const std::vector<Engine::Handle<BezierPath>>& paths, bool initialize);
	/// Appends to the chain and samples it again.
	void AddPaths(const std::vector<Engine::Handle<BezierPath>>& paths);
	[[nodiscard]] const std::vector<Engine::Handle<BezierPath>>& Paths() const { return m_Paths; }
	/// The body each update moves through MoveRotation and MovePosition, so the physics step sweeps it there (null:
	/// the update writes the transform). SetPositionAndRotation always writes the transform.
	void SetRigidbody(Engine::Rigidbody* body) { m_Rigidbody = body; }
	[[nodiscard]] Engine::Rigidbody* GetRigidbody() const { return m_Rigidbody.Get(); }

	[[nodiscard]] float DistanceTravelled() const { return m_DistanceTravelled; }
	void SetDistanceTravelled(float distance) { m_DistanceTravelled = distance; }
	[[nodiscard]] float PointSpace() const { return m_Settings.PointSpace; }
	void SetPointSpace(float pointSpace);
	[[nodiscard]] int BezierPathResolution() const { return m_Settings.BezierPathResolution; }
	void SetBezierPathResolution(int resolution) { m_Settings.BezierPathResolution = resolution; }
	[[nodiscard]] float CurrentForwardSpeed() const { return m_CurrentForwardSpeed; }
	[[nodiscard]] float TargetForwardSpeed() const { return m_TargetForwardSpeed; }
	[[nodiscard]] float CurrentAccelerationSpeed() const { return m_CurrentAccelerationSpeed; }
	[[nodiscard]] float CurrentDecelerationSpeed() const { return m_CurrentDecelerationSpeed; }

	/// Places the object at once at the travelled distance, without easing the rotation and always through the
	/// transform; past the end of a chain of two or more paths this stops the follower.
	void SetPositionAndRotation();
	/// The target speed; with instant, the current speed too.
	void SetForwardSpeed(float speed, bool instant);
	/// The acceleration in force; the configured one stays.
	void SetAccelerationSpeed(float acceleration) { m_CurrentAccelerationSpeed = acceleration; }
	void SetDecelerationSpeed(float deceleration) { m_CurrentDecelerationSpeed = deceleration; }
	/// Lowers the speed by value for ResetBonusSpeedDuration seconds, then eases it back over DecreasedSpeedDuration
	/// on the engine's tween clock. A new slow-down replaces a running one instead of adding to it. instant is not
	/// used.
	void DecreaseForwardSpeed(float value, bool instant);
	/// One update of deltaTime seconds, only for the ManualUpdate kind.
	void ManualUpdate(float deltaTime);
	/// Takes the configured and current speeds and accelerations of pathFollower (not its bonus, distance, paths
	/// or activity).
	void CopyPathFollowerSpeed(const PathFollower& pathFollower);
	/// Each path's samples with its joint point, sampled anew.
	[[nodiscard]] std::vector<std::vector<Engine::Vector3>> GetPathsPoints();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;
	void Update() override;
	void FixedUpdate() override;
	void LateUpdate() override;

private:
	void ClearSamples();
	void CustomUpdate(float deltaTime);
	void UpdateForwardSpeed(float& speed, float deltaTime) const;
	void UpdateTransform(float deltaTime);
	[[nodiscard]] bool IsSampled();
	[[nodiscard]] Engine::Vector3 GetPositionAtDistance(float distance);
	[[nodiscard]] Engine::Vector3 GetPointAtDistance(float distance);
	[[nodiscard]] Engine::Quaternion GetRotationAtDistance(float distance,
	                                                       const Engine::Quaternion& lastRotation) const;
	[[nodiscard]] int GetIndexAtDistance(float distance) const;
	[[nodiscard]] std::shared_ptr<BezierPath::PointsData> GetPathPoints(int index);
	[[nodiscard]] std::string DecreaseSpeedTweenId() const;

	Settings m_Settings;
	std::vector<Engine::Handle<BezierPath>> m_Paths;
	Engine::Handle<Engine::Rigidbody> m_Rigidbody;
	float m_DistanceTravelled = 0.0f;

	// Shared with the paths' caches: a local-coordinate path keeps the joint point appended here.
	std::vector<std::shared_ptr<BezierPath::PointsData>> m_PathPoints;
	std::vector<bool> m_PathClosed;
	std::vector<float> m_PathsLength;
	std::vector<float> m_AdditionalPathsLength;
	float m_PathLength = 0.0f;
	bool m_IsActive = false;
	float m_TargetForwardSpeed = 0.0f;
	float m_CurrentForwardSpeed = 0.0f;
	float m_CurrentAccelerationSpeed = 0.0f;
	float m_CurrentDecelerationSpeed = 0.0f;
	// All zeros until a rotation is first computed; the object keeps its own rotation until then.
	Engine::Quaternion m_TargetRotation{0.0f, 0.0f, 0.0f, 0.0f};
	float m_CurrentBonusSpeed = 0.0f;
	bool m_ReportedUnsampled = false;
};
} // namespace Tarvo::Bezier
