/*
 * Builds the win and lose screens object by object and hands their canvases and controls to the
 * screen manager. Both use the same rewarded button, which carries a ready and a waiting look and
 * starts on the waiting one. The win screen adds a dial with a swinging arrow, and the wheel
 * component on that arrow receives the clicks of the claim button. Later steps find children by
 * name, so the names given at creation and the lookups must stay in step.
 */
#include "EndScreens.h"

#include "CanvasParts.h"

#include "game/brenk/AdsButton.h"
#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/SkipButton.h"
#include "game/brenk/WinCanvasController.h"

#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Mirrowick::Brenk::Detail {
namespace {
constexpr const char* WIN_PLACEMENT = "Win_Multiplier";
constexpr const char* SKIP_PLACEMENT = "Lose_Skip";
// The arrow swings this far either side of its rest, a little short of the wheel's last limit.
constexpr float SWING_DEGREES = 80.0f;
// Time of one sweep from -80 to 80 degrees, about 178 degrees a second on average.
constexpr float SWING_SECONDS = 0.9f;
// The values shown around the dial, as far either side of the rest as the wheel reads them.
constexpr struct {
	// Distance from the rest, without a sign: Dial mirrors each entry, so these five give nine
	// labels.
	float Degrees;
	const char* Value;
} DIAL[] = {{0.0f, "x5"}, {21.0f, "x4"}, {40.0f, "x3"}, {60.0f, "x2"}, {78.0f, "x2"}};

// A pulse of the waiting look while no rewarded video is ready.
Tarvo::TweenAnimators::TweenAnimator& Pulse(Engine::SceneObject& object) {
	using namespace Tarvo::TweenAnimators;
	// Started by hand, not by itself: the button's looks component receives this animator as
	// m_Loading.
	TweenAnimator& pulse = object.AddComponent<TweenAnimator>();
	TweenAnimatorSettings& settings = pulse.Authored();
	settings.m_AutoStart = TweenAnimatorStartBehaviour::Manual;
	settings.m_AnimationType = TweenAnimatorType::Scale;
	settings.m_SpecifyStartEndValues = true;
	settings.m_StartVector = {1.0f, 1.0f, 1.0f};
	// With start and end values specified, m_Axis holds the end: the scale goes from 1 to 0.92 in
	// width and height and, by the yoyo loop, back again.
	settings.m_Axis = {0.92f, 0.92f, 1.0f};
	settings.m_LoopCount = -1;
	settings.m_LoopType = Engine::LoopType::Yoyo;
	settings.m_Duration = 0.4f;
	return pulse;
}

// A rewarded-ad button of placement with its two looks under it, switched by looks: ready, the caption and the ad
// mark; waiting, dimmed and pulsing. The button's object.
template <typename Looks>
Tarvo::Widgets::RewardedAdButton& RewardedButton(Engine::Transform& parent, std::string name, const Box& box,
                                                 const std::string& placement) {
	Engine::SceneObject& object = Area(parent, std::move(name), box);
	// Fully transparent, so it draws nothing itself but gives the button a surface to be tapped on
	// whichever look is shown.
	object.AddComponent<Engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
	Tarvo::Widgets::RewardedAdButton& button = object.AddComponent<Tarvo::Widgets::RewardedAdButton>();
	button.SetPlacementName(placement);
	Engine::SceneObject& ready = Patch(object.transform(), "Ready", {}, REWARDED);
	static_cast<void>(Label(ready.transform(), "AdMark", {0.03f, 0.15f, 0.2f, 0.85f}, "AD", 18.0f, PANEL));
	Engine::SceneObject& waiting = Patch(object.transform(), "Waiting", {}, DIMMED);
	static_cast<void>(Label(waiting.transform(), "Text", {}, "LOADING AD...", 20.0f));
	// Looks can be any component with the four members set here; the screens below use AdsButton
	// and SkipButton.
	Looks& looks = object.AddComponent<Looks>();
	looks.m_ClaimAds = &ready;
	looks.m_NoClaimAds = &waiting;
	looks.m_RewardedAdButton = &button;
	looks.m_Loading = &Pulse(waiting);
	// Until the ad flow tells otherwise: no video is ready at start.
	ready.SetActive(false);
	return button;
}

// The dial's values around the arrow's pivot, both sides of the rest.
void Dial(Engine::Transform& wheel) {
	Patch(wheel, "Face", {0.1f, 0.0f, 0.9f, 1.0f}, {0.15f, 0.2f, 0.35f, 1.0f});
	for (const auto& mark : DIAL) {
		for (const float side : {-1.0f, 1.0f}) {
			// Both sides of the rest fall on the same spot, so that mark is drawn once. Comparing
			// floats exactly works because the table holds a literal zero.
			if (mark.Degrees == 0.0f && side > 0.0f) {
				continue;
			}
			const float radians = side * mark.Degrees * std::numbers::pi_v<float> / 180.0f;
			// The sine is subtracted so that positive angles lie to the left, the way a positive
			// turn about z swings the arrow. The mark at 60 degrees lands at x = 0.5 - 0.34 *
			// 0.87, about 0.21, and y = 0.08 + 0.78 * 0.5 = 0.47, as fractions of the wheel's
			// area.
			const float x = 0.5f - 0.34f * std::sin(radians);
			const float y = 0.08f + 0.78f * std::cos(radians);
			static_cast<void>(Label(wheel, "Value", {x - 0.08f, y - 0.07f, x + 0.08f, y + 0.07f}, mark.Value, 22.0f,
			                        mark.Degrees == 0.0f ? GOLD : Engine::Color::white));
		}
	}
}

// The arrow, turning about the foot of the dial, swung by the wheel's loop.
Engine::SceneObject& Arrow(Engine::Transform& wheel) {
	// The lower and upper anchors are equal, so they give no height; the size delta below supplies
	// it. Their height of 0.08 is also the centre Dial measures its marks from, so the two must
	// change together.
	Engine::SceneObject& arrow = Area(wheel, "Arrow", {0.49f, 0.08f, 0.51f, 0.08f});
	Engine::RectTransform& rect = Engine::RectTransform::Of(arrow.transform());
	// The pivot at the bottom middle makes the needle turn about its foot instead of its centre.
	rect.SetPivot({0.5f, 0.0f});
	rect.SetSizeDelta({6.0f, 62.0f});
	Engine::Image& needle = arrow.AddComponent<Engine::Image>();
	needle.SetColor(GOLD);
	// The needle is only for show and must not catch taps.
	needle.SetRaycastTarget(false);
	using namespace Tarvo::TweenAnimators;
	TweenAnimatorSettings& swing = arrow.AddComponent<TweenAnimator>().Authored();
	swing.m_AutoStart = TweenAnimatorStartBehaviour::Manual;
	swing.m_AnimationType = TweenAnimatorType::Rotate;
	swing.m_SpecifyStartEndValues = true;
	swing.m_StartVector = {0.0f, 0.0f, -SWING_DEGREES};
	swing.m_Axis = {0.0f, 0.0f, SWING_DEGREES};
	// Slow at both ends and fastest halfway, which is where the highest value, x5, stands.
	swing.m_Curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
	swing.m_LoopCount = -1;
	swing.m_LoopType = Engine::LoopType::Yoyo;
	swing.m_Duration = SWING_SECONDS;
	return arrow;
}
} // namespace

