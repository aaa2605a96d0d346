/*
 * Builds the reward panel in code and turns what it shows into short strings for comparison.
 * BuildPanel wires the controller, ad button, manager and boxes together through their fields and
 * keeps pointers to them in the fixture; Statuses and Days then read the live objects through
 * those pointers, in box order.
 */
#include "DailyRewardFixture.h"

#include "engine/ui/RectTransform.h"

namespace Quennel::DailyRewardSystem::Testing {
namespace {
// The new object gets its RectTransform before it is attached to the parent.
Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.AddComponent<Engine::RectTransform>().SetParent(&parent.transform(), false);
	return child;
}
} // namespace

// With 0 boxes the manager is still created but its list stays empty. Each call appends to m_Boxes
// and m_Rewards, so a test that builds several panels has to clear m_Boxes itself.
void DailyRewardTest::BuildPanel(const int boxes) {
	Engine::SceneObject& panel = Engine::SceneObject::Create("DailyReward");
	panel.AddComponent<Engine::RectTransform>();
	// Inactive while it is put together: the controller's OnEnable reads m_RewardedAdButton, which
	// is only set further down. Show activates the panel later.
	panel.SetActive(false);
	m_Controller = &panel.AddComponent<DailyRewardController>();
	m_Controller->m_HideDuration = 0.5f;
	m_RewardedButton = &Child(panel, "AdButton").AddComponent<Tarvo::Widgets::RewardedAdButton>();
	m_Controller->m_RewardedAdButton = m_RewardedButton;
	m_AdButton = &m_RewardedButton->sceneObject().AddComponent<DailyRewardAdButton>();
	m_AdButton->m_Container = Child(m_RewardedButton->sceneObject(), "Container");
	m_AdButton->m_Text = Child(*m_AdButton->m_Container.Get(), "Label").AddComponent<Engine::Text>();
	DailyBoxManager& manager = Child(panel, "Boxes").AddComponent<DailyBoxManager>();
	for (int i = 0; i < boxes; ++i) {
		Engine::SceneObject& object = Child(manager.sceneObject(), "Box" + std::to_string(i + 1));
		DailyBox& box = object.AddComponent<DailyBox>();
		// The fixture owns the reward and the box only points to it; the object stays where it is
		// when the vector grows.
		m_Rewards.push_back(std::make_unique<RecordingReward>("reward" + std::to_string(i + 1), m_Claims));
		// Values run 10, 20, 30, which tells the boxes apart by their reward text.
		m_Rewards.back()->m_RewardData.m_Value = 10 * (i + 1);
		box.m_DailyRewardData = m_Rewards.back().get();
		DailyBoxStatus& status = object.AddComponent<DailyBoxStatus>();
		status.m_NoClaimContainer = Child(object, "NoClaim");
		status.m_SelectedContainer = Child(object, "Selected");
		status.m_ClaimContainer = Child(object, "Claim");
		box.m_DailyBoxStatus = status;
		DailyBoxDisplayer& displayer = object.AddComponent<DailyBoxDisplayer>();
		displayer.m_DayText = Child(object, "Day").AddComponent<Engine::Text>();
		displayer.m_RewardTexts = {Child(object, "Reward").AddComponent<Engine::Text>()};
		displayer.m_RewardImages = {Child(object, "Picture").AddComponent<Engine::Image>()};
		box.m_DailyBoxDisplayer = displayer;
		// The manager numbers its boxes by their place in this list, so m_Boxes is filled in the
		// same order.
		manager.m_DailyBoxes.emplace_back(box);
		m_Boxes.push_back(&box);
	}
}

std::string DailyRewardTest::Statuses() const {
	std::string statuses;
	for (const DailyBox* box : m_Boxes) {
		const DailyBoxStatus& status = *box->m_DailyBoxStatus.Get();
		// The order has to match the letters in "NSC" below.
		const bool shown[] = {status.m_NoClaimContainer.Get()->activeSelf(),
		                      status.m_SelectedContainer.Get()->activeSelf(),
		                      status.m_ClaimContainer.Get()->activeSelf()};
		// Collects a letter for each active container, so a box showing two at once would read
		// "SC" and one showing none "-".
		std::string look;
		for (int i = 0; i < 3; ++i) {
			if (shown[i]) {
				look += "NSC"[i];
			}
		}
		statuses += (statuses.empty() ? "" : " ") + (look.empty() ? std::string("-") : look);
	}
	return statuses;
}

// Joins the day labels with commas, as in "DAY 1,DAY 2".
std::string DailyRewardTest::Days() const {
	std::string days;
	for (const DailyBox* box : m_Boxes) {
		days += (days.empty() ? "" : ",") + box->m_DailyBoxDisplayer.Get()->m_DayText.Get()->text();
	}
	return days;
}
} // namespace Quennel::DailyRewardSystem::Testing
