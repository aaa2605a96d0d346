/*
 * Drives a runner from the first INGAME state to the finish. Start subscribes to state changes and
 * samples the path; StartRunner then swaps the state subscription for one to finger moves and sets
 * play, which lets Update call Move each frame. Under translation control FollowPath moves this
 * object and CheckInput shifts only the pawn; under rotation control both act on this object. The
 * finish, reported by the path's end or from outside, stops the runner.
 */
#include "game_template/runner/RunnerBehaviour.h"

#include "game_template/core/StateManager.h"
#include "game_template/snippets/GameManager.h"

#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "foundations/core/Debug.h"

namespace Quennel::RunnerTemplate {
namespace {
constexpr const char* SPEED = "Speed";
constexpr float PIXELS_PER_UNIT = 100.0f;
} // namespace

void RunnerBehaviour::Start() {
	if (GameTemplate::StateManager* const states = GameTemplate::StateManager::Instance()) {
		m_StateSubscription =
		    states->UpdateStateChange.Subscribe([this](const GameTemplate::State state) { StartChecker(state); });
	}
	// The path is sampled once, so a later SetPath or SetDrawPointSpace doesn't change the route.
	// FollowPath takes the points as world positions.
	if (const Tarvo::Bezier::BezierPath* const path = m_Path.Get()) {
		pointList = path->Curve().CalculateEvenlySpacedPoints(drawPointSpace, 10.0f);
	}
}

void RunnerBehaviour::OnDestroy() {
	m_StateSubscription.Reset();
	m_MoveSubscription.Reset();
}

void RunnerBehaviour::StartChecker(const GameTemplate::State state) {
	if (state == GameTemplate::State::INGAME) {
		StartRunner();
	}
}

void RunnerBehaviour::StartRunner() {
	play = true;
	m_MoveSubscription = Tarvo::Controls::SimpleGameControls::OnMove.Subscribe(
	    [this](const Engine::Vector2 position, const Engine::Vector2 delta) { CheckInput(position, delta); });
	// Ends the wait, so a later INGAME doesn't start the runner again after StopRunner.
	m_StateSubscription.Reset();
}

void RunnerBehaviour::StopRunner() {
	play = false;
	m_MoveSubscription.Reset();
}

void RunnerBehaviour::FinishLineReached() {
	// The path's end and the finish trigger may both report the arrival, and a runner may carry two colliders.
	if (m_Finished) {
		return;
	}
	// Set before Win, so a report arriving during that call is already turned away; it is never
	// cleared, even if no manager was found.
	m_Finished = true;
	if (GameTemplate::Snippets::GameManager* const manager = GameTemplate::Snippets::GameManager::Instance()) {
		manager->Win();
	} else {
		Debug::LogWarning("[RunnerBehaviour] No sample game manager in the scene: the finish wins no level");
	}
	StopRunner();
}

void RunnerBehaviour::Update() {
	Engine::Animator* const animator = m_Animator.Get();
	if (!play) {
		if (animator != nullptr) {
			animator->SetFloat(SPEED, 0.0f);
		}
		return;
	}
	if (animator != nullptr) {
		// The animator gets the share of the maximum: a speed of 5 with a maximum of 10 gives 0.5.
		animator->SetFloat(SPEED, m_ForwardSpeed / m_MaxForwardSpeed);
	}
	Move();
}

void RunnerBehaviour::Move() {
	const float deltaTime = Engine::Time::DeltaTime();
	switch (m_ControlType) {
	case ControlType::ROTATION_CONTROL:
		transform().SetPosition(transform().position() + transform().forward() * (m_ForwardSpeed * deltaTime));
		break;
	case ControlType::TRANSLATION_CONTROL: FollowPath(deltaTime); break;
	case ControlType::NONE: break;
	}
}

// Heads for one sampled point at a time, starting with the first. At speed 10 and 0.02 s a step is
// 0.2, so points 0.5 apart take three frames: 0.2, 0.4, then 0.5, as the rest of a step isn't
// carried past the point. Once the index equals the size the method returns at once; an empty list
// does so from the start and reports no finish.
void RunnerBehaviour::FollowPath(const float deltaTime) {
	if (m_PathIndex >= static_cast<int>(pointList.size())) {
		return;
	}
	const Engine::Vector3 target = pointList[static_cast<std::size_t>(m_PathIndex)];
	const Engine::Vector3 toTarget = target - transform().position();
	// Already there: no direction to look along, so the runner keeps its rotation.
	if (toTarget.sqrMagnitude() > 1e-10f) {
		const Engine::Quaternion look = Engine::Quaternion::LookRotation(toTarget, transform().up());
		transform().SetRotation(Engine::Quaternion::Slerp(transform().rotation(), look, deltaTime * m_TurnSpeed));
	}
	transform().SetPosition(Engine::Vector3::MoveTowards(transform().position(), target, deltaTime * m_ForwardSpeed));
	// Relies on MoveTowards landing on the target itself when the step reaches it; otherwise the
	// index would not advance.
	if (transform().position() == target) {
		++m_PathIndex;
		if (m_PathIndex == static_cast<int>(pointList.size())) {
			FinishLineReached();
		}
	}
}

void RunnerBehaviour::CheckInput(const Engine::Vector2 /*position*/, const Engine::Vector2 delta) {
	const float d = delta.x / PIXELS_PER_UNIT;
	const float min = m_TranslationClampedValue.x;
	const float max = m_TranslationClampedValue.y;
	switch (m_ControlType) {
	case ControlType::TRANSLATION_CONTROL:
		if (Engine::Transform* const pawn = m_RunnerPawn.Get()) {
			// The step is clamped and then the resulting place: with bounds -2 and 2, a move of
			// 300 pixels is cut from 3 to 2, and a pawn at 1 lands on 3 and is brought back to 2.
			pawn->Translate({Engine::Scalar::Clamp(d, min, max), 0.0f, 0.0f}, Engine::Space::Self);
			Engine::Vector3 local = pawn->localPosition();
			local.x = Engine::Scalar::Clamp(local.x, min, max);
			pawn->SetLocalPosition(local);
		}
		break;
	case ControlType::ROTATION_CONTROL:
		// A move of 10 pixels in a 0.02 s frame at the default speed turns by 0.1 x 1300 x 0.02 =
		// 2.6.
		transform().Rotate(Engine::Vector3::up, d * m_RotationSpeed * Engine::Time::DeltaTime(), Engine::Space::World);
		break;
	case ControlType::NONE: break;
	}
}

void RunnerBehaviour::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Path);
	map.Remap(m_RunnerPawn);
	map.Remap(m_Animator);
}
} // namespace Quennel::RunnerTemplate
