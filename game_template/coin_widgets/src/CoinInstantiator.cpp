/*
 * Spawns coin copies at a source point and gives each one its tweens: a growing pop, a random
 * burst outwards and a flight to the display, after which the copy is destroyed. InstantiateObject
 * settles the number, source and start position once, then places each copy before animating it,
 * because the burst is measured from the copy's position. No wallet is touched here; the coins are
 * purely visual.
 */
#include "game_template/coin_widgets/CoinInstantiator.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Camera.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quennel::GameTemplate::UIWidget {
namespace {
// Gives the start in the interface's coordinates: a rectangle's position is used as it is, a world
// object is projected through the main camera, and without a camera the raw world position is
// returned.
Engine::Vector3 StartPosition(const Engine::SceneObject& source) {
	if (const auto* const rect = dynamic_cast<const Engine::RectTransform*>(&source.transform())) {
		return rect->position();
	}
	if (const Engine::Camera* const camera = Engine::Camera::main()) {
		return camera->WorldToScreenPoint(source.transform().position());
	}
	return source.transform().position();
}
} // namespace

void CoinInstantiator::InstantiateObject(const int objectNumber, Engine::SceneObject* const parentObject) {
	Engine::SceneObject* const instantiator = m_ObjectInstantiator.Get();
	if (instantiator != nullptr) {
		if (const Engine::SceneObject* const point = m_Instanciator.Get()) {
			instantiator->transform().SetPosition(point->transform().position());
		}
	}
	// The division drops the remainder: with the default cap, 9 gives 0, 250 gives 25 and 1500
	// gives 100. With m_DisplayEveryObject there is no cap.
	const int count = m_DisplayEveryObject ? objectNumber : std::min(m_MaxObjectDisplayed, objectNumber / 10);
	const Engine::SceneObject* const source = parentObject != nullptr ? parentObject : instantiator;
	const Engine::SceneObject* const coinTemplate = m_Template.Get();
	const Engine::SceneObject* const holder = m_UIHolder.Get();
	// Tested before the references, so an amount too small to show, or a negative one, returns
	// without a warning.
	if (count <= 0) {
		return;
	}
	if (source == nullptr || coinTemplate == nullptr || holder == nullptr) {
		Debug::LogWarningCat("[CoinInstantiator] ", name(), ": a source, template and display are needed, no coins");
		return;
	}
	const Engine::Vector3 start = StartPosition(*source);
	for (int i = 0; i < count; ++i) {
		Engine::SceneObject& coin = Engine::Object::Instantiate(*coinTemplate, holder->transform().parent());
		coin.transform().SetPositionAndRotation(start, coinTemplate->transform().rotation());
		ObjectAnimation(coin, i);
	}
}

void CoinInstantiator::ObjectAnimation(Engine::SceneObject& coin, const int i) const {
	// Each coin draws its angle and then its radius from the shared generator, so changing the
	// order or number of draws changes what a seeded run produces afterwards.
	const float a = static_cast<float>(GetRandomRadius());
	const float r = static_cast<float>(ClampRadius());
	Engine::Transform& transform = coin.transform();
	transform.SetLocalScale(Engine::Vector3::zero);
	Engine::Tweens::Scale(transform, Engine::Vector3{2.0f, 2.0f, 2.0f}, 1.0f).SetEase(Engine::Ease::OutElastic);
	Engine::Tweens::Scale(transform, Engine::Vector3::one, 1.0f).SetEase(Engine::Ease::OutElastic).SetDelay(0.6f);
	// The angle in whole degrees goes to cos and sin as radians, and the spread grows with r squared.
	constexpr float degrees = std::numbers::pi_v<float> / 180.0f;
	// The sign of r is lost in the square, so only the angle sets the direction. The length is r *
	// r * pi / 180: about 1.7 for r = 10 and 174.5 for r = -100.
	const Engine::Vector3 burst{std::cos(a) * degrees * r * r, r * r * std::sin(a) * degrees, 0.0f};
	Engine::Tweens::Move(transform, transform.position() + burst, 0.3f).SetEase(Engine::Ease::OutExpo);
	const Engine::SceneObject* const holder = m_UIHolder.Get();
	// Read once at launch, so the coin does not follow a display that moves during the flight.
	const Engine::Vector3 destination = holder != nullptr ? holder->transform().position() : transform.position();
	Engine::Handle<Engine::SceneObject> flying(&coin);
	// Starts are 0.02 s apart: of 25 coins the last (i = 24) leaves at 0.48 s and arrives at 1.48
	// s. Coin 15 is the first to leave once its 0.3 s burst is over.
	Engine::Tweens::Move(transform, destination, 1.0f)
	    .SetEase(Engine::Ease::InOutCirc)
	    .SetDelay(static_cast<float>(i) * 0.02f)
	    .OnComplete([flying] { Engine::Object::Destroy(flying.Get()); });
}

int CoinInstantiator::GetRandomRadius() {
	return Engine::SharedRandom::Range(0, 360);
}

int CoinInstantiator::ClampRadius() const {
	return Engine::SharedRandom::Range(-m_ExplosionRadius, m_ExplosionRadius);
}
} // namespace Quennel::GameTemplate::UIWidget
