#pragma once

namespace Tarvo::MobileToolkit {
/// A component whose loading caps the splash bar.
class ILoadable {
public:
	virtual ~ILoadable() = default;
	/// 1 means done.
	[[nodiscard]] virtual float GetLoadingProgress() = 0;
};
} // namespace Tarvo::MobileToolkit
