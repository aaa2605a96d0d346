/*
 * Lets a character run along the level builder's paths while Q and D slide its visible body
 * sideways. Start hands the builder's paths to the follower before activating it. From then on the
 * follower carries this object forward, while Update changes only the child's local x, so the two
 * motions don't interfere. LateUpdate passes the follower's speed to the animator. A handle that
 * resolves to null makes its step do nothing.
 */
#include "game_template/level_creator_demo/DEMO_Character.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"

namespace Quennel::Demos {
void DEMO_Character::Start() {
	SetPath();
	if (Tarvo::Bezier::PathFollower* const follower = m_PathFollower.Get()) {
		follower->Active();
	}
}

void DEMO_Character::SetPath() {
	Tarvo::Bezier::PathFollower* const follower = m_PathFollower.Get();
	Programming::ProceduralGeneration::LevelBuilder* const builder = m_LevelBuilder.Get();
	if (follower != nullptr && builder != nullptr) {
		follower->SetPaths(builder->Paths(), true);
	}
}

float DEMO_Character::CurrentXLocalPosition() const {
	const Engine::Transform* const body = m_Child.Get();
	return body != nullptr ? body->localPosition().x : 0.0f;
}

void DEMO_Character::Update() {
	Engine::Transform* const body = m_Child.Get();
	if (body == nullptr) {
		return;
	}
	Engine::Vector3 position = body->localPosition();
	const float step = m_LateralSpeed * Engine::Time::DeltaTime();
	float x = position.x;
	if (Engine::Input::GetKey(Engine::KeyCode::Q)) {
		x = position.x - step;
	}
	// Both held: the right move wins, from the unmoved position.
	if (Engine::Input::GetKey(Engine::KeyCode::D)) {
		x = position.x + step;
	}
	// x is the lower bound and y the upper: with y = 2, a step of 0.1 to the right from 1.95 ends
	// at 2.
	position.x = Engine::Scalar::Clamp(x, m_ClampPosition.x, m_ClampPosition.y);
	body->SetLocalPosition(position);
}

void DEMO_Character::LateUpdate() {
	Engine::Animator* const animator = m_Animator.Get();
	const Tarvo::Bezier::PathFollower* const follower = m_PathFollower.Get();
	if (animator != nullptr && follower != nullptr) {
		animator->SetFloat(ANIMATOR_SPEED_NAME, follower->CurrentForwardSpeed() / m_MaxAnimationFowardSpeed);
	}
}

void DEMO_Character::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBuilder);
	map.Remap(m_PathFollower);
	map.Remap(m_Animator);
	map.Remap(m_Child);
}
} // namespace Quennel::Demos
