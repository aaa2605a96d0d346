#pragma once

#include "game_template/core/State.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string_view>

namespace Quennel::GameTemplate::UIWidget {
/// The localized "Level X" label: shown 0.2 s after its first frame and again on every return to the menu.
class LevelText : public Engine::Behaviour {
public:
	static constexpr std::string_view LOCALIZATION_Level_ID = "Generic/LevelX";

	LevelText() = default;
	/// The copy finds its label and subscribes at its own first frame.
	LevelText(const LevelText& other) : Behaviour(other) {}

	/// SetLevel on MENU.
	void UpdateLevelNumber(State state);
	/// The label localized upper case with X = the record's level + 1; nothing without a label or record.
	void SetLevel();
	Engine::Routine WaitBeforeShowingLevel(float time);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;

private:
	Engine::Handle<Engine::Text> m_LabelText;
	Engine::Subscription m_StateSubscription;
};
} // namespace Quennel::GameTemplate::UIWidget
