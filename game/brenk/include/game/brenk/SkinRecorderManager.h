#pragma once

#include "game/brenk/ShopPassengerSkin.h"
#include "game/brenk/ShopWagonSkin.h"
#include "game/brenk/SkinType.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "foundations/core/SingletonComponent.h"

namespace Mirrowick::Brenk {
/// The shop's preview: the passenger and wagon preview models and the orthographic camera filming them, moved to a
/// pose per tab.
class SkinRecorderManager : public Tarvo::Core::Singletons::SingletonComponent<SkinRecorderManager> {
public:
	/// One pose of the preview camera.
	struct CameraTransition {
		float Duration = 1.0f;
		Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
		Engine::Handle<Engine::Transform> Transform;
		float OrthographicSize = 2.5f;
	};

	/// Authored: "m_BodyTransition" and "m_NeckTransition" as {"Duration", "Transform" (a path below this object),
	/// "OrthographicSize"}; the curves stay linear.
	static void FromJson(const Engine::Json& json, SkinRecorderManager& recorder);

	/// Stops the running moves, then moves to the passenger pose (Passenger) or the wagon pose (Wagon); instant
	/// lands in the next frame's tween phase.
	void StartTransition(SkinType skinType, bool instant);
	/// Position, rotation and orthographic size tweened together to the pose over its duration (0 when instant),
	/// eased by its curve; nothing without a camera or a pose transform.
	void StartTransition(const CameraTransition& transition, bool instant);
	/// Kills the tweens on the camera's transform and on the camera at once.
	void StopTransition();

	[[nodiscard]] Mirrowick::Brenk::ShopPassengerSkin* ShopPassengerSkin() const { return m_ShopPassengerSkin.Get(); }
	[[nodiscard]] Mirrowick::Brenk::ShopWagonSkin* ShopWagonSkin() const { return m_ShopWagonSkin.Get(); }

	// Skins
	Engine::Handle<Mirrowick::Brenk::ShopPassengerSkin> m_ShopPassengerSkin;
	Engine::Handle<Mirrowick::Brenk::ShopWagonSkin> m_ShopWagonSkin;
	Engine::Handle<Engine::Camera> m_Camera;
	CameraTransition m_BodyTransition;
	CameraTransition m_NeckTransition;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Resolves the authored pose paths.
	void Start() override;

private:
	std::string m_BodyPath;
	std::string m_NeckPath;
};
} // namespace Mirrowick::Brenk
