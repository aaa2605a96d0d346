#pragma once

#include "engine/core/Guarded.h"
#include "engine/tween/TweenManager.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct SequenceItem {
	float Start = 0.0f;
	// Slot 0 marks a callback item.
	std::uint32_t Slot = 0;
	std::uint32_t Generation = 0;
	std::function<void()> Callback;
};

struct TweenData {
	std::uint32_t Generation = 1;
	bool Alive = false;
	bool IsSequence = false;
	std::unique_ptr<ITweenTrack> Track;
	float Duration = 0.0f;
	float Delay = 0.0f;
	float DelayElapsed = 0.0f;
	int Loops = 1;
	LoopType Loop = LoopType::Restart;
	Ease EaseType = Ease::OutQuad;
	EaseParameters EaseShape;
	std::optional<AnimationCurve> EaseCurve;
	std::string Id;
	std::optional<TweenTarget> Target;
	bool AutoKill = true;
	bool Playing = true;
	bool Started = false;
	bool Completed = false;
	bool IgnoreTimeScale = false;
	bool InSequence = false;
	int CreatedFrame = 0;
	// Seconds into the loops, delay excluded.
	float Position = 0.0f;
	std::function<void()> StartCallback;
	std::function<void()> UpdateCallback;
	std::function<void()> CompleteCallback;
	std::function<void()> KillCallback;
	std::vector<SequenceItem> Items;
	float LastInsertStart = 0.0f;
	int SequenceLoop = 0;
	float SequenceTime = -1.0f;
};

struct TweenManager::State {
	struct OrderEntry {
		std::uint32_t Slot;
		std::uint32_t Generation;
	};

	// A deque keeps every tween where it is while callbacks make new ones during an update.
	std::deque<TweenData> Slots;
	std::vector<std::uint32_t> FreeSlots;
	std::vector<std::uint32_t> ReleasedSlots;
	std::vector<OrderEntry> Order;
	// Tracks of killed tweens live on until no callback can still be running inside them.
	std::vector<std::unique_ptr<ITweenTrack>> Graveyard;
	TweenManager* Owner = nullptr;
	int Frame = -1;
	int Depth = 0;

	Tween Create(std::unique_ptr<ITweenTrack> track, float duration, bool sequence);
	[[nodiscard]] bool IsCurrent(std::uint32_t slot, std::uint32_t generation) const;
	void Advance(std::uint32_t slot, float deltaTime);
	bool StartIfNeeded(std::uint32_t slot);
	void Render(std::uint32_t slot, float position);
	void RenderSequence(std::uint32_t slot, float position);
	void DriveItems(std::uint32_t slot, float time);
	void DriveChild(std::uint32_t child, float localPosition);
	void RewindChildren(std::uint32_t slot);
	void Finish(std::uint32_t slot, bool allowAutoKill);
	bool JumpToEnd(std::uint32_t slot, bool allowAutoKill);
	void CompleteAndKill(std::uint32_t slot, bool complete);
	void AddToSequence(std::uint32_t sequence, float start, const Tween& tween);
	void KillSlot(std::uint32_t slot, bool silent);
	bool CheckTarget(std::uint32_t slot);
	void ReleaseSlots();
	int ForEachTopLevel(const std::function<bool(const TweenData&)>& match,
	                    const std::function<void(std::uint32_t)>& action);
	[[nodiscard]] float FullDuration(const TweenData& data) const;
	[[nodiscard]] float Eased(const TweenData& data, float fraction) const;
};

/// Calls the callback from a copy: it may replace or destroy the stored one while it runs.
// A callback that throws is logged and the tween goes on: one faulty callback must not stop the others.
inline void Raise(const std::function<void()>& callback) {
	if (callback) {
		const std::function<void()> copy = callback;
		RunGuarded("[Tween] callback:", copy);
	}
}
} // namespace Engine
