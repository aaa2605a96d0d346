/*
 * Records live input into a session in memory, saves it as a file and hands sessions to playback.
 * While a recording runs, the object is registered with ControlManager, whose notifications pass
 * through DiscardInput and end in Record, which appends them to m_RecordedSession. StopRecording
 * unregisters and writes the session under m_ActiveSequenceID; LoadSequence fills the same member
 * from a file, so StartPlayback plays whichever came last. m_RecordInProgress stands for the
 * registration with the hub.
 */
#include "toolkit/controls/InputRecorderController.h"

#include "SequenceIds.h"
#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/InputRecorderCanvas.h"
#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "foundations/core/Debug.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace Tarvo::Controls {
namespace fs = std::filesystem;

InputRecorderController::~InputRecorderController() {
	// A recording cut off here leaves the hub but is not written to a file.
	if (m_RecordInProgress) {
		ControlManager::Instance().Forget(*this);
	}
}

bool InputRecorderController::StartRecording(const std::string& id) {
	if (m_RecordInProgress) {
		return false;
	}
	// Session, id, flag and start time are set before joining the hub, because a receiver that
	// joins during the dispatch of a press is given that same press at once.
	m_RecordedSession.emplace();
	m_ActiveSequenceID = id;
	m_RecordInProgress = true;
	m_StartTimestamp = Engine::Time::TimeSinceStart();
	ControlManager::Instance().AddControllable(*this);
	return true;
}

void InputRecorderController::StopRecording() {
	if (!m_RecordInProgress) {
		return;
	}
	m_RecordInProgress = false;
	ControlManager::Instance().RemoveControllable(*this);
	SerializeSequence(m_ActiveSequenceID);
}

bool InputRecorderController::StartPlayback() {
	// An empty session is no obstacle: it is passed on and ends at the first playback update.
	if (!m_RecordedSession) {
		return false;
	}
	RecordedInputPlaybackController::StartSession(*m_RecordedSession);
	return true;
}

void InputRecorderController::StopPlayback() {
	RecordedInputPlaybackController::StopSession();
}

float InputRecorderController::LoadSequence(const std::string& id) {
	m_ActiveSequenceID = id;
	return DeserializeSequence(id);
}

void InputRecorderController::DeleteActiveSequence() {
	std::error_code error;
	fs::remove(GetCSVFilePathFromID(m_ActiveSequenceID), error);
	if (error) {
		Debug::LogErrorCat("[Input Recorder] Could not delete the sequence ", m_ActiveSequenceID, ": ",
		                   error.message());
	}
}

std::vector<std::string> InputRecorderController::ListAllSequences(const std::string_view filter) {
	std::vector<std::string> ids;
	std::error_code error;
	for (const fs::directory_entry& entry : fs::directory_iterator(Engine::Application::PersistentDataPath(), error)) {
		const std::string stem = entry.path().stem().string();
		if (!entry.is_regular_file() || !stem.starts_with(NAME_PREFIX) || entry.path().extension() != FILE_EXTENSION) {
			continue;
		}
		const std::size_t firstSeparator = stem.find('_');
		if (firstSeparator == std::string::npos) {
			continue;
		}
		// The id is all that follows the first underscore, and the filter must equal its part up
		// to the next one. With a prefix that holds no underscore, prefix + "_walk_2" gives the id
		// "walk_2", which passes the filter "walk" but not "wal".
		const std::string id = stem.substr(firstSeparator + 1);
		if (!filter.empty() && id.substr(0, id.find('_')) != filter) {
			continue;
		}
		ids.push_back(id);
	}
	return ids;
}

fs::path InputRecorderController::GetCSVFilePathFromID(const std::string_view id) {
	// Saving, loading and deleting all get their path here, so they agree on the name. Ids that
	// differ only in dropped characters share a file: "a b" and "ab" lead to the same one.
	return fs::path(Engine::Application::PersistentDataPath()) /
	       (std::string(NAME_PREFIX) + "_" + Detail::SequenceIdCharacters(id) + std::string(FILE_EXTENSION));
}

bool InputRecorderController::DiscardInput(const int inputId) const {
	// Only an input that began on UI can be discarded, and only while the selected object belongs
	// to the recorder's own panel. This keeps the use of its buttons out of the recording.
	if (!m_ActiveUIInputs.contains(inputId)) {
		return false;
	}
	const Engine::EventSystem* events = Engine::EventSystem::current();
	const Engine::SceneObject* selected = events != nullptr ? events->currentSelectedObject() : nullptr;
	return selected != nullptr && selected->GetComponentInParent<InputRecorderCanvas>(true) != nullptr;
}

void InputRecorderController::NotifyInputPressed(const int inputId, const Engine::Vector2 position,
                                                 float /*timeStamp*/) {
	const bool onUI = Engine::EventSystem::current() != nullptr && ControlManager::IsPointerOverUIObject(position);
	if (onUI) {
		// Has to come before DiscardInput, which lets through any id that is not in this set.
		m_ActiveUIInputs.insert(inputId);
	}
	if (!DiscardInput(inputId)) {
		Record(inputId, position, InputEvent::Pressed, Engine::Vector2::zero, onUI);
	}
}

void InputRecorderController::NotifyInputMoved(const int inputId, const Engine::Vector2 position,
                                               const Engine::Vector2 delta, float /*timeStamp*/) {
	if (!DiscardInput(inputId)) {
		Record(inputId, position, InputEvent::Moved, delta, false);
	}
}

void InputRecorderController::NotifyInputHeld(const int inputId, const Engine::Vector2 position, float /*timeStamp*/) {
	if (!DiscardInput(inputId)) {
		Record(inputId, position, InputEvent::Held, Engine::Vector2::zero, false);
	}
}

void InputRecorderController::NotifyInputReleased(const int inputId, const Engine::Vector2 position,
                                                  float /*timeStamp*/) {
	if (!DiscardInput(inputId)) {
		Record(inputId, position, InputEvent::Released, Engine::Vector2::zero, false);
	}
	// Erased last: without the id, DiscardInput would let through the release of a discarded
	// press.
	m_ActiveUIInputs.erase(inputId);
}

void InputRecorderController::Record(const int inputId, const Engine::Vector2 position, const InputEvent kind,
                                     const Engine::Vector2 delta, const bool onUI) {
	// The game clock, not the hub's stamp: playback replays on the game clock too.
	if (!m_RecordedSession) {
		m_RecordedSession.emplace();
	}
	// With a start at 12.0, an event at 12.5 is stored as 0.5.
	m_RecordedSession->push_back(InputData{Engine::Time::TimeSinceStart() - m_StartTimestamp, inputId, position,
	                                       static_cast<int>(kind), delta, onUI});
}
} // namespace Tarvo::Controls