void BuildWinScreen(Engine::Transform& root, InterfaceManager& screens) {
	Engine::SceneObject& win = Screen(root, "CNV_WIN");
	Engine::Transform& panel = Dialog(win, "LEVEL COMPLETE!", GOLD, {0.06f, 0.2f, 0.94f, 0.78f});
	// Raises the title's lower edge to 0.84, where the box of the coin total ends, so the two do
	// not overlap.
	Engine::RectTransform::Of(*panel.Find("Title")).SetAnchorMin({0.05f, 0.84f});
	Engine::Text& total = Label(panel, "TotalCoins", {0.1f, 0.74f, 0.9f, 0.84f}, "0", 30.0f, GOLD);
	win.AddComponent<WinCanvasController>().m_TotalCoinsToEarn = &total;

	Engine::SceneObject& wheelObject = Area(panel, "Wheel", {0.1f, 0.38f, 0.9f, 0.72f});
	Dial(wheelObject.transform());
	Engine::SceneObject& arrow = Arrow(wheelObject.transform());
	// Beside its swing, which must be awake when the wheel first plays it.
	BonusMultiplier& wheel = arrow.AddComponent<BonusMultiplier>();
	wheel.m_ArrowParent = &Engine::RectTransform::Of(arrow.transform());
	// Arrow has already added the animator, so the lookup on the same object finds it.
	wheel.m_MultiplierRotationLoop = arrow.GetComponent<Tarvo::TweenAnimators::TweenAnimator>();

	Tarvo::Widgets::RewardedAdButton& claim =
	    RewardedButton<AdsButton>(panel, "ClaimButton", {0.12f, 0.17f, 0.88f, 0.33f}, WIN_PLACEMENT);
	// Dereferenced without a check because RewardedButton always creates a child of this name.
	Engine::Transform& ready = *claim.transform().Find("Ready");
	// Both captions start at 0.2, where the ad mark ends, and share the height between them. They
	// are empty here; the wheel gets handles to them below.
	Engine::Text& indicator = Label(ready, "Get", {0.2f, 0.5f, 0.97f, 0.97f}, "", 22.0f);
	Engine::Text& gain = Label(ready, "Gain", {0.2f, 0.05f, 0.97f, 0.52f}, "", 22.0f, GOLD);
	wheel.m_MultiplierRewardedAdButton = &claim;
	wheel.m_IndicatorMultiplierTexts = {Engine::Handle<Engine::Text>(&indicator)};
	wheel.m_GainMultiplierTexts = {Engine::Handle<Engine::Text>(&gain)};
	// The listener keeps a handle instead of a reference, so a click that comes after the wheel is
	// gone does nothing.
	claim.onClick.AddListener([target = Engine::Handle<BonusMultiplier>(&wheel)] {
		if (BonusMultiplier* const alive = target.Get()) {
			alive->OnRewardedAdButtonClicked();
		}
	});
	screens.m_BonusMultiplier = &wheel;

	static_cast<void>(Button(panel, "NextButton", {0.25f, 0.03f, 0.75f, 0.14f}, "NEXT", GO,
	                         Call(screens, &InterfaceManager::OnPressNextButton)));
	screens.m_CNV_WIN = &win;
}

void BuildLoseScreen(Engine::Transform& root, InterfaceManager& screens) {
	Engine::SceneObject& lose = Screen(root, "CNV_LOSE");
	Engine::Transform& panel = Dialog(lose, "LEVEL FAILED", STOP, {0.08f, 0.28f, 0.92f, 0.72f});
	Tarvo::Widgets::RewardedAdButton& skip =
	    RewardedButton<SkipButton>(panel, "SkipButton", {0.12f, 0.36f, 0.88f, 0.56f}, SKIP_PLACEMENT);
	// A single caption takes the full height beside the ad mark, where the win screen's button has
	// two.
	static_cast<void>(Label(*skip.transform().Find("Ready"), "Text", {0.2f, 0.0f, 0.97f, 1.0f}, "SKIP LEVEL", 24.0f));
	screens.m_SkipRewardedAdButton = &skip;
	static_cast<void>(Button(panel, "RetryButton", {0.25f, 0.08f, 0.75f, 0.28f}, "RETRY", STOP,
	                         Call(screens, &InterfaceManager::OnPressRetryButton)));
	screens.m_CNV_LOSE = &lose;
}
} // namespace Mirrowick::Brenk::Detail
