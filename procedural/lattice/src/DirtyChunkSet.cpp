/*
 * Pairs an ordered list with one flag per slot, so a duplicate is refused without searching the
 * list.
 */
#include "procedural/lattice/DirtyChunkSet.h"

namespace Tarvo::Lattice {
void DirtyChunkSet::Resize(const int count) {
	m_Order.clear();
	m_Marked.assign(static_cast<std::size_t>(count > 0 ? count : 0), false);
}

void DirtyChunkSet::Add(const int slot) {
	if (slot < 0 || slot >= static_cast<int>(m_Marked.size()) || m_Marked[static_cast<std::size_t>(slot)]) {
		return;
	}
	m_Marked[static_cast<std::size_t>(slot)] = true;
	m_Order.push_back(slot);
}

void DirtyChunkSet::Clear() {
	// The list names the flags to reset, so it must be emptied last.
	for (const int slot : m_Order) {
		m_Marked[static_cast<std::size_t>(slot)] = false;
	}
	m_Order.clear();
}
} // namespace Tarvo::Lattice
