#pragma once

#include <functional>
#include <utility>

namespace Engine {
/// What a tween animates: captures its start when the tween starts and writes eased values.
class ITweenTrack {
public:
	virtual ~ITweenTrack() = default;
	/// Reads the current value as the start, unless a start was given.
	virtual void CaptureStart() = 0;
	/// Writes the value at eased fraction eased of loop number loop (incremental loops add one change per loop).
	virtual void Apply(float eased, int loop, bool incremental) = 0;
};

/// A value read through a reader and written through a writer; T needs T + (T - T) * float.
template <typename T> class ValueTrack : public ITweenTrack {
public:
	ValueTrack(std::function<T()> reader, std::function<void(const T&)> writer, T end)
	    : m_Reader(std::move(reader)), m_Writer(std::move(writer)), m_Start(end), m_End(std::move(end)) {}

	/// Fixes the start value; the reader is no longer asked for it.
	void ChangeStartValue(const T& start) {
		m_Start = start;
		m_HasStart = true;
	}

	void CaptureStart() override {
		if (!m_HasStart) {
			m_Start = m_Reader();
			m_HasStart = true;
		}
	}

	void Apply(float eased, int loop, bool incremental) override {
		const float amount = incremental ? static_cast<float>(loop) + eased : eased;
		m_Writer(m_Start + (m_End - m_Start) * amount);
	}

private:
	std::function<T()> m_Reader;
	std::function<void(const T&)> m_Writer;
	T m_Start;
	T m_End;
	bool m_HasStart = false;
};
} // namespace Engine
