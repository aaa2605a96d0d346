#include "game/brenk/AuthoredTypes.h"

#include "game/brenk/SkinShopAndChestTypes.h"

namespace Mirrowick::Brenk {
void RegisterAuthoredTypes() {
	RegisterSkinShopAndChestTypes();
}
} // namespace Mirrowick::Brenk
