#pragma once

#include "game_template/coin_widgets/UIObjectInstantiator.h"

#include <memory>

namespace Quennel::GameTemplate::UIWidget {
/// Coin copies exploding from a point, then flying one after another to the coin display, where each goes.
class CoinInstantiator : public Quennel::UI::Widgets::UIObjectInstantiator {
public:
	/// objectNumber copies with m_DisplayEveryObject, else min(m_MaxObjectDisplayed, objectNumber / 10): fewer than
	/// ten coins show none. A copy starts on the source's rectangle, or on the main camera's screen point of it.
	void InstantiateObject(int objectNumber, Engine::SceneObject* parentObject) override;
	/// The explosion and flight of copy i.
	void ObjectAnimation(Engine::SceneObject& coin, int i) const;
	/// An integer angle in [0, 360) from the shared generator.
	[[nodiscard]] static int GetRandomRadius();
	/// An integer in [-m_ExplosionRadius, m_ExplosionRadius) from the shared generator.
	[[nodiscard]] int ClampRadius() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	int m_ExplosionRadius = 100;
	bool m_DisplayEveryObject = false;
	int m_MaxObjectDisplayed = 100;
};
} // namespace Quennel::GameTemplate::UIWidget
