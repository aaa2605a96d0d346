#pragma once

#include "meta_packages/fortune_wheel/BaseWheelSlotDataAsset.h"
#include "meta_packages/fortune_wheel/FortuneWheel.h"
#include "meta_packages/fortune_wheel/FortuneWheelControlsManager.h"
#include "meta_packages/fortune_wheel/Tick.h"

#include "engine/math/Vector2.h"
#include "engine/testing/TestLoop.h"

#include <memory>
#include <vector>

namespace FortuneWheelTests {
/// A slot asset that counts its payouts.
class CountedPrize final : public Tarvo::FortuneWheel::BaseWheelSlotDataAsset {
public:
	explicit CountedPrize(int index) : Index(index) {}
	void ClaimReward() const override { ++Claims; }

	int Index = 0;
	mutable int Claims = 0;
};

/// A wheel of n counted slots at (200, 300) with its tick and controls manager, built and awake; frames of 0.02 s.
struct WheelScene {
	explicit WheelScene(int slotCount = 6);

	/// One finger pressed at centre + from, moved by the turn of degrees about the centre, and not yet released.
	void Drag(float degrees, Engine::Vector2 from = {100.0f, 0.0f});
	void Release();
	/// Steps whole frames of the loop for about that many seconds.
	void Run(float seconds);
	[[nodiscard]] int TotalClaims() const;
	[[nodiscard]] float WheelDegrees() const;

	Engine::Testing::TestLoop Loop{0.02f};
	Tarvo::FortuneWheel::FortuneWheel* Wheel = nullptr;
	Tarvo::FortuneWheel::Tick* Pointer = nullptr;
	Tarvo::FortuneWheel::FortuneWheelControlsManager* Controls = nullptr;
	std::vector<std::shared_ptr<CountedPrize>> Prizes;

private:
	Engine::Vector2 m_Finger;
	float m_Clock = 0.0f;
};
} // namespace FortuneWheelTests
