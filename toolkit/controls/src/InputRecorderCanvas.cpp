/*
 * Runs the panel that records, lists and replays input sequences. Button handlers act on the
 * recorder created in Awake, then bring labels, clock bar and button visibility in line. The id
 * list and an index into it, -1 for none, select the sequence; a change to either is followed by
 * RefreshActiveSequence, which loads the file that playback will use. The panel also receives hub
 * input, to reopen itself on a four-corner code, and playback events, which move the clock and end
 * the session.
 */
#include "toolkit/controls/InputRecorderCanvas.h"

#include "SequenceIds.h"
#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "foundations/extensions/TimeExtensions.h"

#include "engine/app/LocalClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Tarvo::Controls {
namespace {
constexpr float KONAMI_CODE_DELAY = 1.5f;

std::string Countdown(const float seconds) {
	return TimeExtensions::ToCountdownString(static_cast<int>(seconds), false);
}

// Handles are resolved at each use, so a panel lacking this label, or one whose label is gone,
// just skips the update. The button helpers below work alike.
void SetText(const Engine::Handle<Engine::Text>& label, const std::string_view text) {
	if (Engine::Text* live = label.Get()) {
		live->SetText(text);
	}
}

void SetShown(const Engine::Handle<Engine::Button>& button, const bool shown) {
	if (Engine::Button* live = button.Get()) {
		live->sceneObject().SetActive(shown);
	}
}

void Bind(const Engine::Handle<Engine::Button>& button, std::function<void()> handler) {
	if (Engine::Button* live = button.Get()) {
		(void)live->onClick.AddListener(std::move(handler));
	}
}

// Two digits each for year, month and day, a dash, then hour, minute and second: 14:07:09 ends the
// text with "-140709". These 13 characters and the terminator fit the buffer.
std::string LocalTimeText() {
	using namespace std::chrono;
	const Engine::LocalClock::DateTime now = Engine::LocalClock::Now();
	const local_days day = floor<days>(now);
	const year_month_day date{day};
	// Subtracting the day's midnight leaves the time of day.
	const hh_mm_ss<seconds> time{now - day};
	char text[16];
	std::snprintf(text, sizeof(text), "%02d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()) % 100,
	              static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
	              static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
	              static_cast<int>(time.seconds().count()));
	return text;
}
} // namespace

void InputRecorderCanvas::ShowCanvas() {
	if (InputRecorderCanvas* panel = Instance()) {
		panel->sceneObject().SetActive(true);
		// Both steps are needed: IsVisible wants an active object as well as an enabled canvas.
		panel->Show(true);
		return;
	}
	if (!Engine::Templates::Contains(PANEL_RESOURCE_NAME)) {
		RegisterTemplate();
	}
	if (Engine::SceneObject* made = Engine::Object::Instantiate(PANEL_RESOURCE_NAME)) {
		if (InputRecorderCanvas* panel = made->GetComponentInChildren<InputRecorderCanvas>(true)) {
			s_Instance = panel;
			panel->Show(true);
		}
	}
}

void InputRecorderCanvas::SetSequenceFilter(const std::string_view filter) {
	s_SequenceFilter = std::string(filter);
	if (InputRecorderCanvas* panel = Instance()) {
		panel->RefreshSequences();
	}
}

bool InputRecorderCanvas::IsVisible() const {
	const Engine::Canvas* canvas = m_Canvas.Get();
	return canvas != nullptr && canvas->enabled() && sceneObject().activeInHierarchy();
}

void InputRecorderCanvas::OnCloseButtonClicked() {
	Show(false);
}

void InputRecorderCanvas::OnRecordGoButtonClicked() {
	HideRecordingPanel();
	StartRecording();
}

void InputRecorderCanvas::OnDeleteControlSequenceButtonClicked() {
	if (m_AllSequences.empty() || m_ActiveSequenceID < 0) {
		return;
	}
	m_ControllableRecorder->DeleteActiveSequence();
	m_AllSequences.erase(m_AllSequences.begin() + m_ActiveSequenceID);
	// The follower slides into the freed index, so the index moves only at the end of the list:
	// deleting entry 2 of 3 gives min(2, 1) = 1, and deleting the only entry gives min(0, -1) =
	// -1, meaning none.
	m_ActiveSequenceID = std::min(m_ActiveSequenceID, static_cast<int>(m_AllSequences.size()) - 1);
	RefreshActiveSequence();
}

