/*
 * Forwards coin burst calls to the referenced burst component, and turns an empty reference into a
 * logged warning instead of a null access. The public methods share one lookup, so they treat a
 * missing burst alike.
 */
#include "devtools/sample_game_demo/SpreadCoinAnimation.h"

#include "foundations/core/Debug.h"

namespace Quennel::GameTemplate::Snippets::Demo {
// Returns nullptr after warning, so callers must test the result. The operation name serves only
// the log text.
CoinAnimation_Spread* SpreadCoinAnimation::Spread(const char* const operation) const {
	CoinAnimation_Spread* const spread = m_Spread.Get();
	if (spread == nullptr) {
		Debug::LogWarningCat("[SpreadCoinAnimation] No coin burst; ", operation, " is skipped");
	}
	return spread;
}

void SpreadCoinAnimation::Play(const int amountToEarn) {
	if (CoinAnimation_Spread* const spread = Spread("Play")) {
		spread->Play(amountToEarn);
	}
}

void SpreadCoinAnimation::IncreaseCoinCount(const int amount) {
	if (CoinAnimation_Spread* const spread = Spread("IncreaseCoinCount")) {
		spread->IncreaseCoinCount(amount);
	}
}

void SpreadCoinAnimation::SetCoinText(const double amount) {
	if (CoinAnimation_Spread* const spread = Spread("SetCoinText")) {
		spread->SetCoinText(amount);
	}
}
} // namespace Quennel::GameTemplate::Snippets::Demo
