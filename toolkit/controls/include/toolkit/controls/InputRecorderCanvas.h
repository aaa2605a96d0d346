#pragma once

#include "toolkit/controls/IControllable.h"
#include "toolkit/controls/InputRecorderController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Controls {
/// The input recorder's debug panel: lists the sequences of the current filter, names and starts recordings, plays,
/// deletes and browses them. Touching the four screen corners within 1.5 s of each other shows it. Stays registered
/// with the input hub for its whole life. Set its parts before the object is first activated.
class InputRecorderCanvas : public Engine::Behaviour, public IControllable {
public:
	static constexpr std::string_view SEQUENCE_FILTER_NONE = "global";
	static constexpr std::string_view SEQUENCE_NAME_NONE = "noname";
	static constexpr std::string_view PANEL_RESOURCE_NAME = "InputRecorderCanvas";

	/// The screen corners of the unlock gesture.
	enum class KonamiCode { BL = 0, BR = 1, TL = 2, TR = 3 };

	Engine::Handle<Engine::Button> m_CloseButton;
	Engine::Handle<Engine::Button> m_StartRecordingButton;
	Engine::Handle<Engine::Button> m_StartPlaybackButton;
	Engine::Handle<Engine::Button> m_DeleteControlSequenceButton;
	Engine::Handle<Engine::Button> m_NextSequenceButton;
	Engine::Handle<Engine::Button> m_PreviousSequenceButton;
	Engine::Handle<Engine::Button> m_StopButton;
	Engine::Handle<Engine::Text> m_ActiveSequenceText;
	Engine::Handle<Engine::Text> m_CurrentTimeText;
	Engine::Handle<Engine::Text> m_ActiveSequenceDurationText;
	Engine::Handle<Engine::Text> m_ActiveFilterText;
	/// Its width shows progress, from 0 to its parent's width; red while recording.
	Engine::Handle<Engine::Image> m_ClockFill;
	Engine::Handle<Engine::Toggle> m_AutoHideToggle;
	Engine::Handle<Engine::SceneObject> m_RecordNamePicker;
	Engine::Handle<Engine::InputField> m_InputFieldIdValue;
	Engine::Handle<Engine::Button> m_RecordGOButton;
	Engine::Handle<Engine::Button> m_RecordCancelButton;

	/// The panel, or null.
	[[nodiscard]] static InputRecorderCanvas* Instance() { return s_Instance.Get(); }
	/// Shows the panel, making it from the template "InputRecorderCanvas" when there is none.
	static void ShowCanvas();
	[[nodiscard]] static const std::string& SequenceFilter() { return s_SequenceFilter; }
	/// Lists only the sequences of this filter from now on (all for an empty one).
	static void SetSequenceFilter(std::string_view filter);
	/// Registers the template "InputRecorderCanvas": the panel on a canvas over a portrait screen, hidden.
	static void RegisterTemplate();

	[[nodiscard]] bool IsVisible() const;
	[[nodiscard]] const std::vector<std::string>& AllSequences() const { return m_AllSequences; }
	/// The index of the shown sequence in AllSequences, or -1.
	[[nodiscard]] int ActiveSequenceIndex() const { return m_ActiveSequenceID; }
	[[nodiscard]] InputRecorderController& Recorder() { return *m_ControllableRecorder; }

	void OnCloseButtonClicked();
	void OnStartRecordingButtonClicked() { ShowRecordingPanel(); }
	void OnRecordGoButtonClicked();
	void OnRecordCancelButtonClicked() { HideRecordingPanel(); }
	void OnStartPlaybackButtonClicked() { StartPlayback(); }
	void OnDeleteControlSequenceButtonClicked();
	void NextSequence();
	void PreviousSequence();
	void Stop();
	void StartRecording();
	void StopRecording();
	void StartPlayback();
	void StopPlayback();
	void RefreshSequences();
	void RefreshActiveSequence();
	/// Filter (or "global") + "_" + the typed name without spaces (or "noname") + "_" + the local time as
	/// yyMMdd-HHmmss; only letters, digits, "-" and "_" are kept of the filter and the name.
	[[nodiscard]] std::string GetNewSequenceID() const;
	/// Recording or playing: only the stop button; browsing: every button but stop.
	void ToggleButtonVisibility(bool recordingOrPlaying);
	void ShowRecordingPanel();
	void HideRecordingPanel();
	void ValidateKonamiInput(KonamiCode corner, float timeStamp);

	void ResetInputs() override {}
	/// The unlock gesture.
	void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyInputMoved(int, Engine::Vector2, Engine::Vector2, float) override {}
	void NotifyInputHeld(int, Engine::Vector2, float) override {}
	void NotifyInputReleased(int, Engine::Vector2, float) override {}
	void NotifyAttitudeChanged(Engine::Quaternion, float) override {}

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	void Show(bool visible);
	void HideWhenAutoHiding();
	void SetClock(float fraction, const Engine::Color& color);
	void OnPlaybackUpdate(float elapsed);
	void OnPlaybackEnd();

	static inline Engine::Handle<InputRecorderCanvas> s_Instance;
	static inline std::string s_SequenceFilter;

	std::unique_ptr<InputRecorderController> m_ControllableRecorder;
	bool m_RecordInProgress = false;
	bool m_PlaybackInProgress = false;
	std::vector<std::string> m_AllSequences;
	int m_ActiveSequenceID = -1;
	float m_CurrentSequenceDuration = 0.0f;
	float m_StartRecordingTimestamp = 0.0f;
	Engine::Handle<Engine::Canvas> m_Canvas;
	float m_LastKonamiCodeTimestamp = 0.0f;
	std::map<KonamiCode, bool> m_KonamiCode;
	Engine::Subscription m_PlaybackUpdateSubscription;
	Engine::Subscription m_PlaybackEndSubscription;
};
} // namespace Tarvo::Controls
