/*
 * Keeps a symmetric table of ignored layer pairs, one 32-bit row per layer. Layers outside 0 to 31
 * are never stored and never ignored.
 */
#include "engine/core/LayerPairMatrix.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {
bool IsLayer(const int layer) {
	return layer >= 0 && layer < 32;
}
} // namespace

void LayerPairMatrix::Set(const int layer1, const int layer2, const bool ignore) {
	if (!IsLayer(layer1) || !IsLayer(layer2)) {
		return;
	}
	const std::uint32_t bit1 = 1u << layer1;
	const std::uint32_t bit2 = 1u << layer2;
	if (ignore) {
		// Both rows change together, so Ignores can read just one: for layers 3 and 5, row 3 gains
		// 32 and row 5 gains 8.
		m_Rows[layer1] |= bit2;
		m_Rows[layer2] |= bit1;
	} else {
		m_Rows[layer1] &= ~bit2;
		m_Rows[layer2] &= ~bit1;
	}
}

bool LayerPairMatrix::Ignores(const int layer1, const int layer2) const {
	return IsLayer(layer1) && IsLayer(layer2) && (m_Rows[layer1] & (1u << layer2)) != 0;
}

void LayerPairMatrix::Clear() {
	std::fill(std::begin(m_Rows), std::end(m_Rows), 0u);
}
} // namespace Engine
