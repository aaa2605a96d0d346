#pragma once

#include "engine/core/Handle.h"

#include <unordered_map>

namespace Engine {
/// Originals to copies for one Instantiate of an object tree, handed to each copy's RemapReferences.
class CloneMap {
public:
	/// The copy of original, or nullptr when original was not part of the copied tree.
	[[nodiscard]] Object* Find(const Object* original) const;
	/// Points handle at the copy of its target when the target was copied; leaves it alone otherwise.
	template <typename T> void Remap(Handle<T>& handle) const {
		if (Object* copy = Find(handle.Get())) {
			handle = Handle<T>(static_cast<T*>(copy));
		}
	}

private:
	friend class Detail::World;
	std::unordered_map<const Object*, Object*> m_Copies;
};
} // namespace Engine
