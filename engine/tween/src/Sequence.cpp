#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include "TweenState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
void TweenManager::State::AddToSequence(std::uint32_t sequence, float start, const Tween& tween) {
	TweenData& data = Slots[sequence];
	if (!data.IsSequence) {
		return;
	}
	if (data.Started) {
		Log::Write(LogType::Warning, "[Tween] A sequence that has started takes nothing more");
		return;
	}
	TweenData* child = tween.Manager() == Owner ? Owner->Find(tween.Slot(), tween.Generation()) : nullptr;
	if (child == nullptr || child == &data || child->InSequence || child->Started) {
		Log::Write(LogType::Warning,
		           "[Tween] Only a live tween that has not started and belongs to no sequence can join one");
		return;
	}
	child->InSequence = true;
	// A tween inside a sequence cannot loop forever: the sequence would never reach its end.
	child->Loops = std::max(child->Loops, 1);
	const float placed = std::max(start, 0.0f) + child->Delay;
	data.Items.push_back({placed, tween.Slot(), tween.Generation(), {}});
	data.LastInsertStart = std::max(start, 0.0f);
	data.Duration = std::max(data.Duration, placed + FullDuration(*child));
}

namespace {
float SafeTime(float seconds) {
	return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
	if (const TweenData* data = Data()) {
		Manager()->m_State->AddToSequence(Slot(), data->Duration, tween);
	}
	return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
	if (const TweenData* data = Data()) {
		Manager()->m_State->AddToSequence(Slot(), data->LastInsertStart, tween);
	}
	return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
	if (Data() != nullptr) {
		Manager()->m_State->AddToSequence(Slot(), SafeTime(time), tween);
	}
	return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
	if (TweenData* data = Data(); data != nullptr && !data->Started) {
		data->Duration += SafeTime(seconds);
	}
	return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
	if (const TweenData* data = Data()) {
		InsertCallback(data->Duration, std::move(callback));
	}
	return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
	if (TweenData* data = Data(); data != nullptr && !data->Started) {
		const float start = SafeTime(time);
		data->Items.push_back({start, 0, 0, std::move(callback)});
		data->Duration = std::max(data->Duration, start);
	}
	return *this;
}

} // namespace Engine
