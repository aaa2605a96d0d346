#pragma once

#include "engine/tween/TweenManager.h"

#include <string>
#include <vector>

namespace Engine::Testing {
/// Values written by tweens are compared this closely: float time steps add rounding.
inline constexpr float TOLERANCE = 1e-4f;

/// A tween manager stepped by hand: each Step is one frame of fixed seconds, starting with frame 1.
class TweenTestLoop {
public:
	explicit TweenTestLoop(float deltaTime) : m_DeltaTime(deltaTime) { m_Tweens.BeginFrame(0); }

	void Step(int frames = 1, float timeScale = 1.0f) {
		for (int i = 0; i < frames; ++i) {
			m_Tweens.BeginFrame(++m_Frame);
			m_Tweens.Update(m_DeltaTime * timeScale, m_DeltaTime);
		}
	}
	[[nodiscard]] TweenManager& Tweens() { return m_Tweens; }
	[[nodiscard]] int Frame() const { return m_Frame; }

	/// A float tween of value to end over duration seconds.
	[[nodiscard]] Tween Float(float& value, float end, float duration) {
		return m_Tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
	}

private:
	TweenManager m_Tweens;
	float m_DeltaTime;
	int m_Frame = 0;
};

/// Records what happened, in order, as short texts.
struct EventLog {
	std::vector<std::string> Entries;
	std::function<void()> Record(std::string text) {
		return [this, text = std::move(text)] { Entries.push_back(text); };
	}
};
} // namespace Engine::Testing
