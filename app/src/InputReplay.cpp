#include "InputReplay.h"

#include "engine/core/Time.h"
#include "toolkit/controls/InputRecorderController.h"

#include <optional>
#include <utility>

namespace Brenk::App {
namespace {
using Tarvo::Controls::InputData;
using RecordedKind = Tarvo::Controls::InputEvent;

// Stamps are float differences of the game clock, so a stamp recorded at a frame may come out a hair after that
// frame's time when played back; far less than a frame, so no event moves to a neighbouring one.
constexpr double STAMP_TOLERANCE = 1e-4;

std::optional<Engine::InputEventType> PointerTypeOf(const int kind) {
	switch (static_cast<RecordedKind>(kind)) {
	case RecordedKind::Pressed: return Engine::InputEventType::PointerDown;
	case RecordedKind::Moved: return Engine::InputEventType::PointerMove;
	case RecordedKind::Released: return Engine::InputEventType::PointerUp;
	case RecordedKind::Held: break;
	}
	return std::nullopt;
}

Engine::InputEvent PointerEvent(const InputData& data, const Engine::InputEventType type) {
	Engine::InputEvent event;
	event.Type = type;
	// Finger 0 is the mouse on the desktop, as the window delivers it.
	event.Source = data.Id == 0 ? Engine::PointerSource::Mouse : Engine::PointerSource::Touch;
	event.Button = Engine::MouseButton::Left;
	event.FingerId = data.Id;
	event.Position = data.Position;
	return event;
}
} // namespace

InputReplay::InputReplay(std::deque<InputData> events) : m_Events(std::move(events)) {}

std::unique_ptr<InputReplay> InputReplay::Open(const std::filesystem::path& path) {
	std::optional<std::deque<InputData>> events = Tarvo::Controls::InputRecorderController::ReadSequenceFile(path);
	if (!events) {
		return nullptr;
	}
	return std::make_unique<InputReplay>(std::move(*events));
}

void InputReplay::CollectEvents(int /*frame*/, std::vector<Engine::InputEvent>& events) {
	const double now = Engine::Time::TimeSinceStartAsDouble();
	if (!m_Started) {
		m_FirstFrameTime = now;
		m_Started = true;
	}
	const double elapsed = now - m_FirstFrameTime;
	while (!m_Events.empty() && m_Events.front().Timestamp <= elapsed + STAMP_TOLERANCE) {
		if (const std::optional<Engine::InputEventType> type = PointerTypeOf(m_Events.front().Event)) {
			events.push_back(PointerEvent(m_Events.front(), *type));
		}
		m_Events.pop_front();
	}
}
} // namespace Brenk::App
