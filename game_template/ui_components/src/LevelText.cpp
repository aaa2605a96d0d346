/*
 * Fills a level label from the saved record. Start blanks the text, subscribes to state changes
 * and starts a timed routine; the routine and a change to MENU both end in SetLevel, which reads
 * the record afresh each time.
 */
#include "game_template/ui_components/LevelText.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"

#include "toolkit/localization/LocalizationTools.h"

#include <string>

namespace Quennel::GameTemplate::UIWidget {
void LevelText::Start() {
	m_LabelText = Engine::Handle<Engine::Text>(GetComponent<Engine::Text>());
	if (Engine::Text* label = m_LabelText.Get()) {
		label->SetText("");
	}
	// Looked up only here: without a StateManager at this moment, state changes do not refresh the
	// label.
	if (StateManager* states = StateManager::Instance()) {
		m_StateSubscription =
		    states->UpdateStateChange.Subscribe([this](const State state) { UpdateLevelNumber(state); });
	}
	StartRoutine(WaitBeforeShowingLevel(0.2f));
}

Engine::Routine LevelText::WaitBeforeShowingLevel(const float time) {
	co_await Engine::Wait::Seconds(time);
	SetLevel();
}

void LevelText::UpdateLevelNumber(const State state) {
	if (state == State::MENU) {
		SetLevel();
	}
}

void LevelText::SetLevel() {
	Engine::Text* label = m_LabelText.Get();
	const auto* record = SaveSystem::BaseData::GetInstance<SaveSystem::LevelBasedData>();
	// The label keeps its present text when the record is missing.
	if (label == nullptr || record == nullptr) {
		return;
	}
	// A stored level of 4 is shown as 5.
	Tarvo::Localization::LocalizationTools::Localize(*label, std::string(LOCALIZATION_Level_ID),
	                                                 Tarvo::Localization::LocalizationEngine::Case::UpperCase,
	                                                 {"X", std::to_string(record->level + 1)});
}
} // namespace Quennel::GameTemplate::UIWidget
