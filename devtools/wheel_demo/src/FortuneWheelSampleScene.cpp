/*
 * Builds the wheel sample in code: camera, managers, a canvas with the wheel and its pointer, the
 * spin buttons and the components that count and control spins. The wheel's parts are added to
 * inactive objects, linked to each other and only then activated, so their wake-up code finds the
 * links set. The managers wake first, then the wheel, pointer, rays and screen logic, then the
 * interface, and last the menu state is entered. Both spin buttons lead to the same ActivateWheel
 * call on the container.
 */
#include "devtools/wheel_demo/FortuneWheelSampleScene.h"

#include "devtools/wheel_demo/FortuneWheelSampleData.h"

#include "devtools/sample_ui/SampleUi.h"

#include "meta_packages/fortune_wheel/CanvasFortuneWheel.h"
#include "meta_packages/fortune_wheel/CurrencyBaseWheelSlot.h"
#include "meta_packages/fortune_wheel/DemoInterfaceManager.h"
#include "meta_packages/fortune_wheel/FortuneWheel.h"
#include "meta_packages/fortune_wheel/FortuneWheelContainer.h"
#include "meta_packages/fortune_wheel/FortuneWheelControlsManager.h"
#include "meta_packages/fortune_wheel/FortuneWheelGodRays.h"
#include "meta_packages/fortune_wheel/FortuneWheelSlot.h"
#include "meta_packages/fortune_wheel/FortuneWheelSpinCounter.h"
#include "meta_packages/fortune_wheel/FortuneWheelTutorialHand.h"
#include "meta_packages/fortune_wheel/Tick.h"
#include "meta_packages/fortune_wheel/TicketManager.h"
#include "meta_packages/template_core/BaseGameManager.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace Tarvo::FortuneWheel::Demo {
namespace {
using namespace Samples::SampleUi;

// Other sizes and positions follow from these two. The wheel's radius is 150, so its top lies at
// 40 + 150 = 190 on the canvas.
constexpr float WHEEL_SIZE = 300.0f;
constexpr float WHEEL_Y = 40.0f;
// A white disc, so the sectors cut a round wheel.
constexpr std::string_view DISC_SPRITE = "SampleDisc";

// The amount and colour of one slot; MakeWheel adds the slots in the order of the table below.
struct Prize {
	int Quantity;
	Engine::Color Colour;
};
constexpr std::array<Prize, 6> PRIZES{{{50, {0.85f, 0.3f, 0.3f, 1.0f}},
                                       {100, {0.95f, 0.6f, 0.2f, 1.0f}},
                                       {25, {0.9f, 0.8f, 0.25f, 1.0f}},
                                       {250, {0.3f, 0.7f, 0.35f, 1.0f}},
                                       {75, {0.25f, 0.55f, 0.85f, 1.0f}},
                                       {500, {0.55f, 0.35f, 0.8f, 1.0f}}}};

// A sector spanning the whole wheel, filled clockwise from its top; the wheel sets its share.
FortuneWheelSlot& SlotTemplate(Engine::Transform& parent) {
	Engine::RectTransform& rect = Engine::CreateRect("SlotTemplate", parent, At(0.0f, 0.0f, WHEEL_SIZE, WHEEL_SIZE));
	// Nothing in this builder activates the template: it is only a pattern for the wheel to copy.
	rect.sceneObject().SetActive(false);
	FortuneWheelSlot& slot = rect.sceneObject().AddComponent<FortuneWheelSlot>();
	Engine::Image& background = Box(rect, "Background", Filling(), Engine::Color::white);
	background.SetSprite(DISC_SPRITE);
	// The radial method, origin and direction below take effect only with the Filled type.
	background.SetType(Engine::Image::Type::Filled);
	background.SetFillMethod(Engine::Image::FillMethod::Radial360);
	background.SetFillOrigin(2);
	background.SetFillClockwise(true);
	// Each sector's image spans the whole wheel, so as a raycast target it would catch pointers
	// far outside its visible slice.
	background.SetRaycastTarget(false);
	slot.m_BackgroundImage = &background;
	// The icon sits 0.36 * 300 = 108 above the centre and the quantity 72, so both stay inside the
	// 150 radius with the icon further out.
	Engine::Image& icon = Box(rect, "Icon", At(0.0f, WHEEL_SIZE * 0.36f, 22.0f, 22.0f), {1.0f, 0.85f, 0.2f, 1.0f});
	icon.SetRaycastTarget(false);
	slot.m_Icon = &icon;
	slot.m_Quantity = &Label(rect, "Quantity", At(0.0f, WHEEL_SIZE * 0.24f, 80.0f, 30.0f), "", 22.0f);
	return slot;
}

FortuneWheel& MakeWheel(Engine::Transform& canvas) {
	Engine::RectTransform& rect = Engine::CreateRect("Wheel", canvas, At(0.0f, WHEEL_Y, WHEEL_SIZE, WHEEL_SIZE));
	// The wheel stays asleep until Build activates it, because its tick is linked later, in
	// MakeTick.
	rect.sceneObject().SetActive(false);
	FortuneWheel& wheel = rect.sceneObject().AddComponent<FortuneWheel>();
	wheel.m_WheelSlotToInstantiate = &SlotTemplate(canvas);
	// Placed as on the wheel: its copies keep this position under the wheel.
	Engine::Image& knob = Box(canvas, "KnobTemplate", At(0.0f, WHEEL_SIZE / 2.0f - 8.0f, 8.0f, 16.0f), LIGHT_INK);
	knob.SetRaycastTarget(false);
	// Centred at 150 - 8 = 142 and 16 high, the knob spans 134 to 150, so its outer end meets the
	// rim.
	knob.sceneObject().SetActive(false);
	wheel.m_Knob = &knob;
	for (const Prize& prize : PRIZES) {
		// Each slot needs its own asset, since the quantity is kept there; sharing one would give
		// every sector the last amount.
		auto asset = std::make_shared<CurrencyBaseWheelSlot>();
		asset->Quantity = prize.Quantity;
		wheel.m_Slots.push_back({asset, prize.Colour, {}});
	}
	return wheel;
}

// Links the pointer and the wheel in both directions, so the wheel must already exist and both
// must still be inactive.
Tick& MakeTick(Engine::Transform& canvas, FortuneWheel& wheel) {
	Engine::RectTransform& rect =
	    Engine::CreateRect("Tick", canvas, At(0.0f, WHEEL_Y + WHEEL_SIZE / 2.0f + 10.0f, 14.0f, 36.0f));
	// With the pivot in the middle of the top edge, a rotation swings the lower end, the one
	// towards the wheel.
	rect.SetPivot({0.5f, 1.0f});
	rect.sceneObject().SetActive(false);
	Box(rect, "Pointer", Filling(), {0.95f, 0.95f, 0.95f, 1.0f}).SetRaycastTarget(false);
	Tick& tick = rect.sceneObject().AddComponent<Tick>();
	tick.m_Wheel = &wheel;
	wheel.m_Tick = &tick;
	return tick;
}
} // namespace

