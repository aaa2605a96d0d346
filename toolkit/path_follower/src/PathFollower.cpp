/*
 * Moves an object along a chain of paths that are sampled into polylines. InitializePath fills
 * parallel arrays of points, closed flags and lengths, which must exist before any movement. Each
 * update then eases the speed towards its target, adds to the travelled distance, and turns that
 * distance into a position and a rotation. A chain is searched by cumulative length, while a
 * single path is handed whole to BezierCurve.
 */
#include "toolkit/path_follower/PathFollower.h"

#include "foundations/core/Debug.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Bezier {
using Engine::Handle;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
// Keeps the spacing above zero, since GetRotationAtDistance divides by it.
constexpr float MIN_POINT_SPACE = 0.01f;
// A squared length: points closer than 0.00001 units count as the same point.
constexpr float JOINT_DISTANCE_SQR = 1e-10f;

// The all-zero quaternion is no rotation at all, so it can mark that no target has been computed
// yet. Exact comparison is enough, as the marker is assigned and not calculated.
bool IsUnset(const Quaternion& rotation) {
	return rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 0.0f;
}
} // namespace

// The samples, speeds and active flag are left at their defaults, so the copy has to be sampled
// and activated before it moves.
PathFollower::PathFollower(const PathFollower& other)
    : Behaviour(other), m_Settings(other.m_Settings), m_Paths(other.m_Paths), m_Rigidbody(other.m_Rigidbody),
      m_DistanceTravelled(other.m_DistanceTravelled) {}

// Passes each path handle and the body through the clone map, so that references into the cloned
// objects can be redirected to their copies.
void PathFollower::RemapReferences(const Engine::CloneMap& map) {
	for (Handle<BezierPath>& path : m_Paths) {
		map.Remap(path);
	}
	map.Remap(m_Rigidbody);
}

void PathFollower::SetSettings(const Settings& settings) {
	m_Settings = settings;
	// Goes through the setter to apply the lower limit: a spacing of 0 becomes 0.01.
	SetPointSpace(settings.PointSpace);
}

void PathFollower::SetPointSpace(const float pointSpace) {
	m_Settings.PointSpace = std::max(pointSpace, MIN_POINT_SPACE);
}

void PathFollower::Initialization() {
	InitializePath();
	m_TargetForwardSpeed = m_Settings.ForwardSpeed;
	m_CurrentAccelerationSpeed = m_Settings.AccelerationSpeed;
	m_CurrentDecelerationSpeed = m_Settings.DecelerationSpeed;
}

// Without ActiveAtStart nothing is sampled either, so the owner has to call Initialization and
// Active itself. The current speed is not set here: with the default settings it climbs from 0 to
// 10 at 5 per second, which takes 2 seconds.
void PathFollower::Start() {
	if (!m_Settings.ActiveAtStart) {
		return;
	}
	InitializePath();
	m_IsActive = true;
	m_TargetForwardSpeed = m_Settings.ForwardSpeed;
	m_CurrentAccelerationSpeed = m_Settings.AccelerationSpeed;
	m_CurrentDecelerationSpeed = m_Settings.DecelerationSpeed;
}

// Samples one path and, unless it is the last, extends it to the first point of the next. A
// destroyed path throws std::out_of_range, which both callers catch.
std::shared_ptr<BezierPath::PointsData> PathFollower::GetPathPoints(const int index) {
	BezierPath* path = m_Paths[static_cast<std::size_t>(index)].Get();
	if (path == nullptr) {
		throw std::out_of_range("path destroyed");
	}
	const float resolution = static_cast<float>(m_Settings.BezierPathResolution);
	std::shared_ptr<BezierPath::PointsData> data = path->CalculateEvenlySpacedPoints(m_Settings.PointSpace, resolution);
	if (static_cast<std::size_t>(index) + 1 < m_Paths.size()) {
		BezierPath* nextPath = m_Paths[static_cast<std::size_t>(index) + 1].Get();
		if (nextPath == nullptr) {
			throw std::out_of_range("path destroyed");
		}
		// The distance test below also prevents a second joint point when the shared data already
		// ends with one from an earlier sampling.
		const std::shared_ptr<BezierPath::PointsData> next =
		    nextPath->CalculateEvenlySpacedPoints(m_Settings.PointSpace, resolution);
		// The joint point makes the polyline continuous from one path into the next.
		if ((next->Points.front() - data->Points.back()).sqrMagnitude() >= JOINT_DISTANCE_SQR) {
			data->Points.push_back(next->Points.front());
			// Points and normals must stay equally long, because GetRotationAtDistance uses one
			// index for both.
			data->Normals.push_back(next->Normals.front());
		}
	}
	return data;
}

