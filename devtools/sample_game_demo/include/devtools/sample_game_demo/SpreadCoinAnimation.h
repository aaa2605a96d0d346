#pragma once

#include "game_template/coin_widgets/CoinAnimation_Spread.h"
#include "game_template/coin_widgets/ICoinAnimation.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quennel::GameTemplate::Snippets::Demo {
/// The sample game's coin display: the template's spreading coin burst offered as ICoinAnimation. Without a burst
/// every call is skipped with a warning.
class SpreadCoinAnimation : public Engine::Behaviour, public Widgets::Animations::ICoinAnimation {
public:
	/// The burst, then the wallet credited at once.
	void Play(int amountToEarn) override;
	/// The counter counts to amount after the burst's delay.
	void IncreaseCoinCount(int amount) override;
	void SetCoinText(double amount) override;

	Engine::Handle<CoinAnimation_Spread> m_Spread;

private:
	[[nodiscard]] CoinAnimation_Spread* Spread(const char* operation) const;
};
} // namespace Quennel::GameTemplate::Snippets::Demo
