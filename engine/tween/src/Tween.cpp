#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include "TweenState.h"

#include <cmath>

namespace Engine {
namespace {
template <typename Change> Tween& Modify(Tween& tween, TweenData* data, Change change) {
	if (data != nullptr) {
		change(*data);
	}
	return tween;
}
} // namespace

TweenData* Tween::Data() const {
	return m_Manager != nullptr ? m_Manager->Find(m_Slot, m_Generation) : nullptr;
}

Tween& Tween::SetEase(Ease ease, const EaseParameters& parameters) {
	return Modify(*this, Data(), [&](TweenData& data) {
		data.EaseType = ease;
		data.EaseShape = parameters;
		data.EaseCurve.reset();
	});
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
	return Modify(*this, Data(), [&](TweenData& data) { data.EaseCurve = curve; });
}

Tween& Tween::SetDelay(float seconds) {
	return Modify(*this, Data(),
	              [&](TweenData& data) { data.Delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; });
}

Tween& Tween::SetLoops(int count, LoopType type) {
	return Modify(*this, Data(), [&](TweenData& data) {
		data.Loops = count < 0 ? -1 : count;
		data.Loop = type;
	});
}

Tween& Tween::SetId(std::string_view id) {
	return Modify(*this, Data(), [&](TweenData& data) { data.Id = std::string(id); });
}

Tween& Tween::SetTarget(TweenTarget target) {
	return Modify(*this, Data(), [&](TweenData& data) { data.Target = std::move(target); });
}

Tween& Tween::SetAutoKill(bool autoKill) {
	return Modify(*this, Data(), [&](TweenData& data) { data.AutoKill = autoKill; });
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
	return Modify(*this, Data(), [&](TweenData& data) { data.IgnoreTimeScale = ignoreTimeScale; });
}

Tween& Tween::OnStart(std::function<void()> callback) {
	return Modify(*this, Data(), [&](TweenData& data) { data.StartCallback = std::move(callback); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
	return Modify(*this, Data(), [&](TweenData& data) { data.UpdateCallback = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
	return Modify(*this, Data(), [&](TweenData& data) { data.CompleteCallback = std::move(callback); });
}

Tween& Tween::OnKill(std::function<void()> callback) {
	return Modify(*this, Data(), [&](TweenData& data) { data.KillCallback = std::move(callback); });
}

void Tween::Pause() {
	Modify(*this, Data(), [](TweenData& data) { data.Playing = false; });
}

void Tween::Play() {
	Modify(*this, Data(), [](TweenData& data) { data.Playing = true; });
}

void Tween::Kill(bool complete) {
	if (Data() != nullptr) {
		m_Manager->m_State->CompleteAndKill(m_Slot, complete);
	}
}

void Tween::Complete() {
	if (Data() != nullptr) {
		TweenManager::State& state = *m_Manager->m_State;
		++state.Depth;
		state.JumpToEnd(m_Slot, true);
		--state.Depth;
		state.ReleaseSlots();
	}
}

bool Tween::IsActive() const {
	return Data() != nullptr;
}

bool Tween::IsPlaying() const {
	const TweenData* data = Data();
	return data != nullptr && data->Playing && !data->Completed;
}

bool Tween::IsComplete() const {
	const TweenData* data = Data();
	return data != nullptr && data->Completed;
}

float Tween::Duration() const {
	const TweenData* data = Data();
	return data != nullptr ? data->Duration : 0.0f;
}

ITweenTrack* Tween::Track() const {
	TweenData* data = Data();
	return data != nullptr ? data->Track.get() : nullptr;
}

} // namespace Engine