// The arrays share one index per path, so they are emptied together; IsSampled looks at
// m_PathPoints alone to judge them all.
void PathFollower::ClearSamples() {
	m_PathPoints.clear();
	m_PathClosed.clear();
	m_PathsLength.clear();
	m_AdditionalPathsLength.clear();
	m_PathLength = 0.0f;
}

void PathFollower::InitializePath() {
	ClearSamples();
	try {
		for (int i = 0; i < static_cast<int>(m_Paths.size()); ++i) {
			std::shared_ptr<BezierPath::PointsData> data = GetPathPoints(i);
			// Measured along the straight pieces between samples, including the one to the joint
			// point.
			float length = 0.0f;
			for (std::size_t p = 1; p < data->Points.size(); ++p) {
				length += Vector3::Distance(data->Points[p - 1], data->Points[p]);
			}
			m_PathPoints.push_back(std::move(data));
			m_PathClosed.push_back(m_Paths[static_cast<std::size_t>(i)].Get()->Curve().IsClosed());
			m_PathsLength.push_back(length);
			// Stores where each path ends along the whole chain: lengths 4 and 6 give 4 and 10.
			m_AdditionalPathsLength.push_back(m_PathLength + length);
			m_PathLength += length;
		}
	} catch (const std::out_of_range&) {
		Debug::LogErrorCat("[PathFollower] Cannot sample the paths of ", sceneObject().name(),
		                   ": a path is missing or has no points");
		// Drops the paths sampled before the failure, so that the follower never moves on part of
		// a chain.
		ClearSamples();
		return;
	}
	// Lets IsSampled log again if the samples are lost later.
	m_ReportedUnsampled = false;
}

void PathFollower::SetPaths(const std::vector<Handle<BezierPath>>& paths, const bool initialize) {
	m_Paths = paths;
	if (initialize) {
		InitializePath();
	}
}

void PathFollower::AddPaths(const std::vector<Handle<BezierPath>>& paths) {
	m_Paths.insert(m_Paths.end(), paths.begin(), paths.end());
	InitializePath();
}

void PathFollower::SetForwardSpeed(const float speed, const bool instant) {
	m_TargetForwardSpeed = speed;
	if (instant) {
		m_CurrentForwardSpeed = speed;
	}
}

void PathFollower::CopyPathFollowerSpeed(const PathFollower& pathFollower) {
	m_Settings.ForwardSpeed = pathFollower.m_Settings.ForwardSpeed;
	m_Settings.AccelerationSpeed = pathFollower.m_Settings.AccelerationSpeed;
	m_Settings.DecelerationSpeed = pathFollower.m_Settings.DecelerationSpeed;
	m_Settings.RotationSpeed = pathFollower.m_Settings.RotationSpeed;
	m_CurrentAccelerationSpeed = pathFollower.m_CurrentAccelerationSpeed;
	m_CurrentDecelerationSpeed = pathFollower.m_CurrentDecelerationSpeed;
	m_CurrentForwardSpeed = pathFollower.m_CurrentForwardSpeed;
	m_TargetForwardSpeed = pathFollower.m_TargetForwardSpeed;
}

// Returns copies of the points. If a path is missing, the paths before it are still returned,
// unlike in InitializePath, which discards them.
std::vector<std::vector<Vector3>> PathFollower::GetPathsPoints() {
	std::vector<std::vector<Vector3>> points;
	try {
		for (int i = 0; i < static_cast<int>(m_Paths.size()); ++i) {
			points.push_back(GetPathPoints(i)->Points);
		}
	} catch (const std::out_of_range&) {
		Debug::LogErrorCat("[PathFollower] Cannot sample the paths of ", sceneObject().name(),
		                   ": a path is missing or has no points");
	}
	return points;
}

