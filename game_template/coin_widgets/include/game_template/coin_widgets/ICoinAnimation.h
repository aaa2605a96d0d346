#pragma once

namespace Quennel::Widgets::Animations {
/// What a scene's coin display offers the template's sample game: a burst, a delayed count and a direct label.
class ICoinAnimation {
public:
	virtual ~ICoinAnimation() = default;
	virtual void Play(int amountToEarn) = 0;
	virtual void IncreaseCoinCount(int amountToEarn) = 0;
	virtual void SetCoinText(double amount) = 0;
};
} // namespace Quennel::Widgets::Animations
