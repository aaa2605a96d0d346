/*
 * Builds the daily reward panel in code and wires its parts together: a hidden full-area screen, a
 * dialog with seven day boxes, a rewarded-ad button and a collect button. Helpers create each box
 * and button and link their display components; BuildDailyRewardPanel then gives the boxes to the
 * manager and the calendar, and the controller to the screen manager. The days' rewards are not
 * set here.
 */
#include "DailyRewardPanel.h"

#include "CanvasParts.h"

#include "game/brenk/DailyRewardCalendar.h"

#include "game_template/daily_reward/DailyBox.h"
#include "game_template/daily_reward/DailyBoxDisplayer.h"
#include "game_template/daily_reward/DailyBoxManager.h"
#include "game_template/daily_reward/DailyBoxStatus.h"
#include "game_template/daily_reward/DailyRewardAdButton.h"
#include "game_template/daily_reward/DailyRewardController.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Mirrowick::Brenk::Detail {
namespace {
using namespace Quennel::DailyRewardSystem;

// Must agree with DayBox, which lays out exactly four boxes above and three below.
constexpr int DAYS = 7;
constexpr const char* AD_PLACEMENT = "DailyReward";
// Seconds the claimed day stays in sight before the panel closes.
constexpr float HIDE_DURATION = 1.0f;

// Four boxes on the upper row, three on the lower, in fractions of the boxes' area.
Box DayBox(const int day) {
	const int row = day < 4 ? 0 : 1;
	const int inRow = row == 0 ? 4 : 3;
	const int column = row == 0 ? day : day - 4;
	constexpr float WIDTH = 0.22f;
	constexpr float GAP = 0.03f;
	const float rowWidth = static_cast<float>(inRow) * WIDTH + static_cast<float>(inRow - 1) * GAP;
	// Centres each row on 0.5. The upper row is 4 * 0.22 + 3 * 0.03 = 0.97 wide and starts at
	// 0.015; the lower is 0.72 wide and starts at 0.14, so day 6 in column 2 spans 0.64 to 0.86.
	const float left = 0.5f - rowWidth / 2.0f + static_cast<float>(column) * (WIDTH + GAP);
	const float top = row == 0 ? 1.0f : 0.48f;
	// Boxes are 0.46 high: the upper row covers 0.54 to 1.0 and the lower 0.02 to 0.48, leaving a
	// gap of 0.06.
	return {left, top - 0.46f, left + WIDTH, top};
}

Engine::Handle<Engine::SceneObject> Look(Engine::Transform& box, const char* name, const Engine::Color& color) {
	return &Patch(box, name, {}, color);
}

// Builds one day box from the inside out: the status and displayer components get their widgets
// first, and the DailyBox is then linked to both. The day index is zero-based, while the object's
// name counts from one.
DailyBox& Day(Engine::Transform& boxes, const int day) {
	Engine::SceneObject& object = Area(boxes, "Day" + std::to_string(day + 1), DayBox(day));
	DailyBoxStatus& status = object.AddComponent<DailyBoxStatus>();
	// The three looks fill the same area on top of each other, so the status component has to
	// choose which one is visible.
	status.m_NoClaimContainer = Look(object.transform(), "NoClaim", {0.3f, 0.32f, 0.42f, 1.0f});
	status.m_SelectedContainer = Look(object.transform(), "Selected", REWARDED);
	status.m_ClaimContainer = Look(object.transform(), "Claim", GO);
	DailyBoxDisplayer& displayer = object.AddComponent<DailyBoxDisplayer>();
	displayer.m_DayText = &Label(object.transform(), "DayText", {0.0f, 0.72f, 1.0f, 0.98f}, "", 16.0f);
	Engine::SceneObject& picture = Area(object.transform(), "Picture", {0.3f, 0.35f, 0.7f, 0.68f});
	Engine::Image& image = picture.AddComponent<Engine::Image>();
	// The picture is decoration and must not catch presses meant for what lies beneath it.
	image.SetRaycastTarget(false);
	displayer.m_RewardImages = {Engine::Handle<Engine::Image>(&image)};
	displayer.m_RewardTexts = {
	    Engine::Handle<Engine::Text>(&Label(object.transform(), "RewardText", {0.0f, 0.04f, 1.0f, 0.32f}, "", 18.0f))};
	DailyBox& box = object.AddComponent<DailyBox>();
	box.m_DailyBoxStatus = &status;
	box.m_DailyBoxDisplayer = &displayer;
	return box;
}

// The rewarded collect, shown only for a day that allows it, with its multiplier.
Tarvo::Widgets::RewardedAdButton& AdCollect(Engine::Transform& panel) {
	Engine::SceneObject& object = Area(panel, "RewardedButton", {0.12f, 0.2f, 0.88f, 0.32f});
	// This image is fully transparent and covers the button's whole area; the visible colour
	// belongs to the Container child, which the look component holds separately.
	object.AddComponent<Engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
	Tarvo::Widgets::RewardedAdButton& button = object.AddComponent<Tarvo::Widgets::RewardedAdButton>();
	button.SetPlacementName(AD_PLACEMENT);
	DailyRewardAdButton& look = object.AddComponent<DailyRewardAdButton>();
	Engine::SceneObject& container = Patch(object.transform(), "Container", {}, REWARDED);
	look.m_Container = &container;
	look.m_Text = &Label(container.transform(), "Caption", {}, "", 22.0f);
	return button;
}
} // namespace

void BuildDailyRewardPanel(Engine::Transform& root, InterfaceManager& screens) {
	Engine::SceneObject& screen = Area(root, "CNV_DailyReward", {});
	// Hidden before anything is added, so the panel is put together out of sight.
	screen.SetActive(false);
	// Beside the panel a press lands here rather than starting the level.
	screen.AddComponent<Engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.55f});
	DailyRewardController& controller = screen.AddComponent<DailyRewardController>();
	controller.m_HideDuration = HIDE_DURATION;

	Engine::Transform& panel = Dialog(screen, "DAILY REWARD", GOLD, {0.05f, 0.2f, 0.95f, 0.8f});
	// Raises the title's lower edge to 0.86, just above the boxes' area, which ends at 0.85. This
	// relies on Dialog having created a child named "Title", since the result of Find is
	// dereferenced unchecked.
	Engine::RectTransform::Of(*panel.Find("Title")).SetAnchorMin({0.05f, 0.86f});
	Engine::SceneObject& boxes = Area(panel, "Boxes", {0.04f, 0.36f, 0.96f, 0.85f});
	DailyBoxManager& manager = boxes.AddComponent<DailyBoxManager>();
	for (int day = 0; day < DAYS; ++day) {
		// The order matters: the calendar matches rewards to boxes by index.
		manager.m_DailyBoxes.emplace_back(&Day(boxes.transform(), day));
	}
	controller.m_RewardedAdButton = &AdCollect(panel);
	static_cast<void>(Button(panel, "CollectButton", {0.25f, 0.04f, 0.75f, 0.16f}, "COLLECT", GO,
	                         [target = Engine::Handle<DailyRewardController>(&controller)] {
		                         if (DailyRewardController* const alive = target.Get()) {
			                         alive->Collect();
		                         }
	                         }));

	// The calendar is linked once the manager's box list is complete, because it sizes its
	// assignment by that list.
	screen.AddComponent<DailyRewardCalendar>().m_Boxes = &manager;
	screens.m_DailyRewardController = &controller;
}
} // namespace Mirrowick::Brenk::Detail
