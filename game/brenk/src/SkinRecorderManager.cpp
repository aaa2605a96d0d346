/*
 * Moves the preview camera between a body pose for passengers and a neck pose for wagons. FromJson
 * stores the poses only as paths, Start turns them into transforms, and StartTransition then
 * tweens position, rotation and orthographic size together. Each new transition first stops the
 * one still running, so two never pull at the camera at once.
 */
#include "game/brenk/SkinRecorderManager.h"

#include "AuthoredLinks.h"

#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
// A missing or non-object entry changes nothing, and a missing field keeps its default. The path
// goes to a separate string because the pose is looked up later, in Start.
void ReadTransition(const Engine::Json* const json, SkinRecorderManager::CameraTransition& transition,
                    std::string& path) {
	if (json == nullptr || !json->IsObject()) {
		return;
	}
	transition.Duration = json->GetFloat("Duration", transition.Duration);
	transition.OrthographicSize = json->GetFloat("OrthographicSize", transition.OrthographicSize);
	path = json->GetString("Transform", path);
}

// A pose that is already linked wins over the path. A failed lookup leaves the handle empty, and
// StartTransition then refuses to move the camera.
void ResolvePose(SkinRecorderManager::CameraTransition& transition, const std::string& path, Engine::Transform& self) {
	if (transition.Transform || path.empty()) {
		return;
	}
	Engine::Transform* const pose = self.Find(path);
	if (pose == nullptr) {
		Debug::LogWarningCat("[SkinRecorderManager] No pose ", path, " below ", self.name());
	}
	transition.Transform = Engine::Handle<Engine::Transform>(pose);
}
} // namespace

void SkinRecorderManager::FromJson(const Engine::Json& json, SkinRecorderManager& recorder) {
	ReadTransition(json.Find("m_BodyTransition"), recorder.m_BodyTransition, recorder.m_BodyPath);
	ReadTransition(json.Find("m_NeckTransition"), recorder.m_NeckTransition, recorder.m_NeckPath);
	using namespace AuthoredLinks;
	Link(json, "m_ShopPassengerSkin", recorder, recorder.m_ShopPassengerSkin);
	Link(json, "m_ShopWagonSkin", recorder, recorder.m_ShopWagonSkin);
	Link(json, "m_Camera", recorder, recorder.m_Camera);
}

void SkinRecorderManager::Start() {
	ResolvePose(m_BodyTransition, m_BodyPath, transform());
	ResolvePose(m_NeckTransition, m_NeckPath, transform());
}

void SkinRecorderManager::StartTransition(const SkinType skinType, const bool instant) {
	// Runs before the pose is checked, so a move in progress ends even if the new one cannot
	// start.
	StopTransition();
	switch (skinType) {
	case SkinType::Passenger: StartTransition(m_BodyTransition, instant); break;
	case SkinType::Wagon: StartTransition(m_NeckTransition, instant); break;
	}
}

void SkinRecorderManager::StartTransition(const CameraTransition& transition, const bool instant) {
	Engine::Camera* const camera = m_Camera.Get();
	const Engine::Transform* const pose = transition.Transform.Get();
	if (camera == nullptr || pose == nullptr) {
		Debug::LogWarning("[SkinRecorderManager] No preview camera or no pose; the camera stays");
		return;
	}
	// An instant change uses the same three tweens with a duration of zero, so both kinds share
	// one path.
	const float duration = instant ? 0.0f : transition.Duration;
	Engine::Transform& cameraTransform = camera->transform();
	Engine::Tweens::Move(cameraTransform, pose->position(), duration).SetEase(transition.Curve);
	Engine::Tweens::Rotate(cameraTransform, pose->eulerAngles(), duration).SetEase(transition.Curve);
	// The tween calls these lambdas in later frames, when the camera may be gone. They hold a
	// handle and ask it each time instead of keeping a raw pointer.
	const Engine::Handle<Engine::Camera> target(camera);
	Engine::TweenManager::Default()
	    .To<float>([target] { return target.Get() != nullptr ? target.Get()->orthographicSize() : 0.0f; },
	               [target](const float size) {
		               if (Engine::Camera* const alive = target.Get()) {
			               alive->SetOrthographicSize(size);
		               }
	               },
	               transition.OrthographicSize, duration)
	    .SetTarget(Engine::Tweens::TargetOf(*camera))
	    .SetEase(transition.Curve);
}

void SkinRecorderManager::StopTransition() {
	if (Engine::Camera* const camera = m_Camera.Get()) {
		// The camera's scene object kill covers its transform and its components.
		Engine::Tweens::Kill(camera->sceneObject());
	}
}
} // namespace Mirrowick::Brenk