void InputRecorderCanvas::NextSequence() {
	const int count = static_cast<int>(m_AllSequences.size());
	// Wraps past the end: with 3 entries, index 2 becomes 3 % 3 = 0. The empty case is split off
	// because a remainder by zero is undefined.
	m_ActiveSequenceID = count == 0 ? -1 : (m_ActiveSequenceID + 1) % count;
	RefreshActiveSequence();
}

void InputRecorderCanvas::PreviousSequence() {
	const int count = static_cast<int>(m_AllSequences.size());
	// Adding count keeps the left side from going negative, as % would keep the sign: with 3
	// entries, index 0 becomes (0 - 1 + 3) % 3 = 2.
	m_ActiveSequenceID = count == 0 ? -1 : (m_ActiveSequenceID - 1 + count) % count;
	RefreshActiveSequence();
}

void InputRecorderCanvas::Stop() {
	if (m_RecordInProgress) {
		StopRecording();
	} else if (m_PlaybackInProgress) {
		StopPlayback();
	}
}

void InputRecorderCanvas::StartRecording() {
	const std::string id = GetNewSequenceID();
	// A refusal leaves the panel as it was, since no state has been changed yet.
	if (!m_ControllableRecorder->StartRecording(id)) {
		return;
	}
	m_RecordInProgress = true;
	SetText(m_ActiveSequenceText, id);
	ToggleButtonVisibility(true);
	m_StartRecordingTimestamp = Engine::Time::TimeSinceStart();
	// The final length is unknown while recording, so the bar is simply shown full and red.
	SetClock(1.0f, Engine::Color::red);
	HideWhenAutoHiding();
}

void InputRecorderCanvas::StopRecording() {
	m_RecordInProgress = false;
	// Has to precede RefreshActiveSequence, which reads the file written here back in to get its
	// duration.
	m_ControllableRecorder->StopRecording();
	SetClock(0.0f, Engine::Color::white);
	// The new sequence goes to the end of the list and is selected without listing the folder
	// again, whatever position a later listing gives it.
	m_AllSequences.push_back(m_ControllableRecorder->ActiveSequenceID());
	m_ActiveSequenceID = static_cast<int>(m_AllSequences.size()) - 1;
	RefreshActiveSequence();
	ToggleButtonVisibility(false);
}

void InputRecorderCanvas::StartPlayback() {
	if (m_ActiveSequenceID < 0 || !m_ControllableRecorder->StartPlayback()) {
		return;
	}
	m_PlaybackInProgress = true;
	ToggleButtonVisibility(true);
	HideWhenAutoHiding();
}

void InputRecorderCanvas::StopPlayback() {
	m_PlaybackInProgress = false;
	m_ControllableRecorder->StopPlayback();
	// Sets the clock back to zero and loads the sequence again, ready for another replay.
	RefreshActiveSequence();
	ToggleButtonVisibility(false);
}

void InputRecorderCanvas::RefreshSequences() {
	SetText(m_ActiveFilterText, s_SequenceFilter.empty() ? "No active filter" : "Filter: " + s_SequenceFilter);
	// The filter is reduced to id characters just as GetNewSequenceID does it, so that it matches
	// the ids built from it; the label above shows it as entered.
	m_AllSequences = InputRecorderController::ListAllSequences(Detail::SequenceIdCharacters(s_SequenceFilter));
	// Selects the last one listed, or -1 when the list is empty.
	m_ActiveSequenceID = static_cast<int>(m_AllSequences.size()) - 1;
	RefreshActiveSequence();
}

