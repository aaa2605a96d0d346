#pragma once

#include <vector>

namespace Tarvo::Lattice {
/// Chunk slots awaiting a new mesh, handed back in the order they were first marked so re-meshing repeats.
class DirtyChunkSet {
public:
	/// Forgets everything and takes slots 0 to count − 1.
	void Resize(int count);
	/// Marks slot unless it is marked already or outside the slots.
	void Add(int slot);
	void Clear();
	[[nodiscard]] const std::vector<int>& Items() const { return m_Order; }

private:
	std::vector<int> m_Order;
	std::vector<bool> m_Marked;
};
} // namespace Tarvo::Lattice
