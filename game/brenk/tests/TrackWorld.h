#pragma once

#include "BrenkWorld.h"

#include "game/brenk/TrackTrain.h"

#include "game_template/vibration/VibrationManager.h"

#include "sdks/haptics/HapticsSdk.h"
#include "toolkit/audio/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace BrenkTests {
/// A train the track pieces act on: it queues removals up to its length, hands out its lead's follower and keeps
/// the paths given to its wagons.
class FakeTrackTrain final : public Mirrowick::Brenk::TrackTrain::Train {
public:
	using PathList = Mirrowick::Brenk::TrackTrain::PathList;

	FakeTrackTrain() { Mirrowick::Brenk::TrackTrain::SetCurrent(this); }
	~FakeTrackTrain() override { Mirrowick::Brenk::TrackTrain::SetCurrent(nullptr); }
	FakeTrackTrain(const FakeTrackTrain&) = delete;
	FakeTrackTrain& operator=(const FakeTrackTrain&) = delete;

	[[nodiscard]] int WagonCount() const override { return Wagons; }
	void RemoveWagon(const Mirrowick::Brenk::ObstacleType type) override {
		++RemovalRequests;
		if (static_cast<int>(Removals.size()) < Wagons) {
			Removals.push_back(type);
		}
	}
	[[nodiscard]] Tarvo::Bezier::PathFollower* LeadFollower() const override { return Wagons > 0 ? Lead : nullptr; }
	void SetWagonsPaths(const PathList& paths, const bool initialize) override {
		WagonsPaths.push_back(paths);
		Initialized = initialize;
	}
	[[nodiscard]] float LateralInputDelta() const override { return Steering; }

	/// Forgets what the track asked of it.
	void Clear() {
		RemovalRequests = 0;
		Removals.clear();
		WagonsPaths.clear();
	}

	int Wagons = 1;
	Tarvo::Bezier::PathFollower* Lead = nullptr;
	float Steering = 0.0f;
	int RemovalRequests = 0;
	std::vector<Mirrowick::Brenk::ObstacleType> Removals;
	std::vector<PathList> WagonsPaths;
	bool Initialized = false;
};

/// The game world with its vibration and audio managers, haptics on, and an effect template "Test_FX" whose
/// placements are kept.
class TrackWorld : public BrenkWorld {
protected:
	TrackWorld() {
		Sdks::Haptics::HapticsSdk::Settings().DeviceSupportsHaptics = true;
		CreateGame();
		Engine::SceneObject::Create("Vibration").AddComponent<Quennel::Vibration::VibrationManager>();
		Engine::SceneObject::Create("Audio").AddComponent<Tarvo::Audio::AudioManager>();
		Tarvo::Audio::AudioManager::SetAudioEnabled(true);
		Engine::Templates::Register("Test_FX", [this]() -> Engine::SceneObject& {
			Engine::SceneObject& effect = Engine::SceneObject::Create("Test_FX");
			effect.AddComponent<Engine::ParticleSystem>().main().playOnAwake = false;
			Effects.emplace_back(&effect);
			return effect;
		});
	}

	/// The haptic presets played so far, in order.
	[[nodiscard]] static std::vector<std::string> Haptics() {
		std::vector<std::string> presets;
		for (const Engine::Json& entry :
		     Sdks::Testing::SdkTestEnvironment::Recorded(Sdks::Haptics::HapticsSdk::RECORD, "PlayPreset")) {
			presets.push_back(entry.GetString("type"));
		}
		return presets;
	}

	FakeTrackTrain Train;
	std::vector<Engine::Handle<Engine::SceneObject>> Effects;
};
} // namespace BrenkTests
