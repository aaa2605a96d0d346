#pragma once

#include "toolkit/controls/IControllable.h"
#include "toolkit/controls/InputData.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Controls {
/// Records what the fingers do into sequence files of the persistent data folder, reads them back and hands them to
/// the playback source. Registered with the input hub only while recording. A sequence file
/// "ControlSequence_<id>.csv" holds one line per event: stamp;id;x;y;kind;delta x;delta y;True|False.
class InputRecorderController : public IControllable {
public:
	using InputEvent = Controls::InputEvent;
	/// A position or delta in pixels.
	using Vector2Input = Engine::Vector2;
	using InputData = Controls::InputData;

	static constexpr std::string_view NAME_PREFIX = "ControlSequence";
	static constexpr std::string_view FILE_EXTENSION = ".csv";

	InputRecorderController() = default;
	~InputRecorderController() override;
	InputRecorderController(const InputRecorderController&) = delete;
	InputRecorderController& operator=(const InputRecorderController&) = delete;

	[[nodiscard]] const std::string& ActiveSequenceID() const { return m_ActiveSequenceID; }
	/// The events being recorded or last read; none before the first recording or read.
	[[nodiscard]] const std::optional<std::deque<InputData>>& RecordedSession() const { return m_RecordedSession; }
	[[nodiscard]] bool RecordInProgress() const { return m_RecordInProgress; }

	/// Starts a new empty recording under id, stamped from now on the game clock; false when one runs.
	bool StartRecording(const std::string& id);
	/// Ends the recording and writes its file.
	void StopRecording();
	/// Replays the current session through the playback source; false without one.
	bool StartPlayback();
	void StopPlayback();
	/// Reads the sequence of id as the current session; its duration in seconds (0 for a missing or damaged file).
	float LoadSequence(const std::string& id);
	/// Deletes the file of the active id.
	void DeleteActiveSequence();
	/// The ids of the folder's sequence files, in the folder listing's order; only those of the filter when given.
	[[nodiscard]] static std::vector<std::string> ListAllSequences(std::string_view filter);

	/// Writes the current session as the file of id, whole or not at all.
	void SerializeSequence(const std::string& id) const;
	/// Reads the file of id as the current session; its duration.
	float DeserializeSequence(const std::string& id);
	/// Reads the sequence file at path; none, with the reason logged, for a missing or damaged file.
	[[nodiscard]] static std::optional<std::deque<InputData>> ReadSequenceFile(const std::filesystem::path& path);
	/// One file line, without its terminator; numbers in the shortest form that reads back the same.
	[[nodiscard]] static std::string Serialize(const InputData& data);
	/// The file of id inside the persistent data folder; characters other than letters, digits, "-" and "_" are
	/// dropped from id so the path never leaves the folder.
	[[nodiscard]] static std::filesystem::path GetCSVFilePathFromID(std::string_view id);
	/// Whether an event of this finger is the panel's own: its press began over UI and the selected element is
	/// part of the recorder panel.
	[[nodiscard]] bool DiscardInput(int inputId) const;

	void ResetInputs() override {}
	void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) override;
	void NotifyInputHeld(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyInputReleased(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyAttitudeChanged(Engine::Quaternion /*orientation*/, float /*timeStamp*/) override {}

private:
	void Record(int inputId, Engine::Vector2 position, InputEvent kind, Engine::Vector2 delta, bool onUI);

	std::optional<std::deque<InputData>> m_RecordedSession;
	bool m_RecordInProgress = false;
	float m_StartTimestamp = 0.0f;
	std::string m_ActiveSequenceID;
	std::set<int> m_ActiveUIInputs;
};
} // namespace Tarvo::Controls
