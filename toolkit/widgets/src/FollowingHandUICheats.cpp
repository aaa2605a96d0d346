#include "toolkit/widgets/FollowingHandUICheats.h"

#include "toolkit/widgets/FollowingHandUI.h"

namespace Tarvo::Widgets::Cheats {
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
