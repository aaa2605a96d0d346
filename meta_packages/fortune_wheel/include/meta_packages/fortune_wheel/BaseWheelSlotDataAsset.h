#pragma once

#include <string>

namespace Tarvo::FortuneWheel {
/// What one slot of the wheel shows and pays.
class BaseWheelSlotDataAsset {
public:
	virtual ~BaseWheelSlotDataAsset() = default;

	/// The icon's sprite resource name.
	std::string Image;

	[[nodiscard]] virtual std::string DisplayText() const { return m_DisplayText; }
	virtual void SetDisplayText(std::string text) { m_DisplayText = std::move(text); }
	/// Pays the prize.
	virtual void ClaimReward() const = 0;

private:
	std::string m_DisplayText;
};
} // namespace Tarvo::FortuneWheel