// The record type must be registered before this runs, since the data manager wakes inside it. The
// returned pointers own nothing and are valid only while the scene's objects live.
FortuneWheelSampleScene::Parts FortuneWheelSampleScene::Build() {
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(BACKGROUND);

	Parts parts;
	Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
	// Kept inactive while both managers are added, so neither wakes before the other exists.
	managers.SetActive(false);
	parts.Data = &managers.AddComponent<FortuneWheelSampleDataManager>();
	managers.AddComponent<Templates::Core::BaseGameManager>();
	managers.SetActive(true);

	Engine::SceneObject& canvasObject = MakeCanvas();
	canvasObject.SetName("CNV_FORTUNE_WHEEL");
	Engine::Transform& canvas = canvasObject.transform();
	CanvasFortuneWheel& wheelCanvas = canvasObject.AddComponent<CanvasFortuneWheel>();

	// At 1.25 * 300 = 375 units the rays reach 37.5 beyond the rim on each side.
	Engine::Image& rays =
	    Box(canvas, "Rays", At(0.0f, WHEEL_Y, WHEEL_SIZE * 1.25f, WHEEL_SIZE * 1.25f), {1.0f, 0.95f, 0.6f, 0.35f});
	rays.SetRaycastTarget(false);
	// Image and object are switched off for different reasons: the object is activated below once
	// linked, while the image stays invisible until something enables it.
	rays.SetEnabled(false);
	rays.sceneObject().SetActive(false);
	FortuneWheelGodRays& godRays = rays.sceneObject().AddComponent<FortuneWheelGodRays>();

	FortuneWheel& wheel = MakeWheel(canvas);
	Tick& tick = MakeTick(canvas, wheel);
	godRays.m_FortuneWheel = &wheel;
	parts.Wheel = &wheel;

	// Carries logic only. The buttons and labels are children of the canvas, so deactivating this
	// object would stop the logic without hiding them.
	Engine::SceneObject& screen = Engine::SceneObject::Create("Screen");
	screen.transform().SetParent(&canvas);
	screen.SetActive(false);
	TicketManager& tickets = screen.AddComponent<TicketManager>();
	tickets.m_Wheel = &wheel;
	FortuneWheelContainer& container = screen.AddComponent<FortuneWheelContainer>();
	container.m_FortuneWheel = &wheel;
	container.m_TicketManager = &tickets;
	container.m_Title =
	    &Label(canvas, "Title", At(0.0f, 300.0f, 360.0f, 50.0f), "Spin the wheel!", 34.0f).sceneObject();
	container.m_CloseButton = &MakeButton(canvas, "Close", At(150.0f, 300.0f, 70.0f, 40.0f)).sceneObject();
	// This button, the rewarded one and the no-spin label all sit at (0, -200), so no two of them
	// may show together; the container holds all three to choose between them.
	parts.FreeSpin = &MakeButton(canvas, "Free spin", At(0.0f, -200.0f, 200.0f, 56.0f));
	// The callback keeps a reference to the container, which lives under the same canvas as the
	// button.
	parts.FreeSpin->onClick.AddListener([&container] { container.ActivateWheel(); });
	container.m_FreeButton = &parts.FreeSpin->sceneObject();
	Engine::Image& rewardedFace = Box(canvas, "Spin for an ad", At(0.0f, -200.0f, 200.0f, 56.0f), PANEL);
	Label(rewardedFace.transform(), "Caption", Filling(), "Spin for an ad", 22.0f);
	// Added to a plain box rather than a made button, because this widget brings its own click
	// event.
	parts.RewardedSpin = &rewardedFace.sceneObject().AddComponent<Widgets::RewardedAdButton>();
	parts.RewardedSpin->SetPlacementName("FortuneWheel");
	// A video closed early reports false and leaves the wheel as it was; only a completed one
	// activates it.
	parts.RewardedSpin->OnRewardedAdCompleted.AddListener([&container](const bool rewarded) {
		if (rewarded) {
			container.ActivateWheel();
		}
	});
	container.m_RewardedButton = &rewardedFace.sceneObject();
	container.m_NoSpinButton =
	    &Label(canvas, "No spin left", At(0.0f, -200.0f, 260.0f, 56.0f), "No spin left", 26.0f).sceneObject();
	FortuneWheelSpinCounter& counter = screen.AddComponent<FortuneWheelSpinCounter>();
	counter.m_TicketManager = &tickets;
	counter.m_Text = &Label(canvas, "Spins", At(0.0f, -260.0f, 200.0f, 30.0f), "", 22.0f);
	FortuneWheelTutorialHand& hand = screen.AddComponent<FortuneWheelTutorialHand>();
	hand.m_Wheel = &wheel;
	Engine::Image& handImage = Box(canvas, "Hand", At(-60.0f, WHEEL_Y - 60.0f, 40.0f, 40.0f), LIGHT_INK);
	handImage.SetRaycastTarget(false);
	// The hand starts invisible, and the component gets the image itself so that it can show it
	// later.
	handImage.SetEnabled(false);
	hand.m_TutorialHand = &handImage;
	FortuneWheelControlsManager& controls = screen.AddComponent<FortuneWheelControlsManager>();
	controls.m_Wheel = &wheel;
	parts.Container = &container;
	parts.Tickets = &tickets;

	// Every link is in place by now. The wheel wakes first because the tick, the rays and the
	// screen's components all refer to it.
	wheel.sceneObject().SetActive(true);
	tick.sceneObject().SetActive(true);
	rays.sceneObject().SetActive(true);
	screen.SetActive(true);

	Engine::SceneObject& interfaceObject = Engine::SceneObject::Create("Interface");
	// Inactive until its canvas is set, so the interface manager does not wake with an empty link.
	interfaceObject.SetActive(false);
	interfaceObject.AddComponent<DemoInterfaceManager>().m_CanvasFortuneWheel = &wheelCanvas;
	interfaceObject.SetActive(true);
	// The sample opens on the menu, whose screen is the wheel.
	Templates::Core::BaseGameManager::Instance()->InMenu();
	return parts;
}

// The record type comes first, so it is known whenever the scene is loaded. Loading discards the
// Parts; code that needs them calls Build directly.
void FortuneWheelSampleScene::Register() {
	FortuneWheelSampleDataManager::RegisterRecordType();
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::FortuneWheel::Demo
