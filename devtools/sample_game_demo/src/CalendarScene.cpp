/*
 * Builds the daily-reward calendar: a hidden panel with seven day boxes, a collect button and a
 * rewarded-video button. Each box points into one shared table of rewards, and the box manager
 * holds the boxes in day order. The demo game manager is made last and kept inactive until it
 * knows the calendar controller.
 */
#include "devtools/sample_game_demo/SampleGameScenes.h"

#include "devtools/sample_ui/SampleUi.h"

#include "game_template/snippets/DEMO_GameManager.h"

#include "game_template/daily_reward/DEMO_CurrencyDailyRewardData.h"
#include "game_template/daily_reward/DEMO_SkinDailyRewardData.h"
#include "game_template/daily_reward/DailyBox.h"
#include "game_template/daily_reward/DailyBoxDisplayer.h"
#include "game_template/daily_reward/DailyBoxManager.h"
#include "game_template/daily_reward/DailyBoxStatus.h"
#include "game_template/daily_reward/DailyRewardAdButton.h"
#include "game_template/daily_reward/DailyRewardController.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace Quennel::GameTemplate::Snippets::Demo {
namespace {
using namespace Tarvo::Samples::SampleUi;
using namespace DailyRewardSystem;

// BoxPlace lays out exactly four and three boxes. An eighth day would get column 3 of the lower
// row, x (3 - 1) * 96 = 192, and stick out of the panel, whose edge is at 200.
constexpr int DAYS = 7;
constexpr float BOX_WIDTH = 88.0f;
constexpr float BOX_HEIGHT = 120.0f;

// The week's rewards, authored data living as long as the program: six coin days and a skin on the seventh; days
// three and six may be collected three times over with a rewarded video.
const std::array<std::unique_ptr<BaseDailyRewardData>, DAYS>& WeekOfRewards() {
	// Filled once, on the first call, and shared by every calendar built later. The boxes keep
	// plain pointers into it, so its entries must not be replaced.
	static const std::array<std::unique_ptr<BaseDailyRewardData>, DAYS> rewards = [] {
		std::array<std::unique_ptr<BaseDailyRewardData>, DAYS> week;
		for (int day = 0; day < DAYS; ++day) {
			std::unique_ptr<BaseDailyRewardData> reward;
			if (day == DAYS - 1) {
				reward = std::make_unique<DEMO_SkinDailyRewardData>();
				reward->m_RewardData.m_OverrideText = "SKIN";
			} else {
				reward = std::make_unique<DEMO_CurrencyDailyRewardData>();
				// The day counts from 0, so the coin days pay 50, 100 and so on up to 300 on the
				// sixth.
				reward->m_RewardData.m_Value = 50 * (day + 1);
			}
			// True for indices 2 and 5, the third and sixth day. Index 6, the skin, leaves a
			// remainder of 0 and gets no video.
			reward->m_RewardData.m_CanCollectWithAd = day % 3 == 2;
			reward->m_RewardData.m_MultiplierValue = 3;
			week[static_cast<std::size_t>(day)] = std::move(reward);
		}
		return week;
	}();
	return rewards;
}

Engine::Handle<Engine::SceneObject> Container(Engine::Transform& box, const char* name, const Engine::Color& colour) {
	Engine::Image& image = Box(box, name, Filling(), colour);
	// The picture covers the whole box, so it must not catch touches meant for what lies around or
	// under it.
	image.SetRaycastTarget(false);
	return Engine::Handle<Engine::SceneObject>(&image.sceneObject());
}

// Four boxes on the upper row, three on the lower.
Engine::RectPlacement BoxPlace(const int day) {
	const int row = day < 4 ? 0 : 1;
	const int inRow = row == 0 ? 4 : 3;
	const int column = row == 0 ? day : day - 4;
	// Centres each row on x 0, with 96 from one box to the next. The upper row gives -144, -48, 48
	// and 144, the lower one -96, 0 and 96. The outermost box ends at 144 + 44 = 188, inside the
	// panel's half width of 200.
	const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * (BOX_WIDTH + 8.0f);
	return At(x, 90.0f - static_cast<float>(row) * (BOX_HEIGHT + 12.0f), BOX_WIDTH, BOX_HEIGHT);
}

// The three state containers are made first, so the day text, picture and reward text are drawn
// over them. The status, the displayer and the box sit on one object, and the box comes last
// because it refers to the other two.
DailyBox& MakeDay(Engine::Transform& boxes, const int day) {
	Engine::RectTransform& rect = Engine::CreateRect("Day" + std::to_string(day + 1), boxes, BoxPlace(day));
	DailyBoxStatus& status = rect.sceneObject().AddComponent<DailyBoxStatus>();
	status.m_NoClaimContainer = Container(rect, "NoClaim", {0.45f, 0.45f, 0.5f, 1.0f});
	status.m_SelectedContainer = Container(rect, "Selected", {1.0f, 0.8f, 0.1f, 1.0f});
	status.m_ClaimContainer = Container(rect, "Claim", {0.25f, 0.68f, 0.35f, 1.0f});
	DailyBoxDisplayer& displayer = rect.sceneObject().AddComponent<DailyBoxDisplayer>();
	displayer.m_DayText = &Label(rect, "DayText", At(0.0f, 38.0f, BOX_WIDTH, 30.0f), "", 18.0f, INK);
	Engine::Image& picture = Box(rect, "Picture", At(0.0f, 0.0f, 34.0f, 34.0f), {1.0f, 1.0f, 1.0f, 0.7f});
	picture.SetRaycastTarget(false);
	displayer.m_RewardImages = {Engine::Handle<Engine::Image>(&picture)};
	displayer.m_RewardTexts = {
	    Engine::Handle<Engine::Text>(&Label(rect, "RewardText", At(0.0f, -38.0f, BOX_WIDTH, 30.0f), "", 20.0f, INK))};
	DailyBox& box = rect.sceneObject().AddComponent<DailyBox>();
	box.m_DailyRewardData = WeekOfRewards()[static_cast<std::size_t>(day)].get();
	box.m_DailyBoxStatus = &status;
	box.m_DailyBoxDisplayer = &displayer;
	return box;
}

// The rewarded-video button, shown only for a day that allows it.
Tarvo::Widgets::RewardedAdButton& MakeAdButton(Engine::Transform& panel) {
	// Both components sit on the outer object and the visible parts on its child. Hiding the child
	// through m_Container leaves the components' own object active.
	Engine::RectTransform& rect = Engine::CreateRect("RewardedButton", panel, At(0.0f, -210.0f, 240.0f, 50.0f));
	Tarvo::Widgets::RewardedAdButton& button = rect.sceneObject().AddComponent<Tarvo::Widgets::RewardedAdButton>();
	DailyRewardAdButton& look = rect.sceneObject().AddComponent<DailyRewardAdButton>();
	Engine::Image& face = Box(rect, "Container", Filling(), {0.86f, 0.45f, 0.2f, 1.0f});
	look.m_Container = &face.sceneObject();
	look.m_Text = &Label(face.transform(), "Caption", Filling(), "", 22.0f);
	return button;
}
} // namespace