void InputRecorderCanvas::RefreshActiveSequence() {
	SetClock(0.0f, Engine::Color::white);
	if (m_ActiveSequenceID < 0 || m_ActiveSequenceID >= static_cast<int>(m_AllSequences.size())) {
		m_CurrentSequenceDuration = 0.0f;
		SetText(m_CurrentTimeText, "00:00");
		SetText(m_ActiveSequenceDurationText, "00:00");
		SetText(m_ActiveSequenceText, "No active sequence");
		return;
	}
	const std::string& id = m_AllSequences[static_cast<std::size_t>(m_ActiveSequenceID)];
	SetText(m_ActiveSequenceText, id);
	// The duration is kept because OnPlaybackUpdate divides by it to fill the bar.
	m_CurrentSequenceDuration = m_ControllableRecorder->LoadSequence(id);
	// Rounded up, so 2.3 seconds read as 3, while running times are rounded down.
	SetText(m_ActiveSequenceDurationText, Countdown(std::ceil(m_CurrentSequenceDuration)));
	SetText(m_CurrentTimeText, "00:00");
}

// Joins filter, name and time with underscores, with a fixed word in place of an empty filter or
// name. Starting with the filter ties a new recording to the filter it was made under.
std::string InputRecorderCanvas::GetNewSequenceID() const {
	const std::string filter = Detail::SequenceIdCharacters(s_SequenceFilter);
	const Engine::InputField* field = m_InputFieldIdValue.Get();
	const std::string name = Detail::SequenceIdCharacters(field != nullptr ? field->text() : std::string());
	return (filter.empty() ? std::string(SEQUENCE_FILTER_NONE) : filter) + "_" +
	       (name.empty() ? std::string(SEQUENCE_NAME_NONE) : name) + "_" + LocalTimeText();
}

// Stop is shown exactly when the other five are hidden, so the selection cannot be changed from
// the panel while a recording or replay depends on it.
void InputRecorderCanvas::ToggleButtonVisibility(const bool recordingOrPlaying) {
	SetShown(m_StopButton, recordingOrPlaying);
	for (const Engine::Handle<Engine::Button>* button :
	     {&m_StartRecordingButton, &m_StartPlaybackButton, &m_DeleteControlSequenceButton, &m_NextSequenceButton,
	      &m_PreviousSequenceButton}) {
		SetShown(*button, !recordingOrPlaying);
	}
}

void InputRecorderCanvas::ShowRecordingPanel() {
	if (Engine::SceneObject* picker = m_RecordNamePicker.Get()) {
		picker->SetActive(true);
	}
}

void InputRecorderCanvas::HideRecordingPanel() {
	if (Engine::SceneObject* picker = m_RecordNamePicker.Get()) {
		picker->SetActive(false);
	}
}

void InputRecorderCanvas::ValidateKonamiInput(const KonamiCode corner, const float timeStamp) {
	// Keyed by corner, so the order is free and pressing the same corner twice counts once, though
	// it does renew the time limit.
	m_KonamiCode[corner] = true;
	m_LastKonamiCodeTimestamp = timeStamp;
	if (m_KonamiCode.size() == 4) {
		Show(true);
		m_KonamiCode.clear();
	}
}

void InputRecorderCanvas::NotifyInputPressed(int /*inputId*/, const Engine::Vector2 position, const float timeStamp) {
	// The limit applies to the gap since the last corner press, not to the whole code: corners at
	// 0, 1, 2 and 3 seconds pass, while a gap of 1.6 starts over.
	if (timeStamp - m_LastKonamiCodeTimestamp > KONAMI_CODE_DELAY) {
		m_KonamiCode.clear();
	}
	const Engine::Vector2 at = ControlManager::ScreenToViewportPoint(position);
	const bool left = at.x < 0.2f;
	const bool right = at.x > 0.8f;
	const bool bottom = at.y < 0.2f;
	const bool top = at.y > 0.8f;
	// A corner is the outer fifth on both axes: (150, 450) on a 1000 by 500 screen gives (0.15,
	// 0.9), the top left. Presses elsewhere neither count nor clear the corners collected so far.
	if ((left || right) && (bottom || top)) {
		ValidateKonamiInput(
		    bottom ? (left ? KonamiCode::BL : KonamiCode::BR) : (left ? KonamiCode::TL : KonamiCode::TR), timeStamp);
	}
}

