#pragma once

#include "engine/input/IInputSource.h"
#include "toolkit/controls/InputData.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>

namespace Brenk::App {
/// A recorded input file played into the input device as the raw pointer events a person would have sent: finger 0
/// as the mouse with its left button, other ids as touch fingers. Each event goes out in the first frame whose game
/// time, counted from the first frame the replay sees, reaches its stamp, in file order; Held events add nothing,
/// since the device keeps a pressed finger down by itself. Added to the device as one of its sources.
class InputReplay : public Engine::IInputSource {
public:
	explicit InputReplay(std::deque<Tarvo::Controls::InputData> events);

	/// The replay of the input recorder's file at path; none, with the reason logged, for a missing or damaged file.
	[[nodiscard]] static std::unique_ptr<InputReplay> Open(const std::filesystem::path& path);
	/// How many events of the file have not gone out yet.
	[[nodiscard]] std::size_t PendingCount() const { return m_Events.size(); }

	void CollectEvents(int frame, std::vector<Engine::InputEvent>& events) override;

private:
	std::deque<Tarvo::Controls::InputData> m_Events;
	double m_FirstFrameTime = 0.0;
	bool m_Started = false;
};
} // namespace Brenk::App