// Update, FixedUpdate and LateUpdate all run, but just the one matching the configured kind moves
// the object, so it advances once per step.
void PathFollower::Update() {
	if (m_Settings.Update == UpdateType::PerFrame) {
		CustomUpdate(Engine::Time::DeltaTime());
	}
}

void PathFollower::FixedUpdate() {
	if (m_Settings.Update == UpdateType::PerPhysicsStep) {
		CustomUpdate(Engine::Time::DeltaTime());
	}
}

void PathFollower::LateUpdate() {
	if (m_Settings.Update == UpdateType::LateInFrame) {
		CustomUpdate(Engine::Time::DeltaTime());
	}
}

void PathFollower::ManualUpdate(const float deltaTime) {
	if (m_Settings.Update == UpdateType::ManualUpdate) {
		CustomUpdate(deltaTime);
	}
}

void PathFollower::CustomUpdate(const float deltaTime) {
	if (!m_IsActive || !IsSampled()) {
		return;
	}
	// The speed changes first, so the distance covered in this step already uses the new speed.
	UpdateForwardSpeed(m_CurrentForwardSpeed, deltaTime);
	UpdateTransform(deltaTime);
}

// Guards the code that reads the first or last sample. The error is logged once rather than on
// each update, until a sampling succeeds.
bool PathFollower::IsSampled() {
	if (!m_PathPoints.empty()) {
		return true;
	}
	if (!m_ReportedUnsampled) {
		m_ReportedUnsampled = true;
		Debug::LogErrorCat("[PathFollower] ", sceneObject().name(),
		                   " has no sampled path: call Initialization or SetPaths with initialize first");
	}
	return false;
}

void PathFollower::UpdateForwardSpeed(float& speed, const float deltaTime) const {
	if (speed < m_TargetForwardSpeed) {
		// The limit prevents overshoot: from 9.9 towards 10, at 5 per second over 0.1 seconds,
		// 10.4 is cut to 10.
		speed = std::min(speed + m_CurrentAccelerationSpeed * deltaTime, m_TargetForwardSpeed);
	} else if (speed > m_TargetForwardSpeed) {
		speed = std::max(speed - m_CurrentDecelerationSpeed * deltaTime, m_TargetForwardSpeed);
	}
}

void PathFollower::UpdateTransform(const float deltaTime) {
	// The bonus is added here and not to the current speed, so the easing towards the target speed
	// does not work against it.
	m_DistanceTravelled += (m_CurrentForwardSpeed + m_CurrentBonusSpeed) * deltaTime;
	// May stop the follower at the end of a chain; the end position it returns is still applied
	// below.
	const Vector3 position = GetPositionAtDistance(m_DistanceTravelled);
	m_TargetRotation = GetRotationAtDistance(m_DistanceTravelled, m_TargetRotation);
	Engine::Transform& placement = transform();
	const bool turns = !IsUnset(m_TargetRotation);
	// Clamped so that a long step cannot turn past the target: 10 per second over 0.2 seconds
	// gives 2, which becomes 1.
	const float turn = Engine::Scalar::Clamp01(m_Settings.RotationSpeed * deltaTime);
	const Quaternion rotation = turns ? Quaternion::Slerp(placement.rotation(), m_TargetRotation, turn) : Quaternion();
	if (Engine::Rigidbody* body = m_Rigidbody.Get()) {
		if (turns) {
			body->MoveRotation(rotation);
		}
		body->MovePosition(position);
		return;
	}
	if (turns) {
		placement.SetRotation(rotation);
	}
	placement.SetPosition(position);
}

