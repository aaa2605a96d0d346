#pragma once

namespace Tarvo::Controls {
/// The main UI's group, whose pointer hits the input locks switch off while any lock is held.
class IMainUIGroup {
public:
	virtual ~IMainUIGroup() = default;
	virtual void SetBlocksRaycasts(bool blocksRaycasts) = 0;
};
} // namespace Tarvo::Controls
