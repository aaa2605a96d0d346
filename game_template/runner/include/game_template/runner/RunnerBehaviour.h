#pragma once

#include "game_template/core/State.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quennel::RunnerTemplate {
enum class ControlType : std::int32_t { NONE = 0, ROTATION_CONTROL = 1, TRANSLATION_CONTROL = 2 };

/// A runner that waits for the first INGAME state, then either follows its path while the finger shifts its pawn
/// sideways (translation control) or runs straight ahead while the finger turns it (rotation control), until the
/// finish wins the level once.
class RunnerBehaviour : public Engine::Behaviour {
public:
	/// On INGAME, StartRunner.
	void StartChecker(GameTemplate::State state);
	/// Running, steered by finger moves, no longer waiting for the state.
	void StartRunner();
	void StopRunner();
	/// The first call wins the level through the sample game's manager and stops the runner; later calls do nothing.
	void FinishLineReached();
	/// One frame's move by the control type.
	void Move();
	/// A finger move of delta pixels: 100 pixels are one unit.
	void CheckInput(Engine::Vector2 position, Engine::Vector2 delta);

	[[nodiscard]] bool IsPlaying() const { return play; }
	[[nodiscard]] int PathIndex() const { return m_PathIndex; }
	[[nodiscard]] const std::vector<Engine::Vector3>& PointList() const { return pointList; }

	[[nodiscard]] RunnerTemplate::ControlType GetControlType() const { return m_ControlType; }
	void SetControlType(const RunnerTemplate::ControlType type) { m_ControlType = type; }
	[[nodiscard]] float Speed() const { return m_ForwardSpeed; }
	void SetSpeed(const float speed) { m_ForwardSpeed = speed; }
	[[nodiscard]] float RotationSpeed() const { return m_RotationSpeed; }
	void SetRotationSpeed(const float speed) { m_RotationSpeed = speed; }
	[[nodiscard]] Tarvo::Bezier::BezierPath* Path() const { return m_Path.Get(); }
	void SetPath(const Engine::Handle<Tarvo::Bezier::BezierPath>& path) { m_Path = path; }
	/// x the minimum, y the maximum.
	[[nodiscard]] Engine::Vector2 TranslationClampedValue() const { return m_TranslationClampedValue; }
	void SetTranslationClampedValue(const Engine::Vector2 bounds) { m_TranslationClampedValue = bounds; }
	[[nodiscard]] Engine::Transform* RunnerPawn() const { return m_RunnerPawn.Get(); }
	void SetRunnerPawn(const Engine::Handle<Engine::Transform>& pawn) { m_RunnerPawn = pawn; }
	[[nodiscard]] float TurnSpeed() const { return m_TurnSpeed; }
	void SetTurnSpeed(const float speed) { m_TurnSpeed = speed; }
	[[nodiscard]] float MaxForwardSpeed() const { return m_MaxForwardSpeed; }
	void SetMaxForwardSpeed(const float speed) { m_MaxForwardSpeed = speed; }
	void SetAnimator(const Engine::Handle<Engine::Animator>& animator) { m_Animator = animator; }
	void SetDrawPointSpace(const float spacing) { drawPointSpace = spacing; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	void FollowPath(float deltaTime);

	RunnerTemplate::ControlType m_ControlType = RunnerTemplate::ControlType::NONE;
	float m_ForwardSpeed = 0.0f;
	float m_MaxForwardSpeed = 10.0f;
	float m_TurnSpeed = 10.0f;
	float m_RotationSpeed = 1300.0f;
	Engine::Handle<Tarvo::Bezier::BezierPath> m_Path;
	Engine::Vector2 m_TranslationClampedValue;
	int m_PathIndex = 0;
	bool play = false;
	float drawPointSpace = 0.5f;
	Engine::Handle<Engine::Transform> m_RunnerPawn;
	Engine::Handle<Engine::Animator> m_Animator;
	std::vector<Engine::Vector3> pointList;
	bool m_Finished = false;
	Engine::ComponentSubscription m_StateSubscription;
	Engine::ComponentSubscription m_MoveSubscription;
};
} // namespace Quennel::RunnerTemplate
