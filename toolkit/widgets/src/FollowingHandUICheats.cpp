/*
 * Registers a toggle cheat that adds the following hand to the control manager or removes it.
 * Install has to run for the cheat to exist, and toggling does nothing while there is no hand
 * instance.
 */
#include "toolkit/widgets/FollowingHandUICheats.h"

#include "toolkit/widgets/FollowingHandUI.h"

#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/ToggleCheatAttribute.h"

namespace Tarvo::Widgets::Cheats {
void FollowingHandUICheats::Install() {
	Engine::Reflection::CheatRegistry::Register(
	    "Tarvo.Widgets.Cheats", "FollowingHandUICheats", "ActiveFollowingHand",
	    Engine::Reflection::ToggleCheatAttribute("Active Following Hand", false),
	    &FollowingHandUICheats::ActiveFollowingHand);
}

void FollowingHandUICheats::ActiveFollowingHand(const bool active) {
	FollowingHandUI* hand = FollowingHandUI::Instance();
	if (hand == nullptr) {
		return;
	}
	if (active) {
		hand->AddControllable();
	} else {
		hand->RemoveControllable();
	}
}
} // namespace Tarvo::Widgets::Cheats