SampleGameScenes::CalendarParts SampleGameScenes::BuildCalendar() {
	MakePixelCamera();
	Engine::Transform& canvas = MakeCanvas().transform();
	Label(canvas, "Help", At(0.0f, 310.0f, 380.0f, 40.0f), "One reward a day", 26.0f);

	Engine::Image& panel = Box(canvas, "DailyReward", At(0.0f, 0.0f, 400.0f, 520.0f), PANEL);
	// Hidden before the controller and the boxes are added, so they are fully wired by the time
	// the panel is first shown.
	panel.sceneObject().SetActive(false);
	CalendarParts parts;
	parts.Calendar = &panel.sceneObject().AddComponent<DailyRewardController>();
	parts.Calendar->m_HideDuration = 1.0f;
	Label(panel.transform(), "Title", At(0.0f, 215.0f, 380.0f, 50.0f), "DAILY REWARD", 34.0f);
	DailyBoxManager& manager =
	    Engine::CreateRect("Boxes", panel.transform(), Filling()).sceneObject().AddComponent<DailyBoxManager>();
	for (int day = 0; day < DAYS; ++day) {
		// Added in day order, so a box's index in the list matches its reward's index in the
		// table.
		manager.m_DailyBoxes.emplace_back(&MakeDay(manager.transform(), day));
	}
	parts.Collect = &MakeButton(panel.transform(), "Collect", At(0.0f, -150.0f, 240.0f, 50.0f));
	// The listener captures the component itself and not parts, a local that is gone once this
	// function returns.
	DailyRewardController& calendar = *parts.Calendar;
	parts.Collect->onClick.AddListener([&calendar] { calendar.Collect(); });
	parts.Calendar->m_RewardedAdButton = &MakeAdButton(panel.transform());

	Engine::SceneObject& demoObject = Engine::SceneObject::Create("DEMO_GameManager");
	// Inactive while the component is added, so it does not wake before its controller is set.
	// Switching the object on again must stay after that assignment.
	demoObject.SetActive(false);
	parts.Demo = &demoObject.AddComponent<DEMO_GameManager>();
	parts.Demo->m_DailyRewardController = parts.Calendar;
	demoObject.SetActive(true);
	return parts;
}
} // namespace Quennel::GameTemplate::Snippets::Demo
