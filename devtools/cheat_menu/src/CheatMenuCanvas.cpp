/*
 * Runs the in-game cheat menu. Awake removes the object where IsAllowed refuses it; otherwise
 * Start hides the panel, wires the open and close buttons and lets AddCheats build the rows. A row
 * calls back through OnTriggerCheat with its index into m_Methods, so that list must keep its
 * order once rows exist. Opening and closing both go through Show, and OnMenuStopMoving completes
 * a close and allows the next opening.
 */
#include "devtools/cheat_menu/CheatMenuCanvas.h"

#include "RowOrder.h"
#include "devtools/cheat_menu/CheatMenuDropdown.h"
#include "devtools/cheat_menu/CheatMenuSelection.h"
#include "devtools/cheat_menu/CheatMenuSlider.h"
#include "devtools/cheat_menu/CheatMenuToggle.h"
#include "devtools/cheat_menu/Methods.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/DropdownCheatAttribute.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/reflection/SliderCheatAttribute.h"
#include "engine/reflection/ToggleCheatAttribute.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/TransformExtensions.h"
#include "foundations/tween_helpers/TweenExtensions.h"
#include "mobile_services/toolkit_manager/BuildSettings.h"

#include <algorithm>
#include <exception>

namespace Tarvo::Cheats {
using Engine::Reflection::CheatAttributeBase;
using Engine::Reflection::CheatType;
using TweenHelpers::TweenExtensions;
using TweenHelpers::TweenScreenDirection;

bool CheatMenuCanvas::IsAllowed() {
	using MobileToolkit::BuildSettings;
	// Read straight from the loader: the toolkit's own accessor hands out defaults (no playtest) when it is missing.
	const BuildSettings* settings = Engine::Resources::Load<BuildSettings>(BuildSettings::RESOURCES_PATH);
	if (settings == nullptr) {
		Debug::LogErrorCat("[CheatMenu] The build settings \"", BuildSettings::RESOURCES_PATH,
		                   "\" could not be loaded, so there is no cheat menu");
		return false;
	}
	// Both conditions must hold: a debug build that is marked as a playtest gets no menu either.
	return !settings->IsPlaytestBuild && Debug::isDebugBuild();
}

void CheatMenuCanvas::Awake() {
	if (!IsAllowed()) {
		// The object lives on until the end of the frame, so the flag stops Start and Update from
		// working on it. CheatMenuTemplates::BuildMenu also reads it, right after adding the
		// component.
		m_IsRemoved = true;
		Destroy(&sceneObject());
	}
}

void CheatMenuCanvas::Start() {
	if (m_IsRemoved) {
		return;
	}
	// The containers are read here and not in Awake because BuildMenu fills these fields only
	// after the component has been added.
	if (const Engine::RectTransform* panel = m_MenuContainer.Get()) {
		m_MenuCanvasGroup = panel->GetComponent<Engine::UIGroup>();
	}
	if (const Engine::RectTransform* hotSpot = m_OpenButtonContainer.Get()) {
		m_OpenButtonCanvasGroup = hotSpot->GetComponent<Engine::UIGroup>();
	}
	if (Engine::UIGroup* menu = m_MenuCanvasGroup.Get()) {
		menu->SetAlpha(0.0f);
		// Alpha 0 alone would leave the unseen panel catching touches.
		menu->SetBlocksRaycasts(false);
	}
	if (Engine::UIGroup* hotSpot = m_OpenButtonCanvasGroup.Get()) {
		// Invisible, but still taking the touch that opens the menu.
		hotSpot->SetAlpha(0.0f);
	}
	if (Engine::Canvas* canvas = GetComponent<Engine::Canvas>()) {
		canvas->SetEnabled(true);
	}
	if (Engine::Button* open = m_OpenButton.Get()) {
		open->onClick.AddListener([this] { OnOpenMenu(); });
	}
	if (Engine::Button* close = m_CloseButton.Get()) {
		close->onClick.AddListener([this] { OnCloseMenu(); });
	}
	// Passing false keeps the cheats that take a parameter, which the toggle, dropdown and numeric
	// rows exist for.
	AddCheats(Methods::GetMethods(false));
}

void CheatMenuCanvas::Update() {
	// m_IsOpen turns false as soon as a close begins, so a second Escape during the slide does not
	// start it again.
	if (!m_IsRemoved && m_IsOpen && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
		Show(false, false);
	}
}

void CheatMenuCanvas::OnOpenMenu() {
	// Stays false from the opening until OnMenuStopMoving, so a tap during the closing slide
	// cannot reopen the menu.
	if (!m_CanShow) {
		return;
	}
	m_CanShow = false;
	Show(true, false);
}

void CheatMenuCanvas::OnCloseMenu() {
	Show(false, false);
}

void CheatMenuCanvas::Show(const bool show, const bool instant) {
	Engine::RectTransform* panel = m_MenuContainer.Get();
	if (panel == nullptr) {
		return;
	}
	const float duration = instant ? 0.0f : TIME_TO_SHOW_HIDE_MENU;
	// Stops a slide that is still running; otherwise closing during the opening slide would leave
	// two tweens moving the same panel.
	Engine::Tweens::Kill(*panel);
	if (show) {
		if (Engine::UIGroup* menu = m_MenuCanvasGroup.Get()) {
			// Start and OnMenuStopMoving leave the panel at alpha 0, so it has to be made visible
			// here or it would slide in unseen.
			menu->SetAlpha(1.0f);
			menu->SetBlocksRaycasts(true);
		}
		if (Engine::UIGroup* hotSpot = m_OpenButtonCanvasGroup.Get()) {
			// The hot spot takes no touches while the menu is open; OnMenuStopMoving gives them
			// back.
			hotSpot->SetBlocksRaycasts(false);
		}
		TweenExtensions::MoveInScreen(*panel, TweenScreenDirection::Up, duration);
		m_IsOpen = true;
		return;
	}
	// The menu's own completion replaces the slide's, which would deactivate the panel and move it back.
	TweenExtensions::MoveOutOfScreen(*panel, TweenScreenDirection::Up, duration).OnComplete([this] {
		OnMenuStopMoving();
	});
	m_IsOpen = false;
}

void CheatMenuCanvas::OnMenuStopMoving() {
	if (Engine::UIGroup* menu = m_MenuCanvasGroup.Get()) {
		menu->SetAlpha(0.0f);
		menu->SetBlocksRaycasts(false);
	}
	if (Engine::UIGroup* hotSpot = m_OpenButtonCanvasGroup.Get()) {
		hotSpot->SetBlocksRaycasts(true);
	}
	m_CanShow = true;
	if (Engine::RectTransform* panel = m_MenuContainer.Get()) {
		using EngineExtensions::TransformExtensions;
		// Undoes the slide: with all four offsets at zero the stretched panel fills its parent
		// again, unseen because its alpha is already 0.
		TransformExtensions::SetTop(*panel, 0.0f);
		TransformExtensions::SetRight(*panel, 0.0f);
		TransformExtensions::SetBottom(*panel, 0.0f);
		TransformExtensions::SetLeft(*panel, 0.0f);
	}
}

void CheatMenuCanvas::AddCheats(std::vector<MethodCall> methods) {
	if (methods.empty()) {
		return;
	}
	// Sorting comes before the list is stored, since each row keeps its index into it. The stable
	// sort leaves cheats whose texts compare equal in the order they were found.
	std::stable_sort(methods.begin(), methods.end(), [](const MethodCall& a, const MethodCall& b) {
		return RowTextLess(GetMethodName(a), GetMethodName(b));
	});
	m_Methods = std::move(methods);
	Engine::RectTransform* container = m_MethodsButtonsContainer.Get();
	for (int index = 0; index < static_cast<int>(m_Methods.size()); ++index) {
		const CheatAttributeBase& declaration = *m_Methods[static_cast<std::size_t>(index)].Method.Declaration;
		const std::string& templateName = TemplateOf(declaration.CheatType());
		Engine::SceneObject* row = templateName.empty() ? nullptr : Instantiate(templateName, container);
		CheatMenuBase* cheatRow = row != nullptr ? row->GetComponent<CheatMenuBase>() : nullptr;
		if (cheatRow == nullptr) {
			// A cheat without a row keeps its place in m_Methods, so indices still match: if the
			// cheat at 1 is skipped, the next row gets 2, not 1.
			continue;
		}
		row->transform().SetPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
		// Comes before SpecialInitialization, so the row knows its menu and index by the time its
		// controls are wired.
		cheatRow->Initialize(*this, index, GetMethodName(declaration, m_Methods[static_cast<std::size_t>(index)]));
		// Each cast to a declaration reference throws std::bad_cast on a mismatch, so a template
		// must carry the row class that fits its cheat kind. Button and do-once rows match none of
		// these branches and need no further set-up.
		if (auto* toggle = dynamic_cast<CheatMenuToggle*>(cheatRow)) {
			toggle->SpecialInitialization(dynamic_cast<const Engine::Reflection::ToggleCheatAttribute&>(declaration));
		} else if (auto* dropdown = dynamic_cast<CheatMenuDropdown*>(cheatRow)) {
			dropdown->SpecialInitialization(
			    dynamic_cast<const Engine::Reflection::DropdownCheatAttribute&>(declaration));
		} else if (auto* slider = dynamic_cast<CheatMenuSlider*>(cheatRow)) {
			slider->SpecialInitialization(dynamic_cast<const Engine::Reflection::SliderCheatAttribute&>(declaration));
		} else if (auto* selection = dynamic_cast<CheatMenuSelection*>(cheatRow)) {
			selection->SpecialInitialization(
			    dynamic_cast<const Engine::Reflection::SelectionCheatAttribute&>(declaration));
		}
	}
}

const std::string& CheatMenuCanvas::TemplateOf(const CheatType kind) const {
	// Static because the function returns a reference. The empty name, given for a kind outside
	// the listed ones, makes AddCheats skip the cheat.
	static const std::string none;
	switch (kind) {
	case CheatType::Button: return m_CheatMenuButton;
	case CheatType::DoOnce: return m_CheatMenuDoOnce;
	case CheatType::Toggle: return m_CheatMenuToggle;
	case CheatType::Dropdown: return m_CheatMenuDropdown;
	case CheatType::Slider: return m_CheatMenuSlider;
	case CheatType::Selection: return m_CheatMenuSelection;
	}
	return none;
}

void CheatMenuCanvas::OnTriggerCheat(const int index,
                                     const std::vector<Engine::Reflection::CheatArgument>& parameterValues) {
	if (index < 0 || index >= static_cast<int>(m_Methods.size())) {
		Debug::LogWarningCat("[CheatMenu] No cheat at row ", index);
		return;
	}
	// A copy: the cheat may change anything, this menu included.
	const MethodCall method = m_Methods[static_cast<std::size_t>(index)];
	// A failing cheat is logged under its shown name, and its exception does not travel on into
	// the control's event that started the call.
	try {
		method.Method.Invoke(parameterValues);
	} catch (const std::exception& exception) {
		Debug::LogErrorCat("[CheatMenu] The cheat \"", GetMethodName(method), "\" failed: ", exception.what());
	}
}

Engine::RectTransform* CheatMenuCanvas::OpenButtonContainer() const {
	return m_OpenButtonContainer.Get();
}

std::string CheatMenuCanvas::GetMethodName(const MethodCall& method) {
	return GetMethodName(*method.Method.Declaration, method);
}

// A declared display name wins over the operation's own name. AddCheats uses the result both to
// sort the rows and to label them.
std::string CheatMenuCanvas::GetMethodName(const CheatAttributeBase& declaration, const MethodCall& method) {
	return declaration.DisplayName().empty() ? method.Method.Name : declaration.DisplayName();
}
} // namespace Tarvo::Cheats