void InputRecorderCanvas::Awake() {
	s_Instance = this;
	m_Canvas = GetComponent<Engine::Canvas>();
	ControlManager::Instance().AddControllable(*this);
	m_PlaybackUpdateSubscription = RecordedInputPlaybackController::OnPlaybackUpdate.Subscribe(
	    [this](const float elapsed) { OnPlaybackUpdate(elapsed); });
	m_PlaybackEndSubscription = RecordedInputPlaybackController::OnPlaybackEnd.Subscribe([this] { OnPlaybackEnd(); });
	// Must exist before RefreshSequences below, which loads the selected sequence through it.
	m_ControllableRecorder = std::make_unique<InputRecorderController>();
	Bind(m_CloseButton, [this] { OnCloseButtonClicked(); });
	Bind(m_StartRecordingButton, [this] { OnStartRecordingButtonClicked(); });
	Bind(m_StartPlaybackButton, [this] { OnStartPlaybackButtonClicked(); });
	Bind(m_DeleteControlSequenceButton, [this] { OnDeleteControlSequenceButtonClicked(); });
	Bind(m_NextSequenceButton, [this] { NextSequence(); });
	Bind(m_PreviousSequenceButton, [this] { PreviousSequence(); });
	Bind(m_StopButton, [this] { Stop(); });
	Bind(m_RecordGOButton, [this] { OnRecordGoButtonClicked(); });
	Bind(m_RecordCancelButton, [this] { OnRecordCancelButtonClicked(); });
	RefreshSequences();
}

void InputRecorderCanvas::Update() {
	if (m_RecordInProgress) {
		// Both labels get the elapsed time, because the sequence's length grows as it is recorded.
		const std::string elapsed = Countdown(std::floor(Engine::Time::TimeSinceStart() - m_StartRecordingTimestamp));
		SetText(m_CurrentTimeText, elapsed);
		SetText(m_ActiveSequenceDurationText, elapsed);
	}
}

void InputRecorderCanvas::OnDestroy() {
	ControlManager::Instance().Forget(*this);
	m_ControllableRecorder.reset();
	// Cleared only if it still points here, so a panel that has since taken over stays registered.
	if (s_Instance.Get() == this) {
		s_Instance = nullptr;
	}
}

// Switches the canvas alone and leaves the object active, so a hidden panel goes on counting
// recording time and hearing the corner presses that bring it back.
void InputRecorderCanvas::Show(const bool visible) {
	if (Engine::Canvas* canvas = m_Canvas.Get()) {
		canvas->SetEnabled(visible);
	}
}

void InputRecorderCanvas::HideWhenAutoHiding() {
	const Engine::Toggle* autoHide = m_AutoHideToggle.Get();
	if (autoHide != nullptr && autoHide->isOn()) {
		Show(false);
	}
}

void InputRecorderCanvas::SetClock(const float fraction, const Engine::Color& color) {
	Engine::Image* fill = m_ClockFill.Get();
	if (fill == nullptr) {
		return;
	}
	fill->SetColor(color);
	// Anchored from its parent's left edge to the fraction of its width, so the bar follows the parent's size.
	Engine::RectTransform& rect = fill->rectTransform();
	rect.SetAnchorMin({0.0f, 0.0f});
	// Clamped because a poll can land past the recorded length: 10.2 seconds of a 10 second
	// sequence give 1.02, drawn as a full bar.
	rect.SetAnchorMax({std::clamp(fraction, 0.0f, 1.0f), 1.0f});
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
}

void InputRecorderCanvas::OnPlaybackUpdate(const float elapsed) {
	SetText(m_CurrentTimeText, Countdown(std::floor(elapsed)));
	// A sequence of no length is over as soon as it starts: the bar shows it full.
	SetClock(m_CurrentSequenceDuration > 0.0f ? elapsed / m_CurrentSequenceDuration : 1.0f, Engine::Color::white);
}

void InputRecorderCanvas::OnPlaybackEnd() {
	StopPlayback();
	// Brings the panel back in case auto-hide closed it when the replay began.
	Show(true);
}
} // namespace Tarvo::Controls
