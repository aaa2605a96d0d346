#pragma once

#include <cstdint>

namespace Engine {
/// Which pairs of the 32 object layers ignore each other, as the physics worlds keep it: symmetric, and every pair
/// meets until told otherwise.
class LayerPairMatrix {
public:
	/// Layers outside 0 to 31 change nothing.
	void Set(int layer1, int layer2, bool ignore);
	/// False for a layer outside 0 to 31.
	[[nodiscard]] bool Ignores(int layer1, int layer2) const;
	/// Every pair meets again.
	void Clear();

private:
	// Row i has bit j set when layers i and j ignore each other.
	std::uint32_t m_Rows[32] = {};
};
} // namespace Engine
