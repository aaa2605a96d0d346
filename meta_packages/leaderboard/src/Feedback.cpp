/*
 * Forwards each request to the haptics or sound singleton, looked up anew on every call so that no
 * pointer is kept between calls. A sound also stays silent when its event id is 0 or less, which
 * PlaySound checks.
 */
#include "Feedback.h"

#include "meta_packages/leaderboard/LeaderboardSoundController.h"

namespace Tarvo::Leaderboard::Feedback {
void Haptic(const MobileToolkit::Native::HapticType type) {
	if (const MobileToolkit::Native::HapticsManager* const haptics =
	        MobileToolkit::Native::HapticsManager::Instance()) {
		haptics->Haptics(type);
	}
}

void ClickSound() {
	if (const LeaderboardSoundController* const sounds = LeaderboardSoundController::Instance()) {
		sounds->PlayClickSound();
	}
}

void TickSound() {
	if (const LeaderboardSoundController* const sounds = LeaderboardSoundController::Instance()) {
		sounds->PlayTickSound();
	}
}

void ValidationSound() {
	if (const LeaderboardSoundController* const sounds = LeaderboardSoundController::Instance()) {
		sounds->PlayValidationSound();
	}
}
} // namespace Tarvo::Leaderboard::Feedback
