/*
 * Searches the collected lifecycle events for a given one, in linear time.
 */
#include "engine/render/DisplayEvents.h"

#include <algorithm>

namespace Engine {
bool DisplayEvents::Has(const LifecycleEvent event) const {
	return std::find(Lifecycle.begin(), Lifecycle.end(), event) != Lifecycle.end();
}
} // namespace Engine
