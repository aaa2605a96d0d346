/*
 * Builds a wheel scene in code and drives it with simulated touches and fixed frames. The
 * constructor wires templates, wheel, tick and controls together before activating them. Drag and
 * Release then feed the shared ControlManager through finger 0, and Run advances the loop. Input
 * timestamps come from m_Clock, which Run leaves alone, so frames stepped between Drag and Release
 * add nothing to the time between those inputs.
 */
#include "WheelScene.h"

#include "meta_packages/fortune_wheel/FortuneWheelSlot.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

namespace FortuneWheelTests {
using Tarvo::Controls::ControlManager;
using namespace Tarvo::FortuneWheel;

namespace {
template <typename T> T& AddChild(Engine::SceneObject& parent, const char* name) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent.transform());
	return child.AddComponent<T>();
}
} // namespace

WheelScene::WheelScene(const int slotCount) {
	Engine::SceneObject& slotTemplate = Engine::SceneObject::Create("SlotTemplate");
	slotTemplate.SetActive(false);
	FortuneWheelSlot& slot = slotTemplate.AddComponent<FortuneWheelSlot>();
	slot.m_BackgroundImage = &AddChild<Engine::Image>(slotTemplate, "Background");
	slot.m_Icon = &AddChild<Engine::Image>(slotTemplate, "Icon");
	slot.m_Quantity = &AddChild<Engine::Text>(slotTemplate, "Label");
	Engine::SceneObject& knobTemplate = Engine::SceneObject::Create("KnobTemplate");
	knobTemplate.SetActive(false);

	Engine::SceneObject& wheelObject = Engine::SceneObject::Create("Wheel");
	// Wheel, tick and controls stay inactive until their references to one another are set;
	// activating one earlier would expose it half wired.
	wheelObject.SetActive(false);
	Wheel = &wheelObject.AddComponent<FortuneWheel>();
	Engine::RectTransform::Of(*Wheel).SetPosition({200.0f, 300.0f, 0.0f});
	Wheel->m_WheelSlotToInstantiate = &slot;
	Wheel->m_Knob = &knobTemplate.AddComponent<Engine::Image>();
	for (int i = 0; i < slotCount; ++i) {
		Prizes.push_back(std::make_shared<CountedPrize>(i));
		Prizes.back()->SetDisplayText("Prize " + std::to_string(i));
		Prizes.back()->Image = "Icon" + std::to_string(i);
		// The slot shares ownership of the same prize object that Prizes holds, so a claim made
		// through the wheel shows up in TotalClaims.
		Wheel->m_Slots.push_back({Prizes.back(), Engine::Color(0.4f, 0.2f, 0.1f, 0.5f), {}});
	}
	Engine::SceneObject& tickObject = Engine::SceneObject::Create("Tick");
	tickObject.SetActive(false);
	Pointer = &tickObject.AddComponent<Tick>();
	Pointer->m_Wheel = Wheel;
	Wheel->m_Tick = Pointer;
	Engine::SceneObject& controlsObject = Engine::SceneObject::Create("WheelControls");
	controlsObject.SetActive(false);
	Controls = &controlsObject.AddComponent<FortuneWheelControlsManager>();
	Controls->m_Wheel = Wheel;

	wheelObject.SetActive(true);
	tickObject.SetActive(true);
	controlsObject.SetActive(true);
	Loop.Step();
}

void WheelScene::Drag(const float degrees, const Engine::Vector2 from) {
	// Has to match the position given to the wheel in the constructor, or the drag would turn
	// about another point.
	const Engine::Vector2 centre{200.0f, 300.0f};
	const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
	// A plane rotation of from about the centre: (100, 0) turned by 90 degrees becomes about (0,
	// 100).
	const Engine::Vector2 to{from.x * std::cos(radians) - from.y * std::sin(radians),
	                         from.x * std::sin(radians) + from.y * std::cos(radians)};
	ControlManager& hub = ControlManager::Instance();
	m_Finger = centre + from;
	hub.NotifyInputPressed(0, m_Finger, m_Clock);
	// The whole turn arrives as one move, given as the start position plus a delta; m_Finger takes
	// the end position only afterwards, ready for Release.
	hub.NotifyInputMoved(0, m_Finger, to - from, m_Clock += 0.02f);
	m_Finger = centre + to;
}

void WheelScene::Release() {
	ControlManager::Instance().NotifyInputReleased(0, m_Finger, m_Clock += 0.02f);
}

void WheelScene::Run(const float seconds) {
	// Rounding keeps a quotient that falls just under a whole number from losing a frame: 1 second
	// gives 50 frames.
	Loop.Step(static_cast<int>(std::lround(seconds / 0.02f)));
}

int WheelScene::TotalClaims() const {
	int claims = 0;
	for (const std::shared_ptr<CountedPrize>& prize : Prizes) {
		claims += prize->Claims;
	}
	return claims;
}

float WheelScene::WheelDegrees() const {
	return Wheel->transform().eulerAngles().z;
}
} // namespace FortuneWheelTests
