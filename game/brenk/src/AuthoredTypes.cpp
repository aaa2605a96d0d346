#include "game/brenk/AuthoredTypes.h"

#include "game/brenk/LevelTypes.h"

namespace Mirrowick::Brenk {
void RegisterAuthoredTypes() {
	static bool registered = false;
	if (registered) {
		return;
	}
	registered = true;
	RegisterLevelTypes();
}
} // namespace Mirrowick::Brenk
