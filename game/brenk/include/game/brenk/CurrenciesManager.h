#pragma once

#include "game/brenk/CoinManager.h"
#include "game/brenk/KeyManager.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"

namespace Mirrowick::Brenk {
/// The scene's way to the coin and key counters: every coin or key credit of the game goes through it.
class CurrenciesManager : public Tarvo::Core::Singletons::SingletonComponent<CurrenciesManager> {
public:
	Engine::Handle<Brenk::CoinManager> m_CoinManager;
	Engine::Handle<Brenk::KeyManager> m_KeyManager;

	/// Null when the counter is missing or destroyed.
	[[nodiscard]] Brenk::CoinManager* CoinManager() const { return m_CoinManager.Get(); }
	[[nodiscard]] Brenk::KeyManager* KeyManager() const { return m_KeyManager.Get(); }

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
