#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Quennel::GameTemplate::UIWidget {
/// The coin label: after each wallet change it climbs one coin per tick to a higher balance and drops at once to a
/// lower one. Overlapping chains of ticks each add one coin per tick.
class CoinText : public Engine::Behaviour {
public:
	struct Settings {
		Engine::Handle<Engine::Image> CoinImage;
		/// Seconds after a wallet change before the ticks start.
		float WaitingTimeBeforeUpdateCoin = 0.1f;
		/// Seconds per tick of one coin.
		float UpdateCoinDelay = 0.01f;
	};

	CoinText() = default;
	/// The copy subscribes at its own first frame.
	CoinText(const CoinText& other) : Behaviour(other), m_Settings(other.m_Settings) {}

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	/// Shows the record's coins.
	void LoadCoins();
	/// One tick: one coin up towards the balance, or straight to it. A label that is no whole number shows the
	/// balance at once, with one warning.
	void UpdateValue();
	/// Punches the coin icon; called for each arriving burst sprite.
	void UIAnimation(double value);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;

private:
	void ShowCoins();

	Settings m_Settings;
	Engine::Handle<Engine::Text> m_Text;
	Engine::Vector3 m_Scale{1.0f, 1.0f, 1.0f};
	Engine::Subscription m_CoinsSubscription;
	bool m_ReportedUnreadable = false;
};
} // namespace Quennel::GameTemplate::UIWidget