void PathFollower::SetPositionAndRotation() {
	if (!IsSampled()) {
		return;
	}
	const Vector3 position = GetPositionAtDistance(m_DistanceTravelled);
	m_TargetRotation = GetRotationAtDistance(m_DistanceTravelled, m_TargetRotation);
	Engine::Transform& placement = transform();
	placement.SetPosition(position);
	if (!IsUnset(m_TargetRotation)) {
		placement.SetRotation(m_TargetRotation);
	}
}

// A single path does not reach the stopping code in GetPointAtDistance, so running past its end
// leaves the follower active.
Vector3 PathFollower::GetPositionAtDistance(const float distance) {
	if (m_PathPoints.size() == 1) {
		return BezierCurve::GetPointAtDistance(m_PathPoints[0]->Points, m_PathLength, distance, m_PathClosed[0]);
	}
	return GetPointAtDistance(distance);
}

Vector3 PathFollower::GetPointAtDistance(const float distance) {
	if (distance < 0.0f) {
		return m_PathPoints.front()->Points.front();
	}
	for (std::size_t i = 0; i < m_PathPoints.size(); ++i) {
		// With paths ending at 4 and 10, distance 5 fails the first test, then falls into the
		// second path at 5 - 4 = 1. A distance of exactly 4 still belongs to the first path.
		const float start = i == 0 ? 0.0f : m_AdditionalPathsLength[i - 1];
		if (distance >= start && distance - start <= m_AdditionalPathsLength[i] - start) {
			return BezierCurve::GetPointAtDistance(m_PathPoints[i]->Points, m_PathsLength[i], distance - start,
			                                       m_PathClosed[i]);
		}
	}
	// Past the end of the chain. The check leaves the speeds of an already stopped follower alone
	// when it is merely placed by SetPositionAndRotation.
	if (m_IsActive) {
		m_IsActive = false;
		m_TargetForwardSpeed = 0.0f;
		m_CurrentForwardSpeed = 0.0f;
	}
	return m_PathPoints.back()->Points.back();
}

int PathFollower::GetIndexAtDistance(const float distance) const {
	for (std::size_t i = 0; i < m_AdditionalPathsLength.size(); ++i) {
		// Strictly greater, so a distance exactly on a joint takes its rotation from the later
		// path.
		if (m_AdditionalPathsLength[i] > distance) {
			return static_cast<int>(i);
		}
	}
	// Reached when the distance equals the full length, which belongs to the last path.
	return static_cast<int>(m_AdditionalPathsLength.size()) - 1;
}

Quaternion PathFollower::GetRotationAtDistance(float distance, const Quaternion& lastRotation) const {
	// Beyond the end there is no direction to look in, so the last rotation is kept.
	if (m_AdditionalPathsLength.back() < distance) {
		return lastRotation;
	}
	distance = std::max(distance, 0.0f);
	const int pathIndex = GetIndexAtDistance(distance);
	const std::size_t k = static_cast<std::size_t>(pathIndex);
	const float start = k == 0 ? 0.0f : m_AdditionalPathsLength[k - 1];
	const std::vector<Vector3>& points = m_PathPoints[k]->Points;
	const int count = static_cast<int>(points.size());
	// Samples lie one spacing apart, so division finds the one just behind. With a start of 4, a
	// spacing of 0.5 and distance 5, this is index 2, and the object looks from point 2 to point
	// 3.
	const int sampleIndex = static_cast<int>((distance - start) / m_Settings.PointSpace);
	const std::size_t b = static_cast<std::size_t>(std::clamp(sampleIndex, 0, count - 1));
	Vector3 ahead;
	if (sampleIndex + 1 < count) {
		ahead = points[static_cast<std::size_t>(sampleIndex) + 1];
	} else {
		// No sample lies ahead on this path, so the direction leads to the start of the next one;
		// on the last path the rotation stays as it was.
		const BezierPath* nextPath = k + 1 < m_Paths.size() ? m_Paths[k + 1].Get() : nullptr;
		if (nextPath == nullptr) {
			return lastRotation;
		}
		ahead = nextPath->GetPointPosition(0);
	}
	return Quaternion::LookRotation(ahead - points[b], m_PathPoints[k]->Normals[b]);
}
} // namespace Tarvo::Bezier
