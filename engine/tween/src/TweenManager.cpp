#include "engine/tween/TweenManager.h"

#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include "TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
struct LoopPoint {
	int Loop = 0;
	// Fraction of the loop in the direction the values run: a backward yoyo pass counts down from 1.
	float Fraction = 0.0f;
	bool Backward = false;
};

int LoopCount(const TweenData& data) {
	return data.Loops < 0 ? -1 : std::max(data.Loops, 1);
}

LoopPoint Locate(const TweenData& data, float position) {
	const int loops = LoopCount(data);
	LoopPoint point;
	if (data.Duration <= 0.0f) {
		point.Loop = std::max(loops, 1) - 1;
		point.Fraction = 1.0f;
	} else {
		point.Loop = static_cast<int>(std::floor(position / data.Duration));
		float local = position - static_cast<float>(point.Loop) * data.Duration;
		if (loops > 0 && point.Loop >= loops) {
			point.Loop = loops - 1;
			local = data.Duration;
		}
		point.Fraction = std::clamp(local / data.Duration, 0.0f, 1.0f);
	}
	point.Backward = data.Loop == LoopType::Yoyo && point.Loop % 2 == 1;
	if (point.Backward) {
		point.Fraction = 1.0f - point.Fraction;
	}
	return point;
}

float SafeSeconds(float seconds) {
	return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

TweenManager::TweenManager() : m_State(std::make_unique<State>()) {
	m_State->Owner = this;
	// Slot 0 stays unused so a default handle never finds a tween.
	m_State->Slots.emplace_back();
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Default() {
	// Plugged into the frame loop on first use: whoever makes the first tween also makes it advance.
	struct Wired {
		TweenManager Manager;
		Subscription FrameStart =
		    FrameLoop::AddPhaseHook(FramePhase::MainThreadQueue, [this] { Manager.BeginFrame(Time::FrameCount()); });
		Subscription Advance = FrameLoop::AddPhaseHook(
		    FramePhase::Tweens, [this] { Manager.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
		// The clocks rewind on reset, so the frame count the manager stamps new tweens with must too.
		Subscription Reset = EngineState::AddResetHook([this] {
			Manager.KillAll();
			Manager.BeginFrame(Time::FrameCount());
		});
	};
	static Wired wired;
	return wired.Manager;
}

TweenData* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) const {
	return m_State->IsCurrent(slot, generation) ? &m_State->Slots[slot] : nullptr;
}

Tween TweenManager::Add(std::unique_ptr<ITweenTrack> track, float duration) {
	return m_State->Create(std::move(track), duration, false);
}

Sequence TweenManager::CreateSequence() {
	return Sequence(m_State->Create(nullptr, 0.0f, true));
}

void TweenManager::BeginFrame(int frame) {
	m_State->Frame = frame;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
	State& state = *m_State;
	deltaTime = SafeSeconds(deltaTime);
	unscaledDeltaTime = SafeSeconds(unscaledDeltaTime);
	++state.Depth;
	// Tweens made by callbacks during this walk are appended past its end and wait for the next frame anyway.
	const std::size_t count = state.Order.size();
	for (std::size_t i = 0; i < count; ++i) {
		const State::OrderEntry entry = state.Order[i];
		if (!state.IsCurrent(entry.Slot, entry.Generation)) {
			continue;
		}
		const TweenData& data = state.Slots[entry.Slot];
		if (data.InSequence || data.CreatedFrame >= state.Frame) {
			continue;
		}
		// A value getter or setter may throw too; that tween alone loses its step.
		RunGuarded("[Tween]", [&] { state.Advance(entry.Slot, data.IgnoreTimeScale ? unscaledDeltaTime : deltaTime); });
	}
	--state.Depth;
	std::erase_if(state.Order, [&](const State::OrderEntry& entry) {
		return !state.IsCurrent(entry.Slot, entry.Generation) || state.Slots[entry.Slot].InSequence;
	});
	state.ReleaseSlots();
}

int TweenManager::Kill(std::string_view id, bool complete) {
	return m_State->ForEachTopLevel([id](const TweenData& data) { return data.Id == id; },
	                                [&](std::uint32_t slot) { m_State->CompleteAndKill(slot, complete); });
}

int TweenManager::KillTarget(std::uint64_t key, bool complete) {
	return m_State->ForEachTopLevel([key](const TweenData& data) { return data.Target && data.Target->Key == key; },
	                                [&](std::uint32_t slot) { m_State->CompleteAndKill(slot, complete); });
}

void TweenManager::KillAll(bool complete) {
	m_State->ForEachTopLevel([](const TweenData&) { return true; },
	                         [&](std::uint32_t slot) { m_State->CompleteAndKill(slot, complete); });
}

int TweenManager::Pause(std::string_view id) {
	return m_State->ForEachTopLevel([id](const TweenData& data) { return data.Id == id; },
	                                [&](std::uint32_t slot) { m_State->Slots[slot].Playing = false; });
}

int TweenManager::Play(std::string_view id) {
	return m_State->ForEachTopLevel([id](const TweenData& data) { return data.Id == id; },
	                                [&](std::uint32_t slot) { m_State->Slots[slot].Playing = true; });
}

int TweenManager::Complete(std::string_view id) {
	return m_State->ForEachTopLevel([id](const TweenData& data) { return data.Id == id; },
	                                [&](std::uint32_t slot) { m_State->JumpToEnd(slot, true); });
}

bool TweenManager::IsTweening(std::string_view id) const {
	return std::any_of(m_State->Order.begin(), m_State->Order.end(), [&](const State::OrderEntry& entry) {
		return m_State->IsCurrent(entry.Slot, entry.Generation) && m_State->Slots[entry.Slot].Id == id;
	});
}

bool TweenManager::IsTweeningTarget(const std::uint64_t key) const {
	return std::any_of(m_State->Order.begin(), m_State->Order.end(), [&](const State::OrderEntry& entry) {
		if (!m_State->IsCurrent(entry.Slot, entry.Generation)) {
			return false;
		}
		const TweenData& data = m_State->Slots[entry.Slot];
		return data.Target && data.Target->Key == key;
	});
}

int TweenManager::ActiveCount() const {
	return static_cast<int>(
	    std::count_if(m_State->Order.begin(), m_State->Order.end(), [&](const State::OrderEntry& entry) {
		    return m_State->IsCurrent(entry.Slot, entry.Generation) && !m_State->Slots[entry.Slot].InSequence;
	    }));
}

Tween TweenManager::State::Create(std::unique_ptr<ITweenTrack> track, float duration, bool sequence) {
	ReleaseSlots();
	std::uint32_t slot = 0;
	if (!FreeSlots.empty()) {
		slot = FreeSlots.back();
		FreeSlots.pop_back();
	} else {
		slot = static_cast<std::uint32_t>(Slots.size());
		Slots.emplace_back();
	}
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	data = TweenData{};
	data.Generation = generation;
	data.Alive = true;
	data.IsSequence = sequence;
	data.Track = std::move(track);
	data.Duration = SafeSeconds(duration);
	data.CreatedFrame = Frame;
	if (sequence) {
		data.EaseType = Ease::Linear;
	}
	Order.push_back({slot, generation});
	return Tween(Owner, slot, generation);
}

bool TweenManager::State::IsCurrent(std::uint32_t slot, std::uint32_t generation) const {
	return slot != 0 && slot < Slots.size() && Slots[slot].Alive && Slots[slot].Generation == generation;
}

float TweenManager::State::FullDuration(const TweenData& data) const {
	if (data.Duration <= 0.0f) {
		return 0.0f;
	}
	const int loops = LoopCount(data);
	return loops < 0 ? std::numeric_limits<float>::infinity() : data.Duration * static_cast<float>(loops);
}

float TweenManager::State::Eased(const TweenData& data, float fraction) const {
	if (data.EaseCurve) {
		const std::vector<Keyframe>& keys = data.EaseCurve->Keys();
		const float length = keys.empty() ? 0.0f : keys.back().Time;
		return data.EaseCurve->Evaluate(length > 0.0f ? fraction * length : fraction);
	}
	return EvaluateEase(data.EaseType, fraction, data.EaseShape);
}

bool TweenManager::State::CheckTarget(std::uint32_t slot) {
	const TweenData& data = Slots[slot];
	if (data.Target && data.Target->IsAlive && !data.Target->IsAlive()) {
		KillSlot(slot, true);
		return false;
	}
	return true;
}

bool TweenManager::State::StartIfNeeded(std::uint32_t slot) {
	TweenData& data = Slots[slot];
	if (data.Started) {
		return true;
	}
	const std::uint32_t generation = data.Generation;
	data.Started = true;
	if (data.Track) {
		data.Track->CaptureStart();
	}
	Raise(data.StartCallback);
	return IsCurrent(slot, generation);
}

void TweenManager::State::Advance(std::uint32_t slot, float deltaTime) {
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	if (!data.Playing || data.Completed || !CheckTarget(slot)) {
		return;
	}
	if (!data.Started) {
		if (data.DelayElapsed < data.Delay) {
			data.DelayElapsed += deltaTime;
			if (data.DelayElapsed < data.Delay) {
				return;
			}
			// Time left over after the delay already counts towards the tween.
			deltaTime = data.DelayElapsed - data.Delay;
		}
		if (!StartIfNeeded(slot)) {
			return;
		}
	}
	const float full = FullDuration(data);
	const float position = std::min(data.Position + deltaTime, full);
	Render(slot, position);
	if (!IsCurrent(slot, generation)) {
		return;
	}
	Raise(data.UpdateCallback);
	if (IsCurrent(slot, generation) && position >= full) {
		Finish(slot, true);
	}
}

void TweenManager::State::Render(std::uint32_t slot, float position) {
	TweenData& data = Slots[slot];
	data.Position = position;
	if (data.IsSequence) {
		RenderSequence(slot, position);
		return;
	}
	if (data.Track) {
		const LoopPoint point = Locate(data, position);
		data.Track->Apply(Eased(data, point.Fraction), point.Loop, data.Loop == LoopType::Incremental);
	}
}

void TweenManager::State::RenderSequence(std::uint32_t slot, float position) {
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	const LoopPoint point = Locate(data, position);
	while (data.SequenceLoop < point.Loop) {
		const bool backward = data.Loop == LoopType::Yoyo && data.SequenceLoop % 2 == 1;
		DriveItems(slot, backward ? 0.0f : data.Duration);
		if (!IsCurrent(slot, generation)) {
			return;
		}
		++data.SequenceLoop;
		if (data.Loop == LoopType::Yoyo) {
			// A pass starts where the last one turned, so the turning point's callbacks do not run twice.
			data.SequenceTime = data.SequenceLoop % 2 == 1 ? data.Duration : 0.0f;
		} else {
			RewindChildren(slot);
			if (!IsCurrent(slot, generation)) {
				return;
			}
			data.SequenceTime = -1.0f;
		}
	}
	DriveItems(slot, Eased(data, point.Fraction) * data.Duration);
}

void TweenManager::State::DriveItems(std::uint32_t slot, float time) {
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	const float previous = data.SequenceTime;
	const bool forward = time >= previous;
	data.SequenceTime = time;
	const std::size_t count = data.Items.size();
	for (std::size_t k = 0; k < count; ++k) {
		const SequenceItem& item = data.Items[forward ? k : count - 1 - k];
		const float start = item.Start;
		if (item.Slot == 0) {
			const bool passed = forward ? previous < start && start <= time : time <= start && start < previous;
			if (passed) {
				Raise(item.Callback);
			}
		} else if (IsCurrent(item.Slot, item.Generation)) {
			const TweenData& child = Slots[item.Slot];
			const bool reached = forward ? time >= start : child.Started && previous > start;
			const float local = std::clamp(time - start, 0.0f, FullDuration(child));
			if (reached && !(child.Started && child.Position == local)) {
				DriveChild(item.Slot, local);
			}
		}
		if (!IsCurrent(slot, generation)) {
			return;
		}
	}
}

void TweenManager::State::DriveChild(std::uint32_t child, float localPosition) {
	TweenData& data = Slots[child];
	const std::uint32_t generation = data.Generation;
	if (!CheckTarget(child) || !StartIfNeeded(child)) {
		return;
	}
	Render(child, localPosition);
	if (!IsCurrent(child, generation)) {
		return;
	}
	Raise(data.UpdateCallback);
	if (!IsCurrent(child, generation)) {
		return;
	}
	const bool atEnd = localPosition >= FullDuration(data);
	if (atEnd && !data.Completed) {
		data.Completed = true;
		Raise(data.CompleteCallback);
	} else if (!atEnd) {
		data.Completed = false;
	}
}

void TweenManager::State::RewindChildren(std::uint32_t slot) {
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	for (std::size_t k = data.Items.size(); k-- > 0;) {
		const SequenceItem& item = data.Items[k];
		if (item.Slot != 0 && IsCurrent(item.Slot, item.Generation) && Slots[item.Slot].Started) {
			DriveChild(item.Slot, 0.0f);
			if (!IsCurrent(slot, generation)) {
				return;
			}
		}
	}
}

void TweenManager::State::Finish(std::uint32_t slot, bool allowAutoKill) {
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	data.Completed = true;
	Raise(data.CompleteCallback);
	if (allowAutoKill && IsCurrent(slot, generation) && data.AutoKill) {
		KillSlot(slot, false);
	}
}

bool TweenManager::State::JumpToEnd(std::uint32_t slot, bool allowAutoKill) {
	TweenData& data = Slots[slot];
	const std::uint32_t generation = data.Generation;
	const float full = FullDuration(data);
	if (data.Completed || !std::isfinite(full) || !CheckTarget(slot) || !StartIfNeeded(slot)) {
		return IsCurrent(slot, generation);
	}
	Render(slot, full);
	if (IsCurrent(slot, generation)) {
		Raise(data.UpdateCallback);
	}
	if (IsCurrent(slot, generation)) {
		Finish(slot, allowAutoKill);
	}
	return IsCurrent(slot, generation);
}

void TweenManager::State::CompleteAndKill(std::uint32_t slot, bool complete) {
	++Depth;
	if (!complete || JumpToEnd(slot, false)) {
		KillSlot(slot, false);
	}
	--Depth;
	ReleaseSlots();
}

void TweenManager::State::KillSlot(std::uint32_t slot, bool silent) {
	TweenData& data = Slots[slot];
	if (!data.Alive) {
		return;
	}
	data.Alive = false;
	// Generations skip 0 on wrap-around so no stale handle can ever match a fresh tween.
	data.Generation = data.Generation == std::numeric_limits<std::uint32_t>::max() ? 1 : data.Generation + 1;
	const std::function<void()> killCallback = std::move(data.KillCallback);
	const std::vector<SequenceItem> items = std::move(data.Items);
	if (data.Track) {
		Graveyard.push_back(std::move(data.Track));
	}
	data.StartCallback = nullptr;
	data.UpdateCallback = nullptr;
	data.CompleteCallback = nullptr;
	data.Target.reset();
	ReleasedSlots.push_back(slot);
	for (const SequenceItem& item : items) {
		if (item.Slot != 0 && IsCurrent(item.Slot, item.Generation)) {
			KillSlot(item.Slot, silent);
		}
	}
	if (!silent && killCallback) {
		Raise(killCallback);
	}
}

void TweenManager::State::ReleaseSlots() {
	if (Depth > 0) {
		return;
	}
	FreeSlots.insert(FreeSlots.end(), ReleasedSlots.begin(), ReleasedSlots.end());
	ReleasedSlots.clear();
	Graveyard.clear();
}

int TweenManager::State::ForEachTopLevel(const std::function<bool(const TweenData&)>& match,
                                         const std::function<void(std::uint32_t)>& action) {
	std::vector<OrderEntry> chosen;
	for (const OrderEntry& entry : Order) {
		if (IsCurrent(entry.Slot, entry.Generation) && !Slots[entry.Slot].InSequence && match(Slots[entry.Slot])) {
			chosen.push_back(entry);
		}
	}
	int count = 0;
	++Depth;
	for (const OrderEntry& entry : chosen) {
		if (IsCurrent(entry.Slot, entry.Generation)) {
			action(entry.Slot);
			++count;
		}
	}
	--Depth;
	ReleaseSlots();
	return count;
}
} // namespace Engine
