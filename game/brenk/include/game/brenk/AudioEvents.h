#pragma once

namespace Mirrowick::Brenk {
/// The game's sound events; each member's name is the key of one event of the audio event table, and None plays
/// nothing.
enum class AudioEvents {
	None = 0,
	Lose = 1,
	WagonExplosion_Explosion = 2,
	WagonExplosion_Cry = 3,
	Win = 4,
	Wagon_Movements = 5,
	WagonJump_Cry = 6,
	CollectibleCollected = 7,
	BigSlopeCries = 8,
	WagonJump_Validation = 9,
	Wagon_FallImpact = 10,
	Looping_Cries = 11,
	Wagon_Sparks = 12,
	Wind = 13,
	BrickWallExplosion = 14,
	Passenger_Panic = 15,
	Wagon_Jump_Joy = 16,
	Coin_Spawn = 17,
	Coin_Reached = 18,
	Button_Open = 19,
	Button_Back = 20,
	Key_Spawn = 21,
	Key_Collect = 22,
	ChestRoom_OpenChest = 23,
	ChestRoom_BestReward = 24,
	ChestRoom_Opening = 25,
	Gift_Collect = 26,
};

/// Makes AudioEvents known as the sound-event enumeration of the game's main code module; calling it again does
/// nothing.
void RegisterAudioEvents();
} // namespace Mirrowick::Brenk
