#pragma once

namespace Tarvo::Cheats {
/// One kind of visual a HideEntityCheat marker can hide.
class ICheatHider {
public:
	virtual ~ICheatHider() = default;
	/// true shows the visual, false hides it.
	virtual void Toggle(bool enable) = 0;
};
} // namespace Tarvo::Cheats
