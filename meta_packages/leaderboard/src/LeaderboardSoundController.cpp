/*
 * Plays the sound event with the given number, and stays silent for zero or a negative one.
 */
#include "meta_packages/leaderboard/LeaderboardSoundController.h"

#include "toolkit/audio/AudioManager.h"

namespace Tarvo::Leaderboard {
void LeaderboardSoundController::PlaySound(const int soundEvent) {
	if (soundEvent > 0) {
		Audio::AudioManager::Play(Audio::AudioManager::IntToMainEnum(soundEvent));
	}
}
} // namespace Tarvo::Leaderboard
