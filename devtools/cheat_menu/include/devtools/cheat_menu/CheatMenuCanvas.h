#pragma once

#include "devtools/cheat_menu/MethodCall.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/CheatArgument.h"
#include "engine/reflection/CheatType.h"
#include "foundations/core/SingletonComponent.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class RectTransform;
class UIGroup;
} // namespace Engine

namespace Engine::Reflection {
class CheatAttributeBase;
}

namespace Tarvo::Cheats {
class CheatMenuTemplates;

/// The developer cheat menu: an invisible hot-spot opens a panel that slides in from the top edge and lists one row
/// per declared cheat, sorted by row text. It exists only in development builds that are not playtest builds, and
/// only when the build settings load: otherwise it removes its scene object as it is created.
class CheatMenuCanvas : public Core::Singletons::SingletonComponent<CheatMenuCanvas> {
public:
	static constexpr const char* TypeName = "Tarvo.Cheats.CheatMenuCanvas";
	/// Seconds of a slide in or out.
	static constexpr float TIME_TO_SHOW_HIDE_MENU = 0.125f;
	/// Authoring-time setting; no effect in a running build.
	static constexpr std::string_view DEFINE_SYMBOL = "CHEATS_ENABLED";

	/// Corner presets of the hot-spot, used when the scene is authored; nothing applies them at run time.
	enum class CanvasAlignment {
		Custom = 0,
		UpperLeft = 1,
		UpperCenter = 2,
		UpperRight = 3,
		MiddleLeft = 4,
		MiddleCenter = 5,
		MiddleRight = 6,
		LowerLeft = 7,
		LowerCenter = 8,
		LowerRight = 9,
	};
	struct ButtonPositions {
		Engine::Vector2 m_Pivot;
		Engine::Vector2 m_Anchors;
	};

	/// Whether a menu may exist: the build settings load, they say no playtest build, and this is a development build.
	[[nodiscard]] static bool IsAllowed();

	/// Opens (with the slide in) or closes the panel; instant makes the slide take no time. Takes over from a slide
	/// still running, from where the panel stands.
	void Show(bool show, bool instant);
	/// The hot-spot: opens the panel unless it is open or still sliding out.
	void OnOpenMenu();
	void OnCloseMenu();
	/// Builds one row per cheat, in row order; done once at the first frame with every discovered cheat.
	void AddCheats(std::vector<MethodCall> methods);
	/// Invokes the cheat of row index with the arguments. What it throws is logged with the row's text.
	void OnTriggerCheat(int index, const std::vector<Engine::Reflection::CheatArgument>& parameterValues);
	/// The declaration's display text, or the operation's own name when that is empty.
	[[nodiscard]] static std::string GetMethodName(const MethodCall& method);
	[[nodiscard]] static std::string GetMethodName(const Engine::Reflection::CheatAttributeBase& declaration,
	                                               const MethodCall& method);

	/// The cheats in row order once the rows are built.
	[[nodiscard]] const std::vector<MethodCall>& GetMethods() const { return m_Methods; }
	[[nodiscard]] bool IsOpen() const { return m_IsOpen; }
	[[nodiscard]] bool CanShow() const { return m_CanShow; }
	/// The hot-spot's container.
	[[nodiscard]] Engine::RectTransform* OpenButtonContainer() const;
	[[nodiscard]] CanvasAlignment GetCurrentCanvasAlignment() const { return m_CanvasAlignment; }
	[[nodiscard]] const std::array<ButtonPositions, 9>& GetButtonPositions() const { return m_ButtonPositions; }

protected:
	void Awake() override;
	void Start() override;
	void Update() override;

private:
	friend class CheatMenuTemplates;

	void OnMenuStopMoving();
	/// The row template for a kind; empty for a kind outside the enumeration.
	[[nodiscard]] const std::string& TemplateOf(Engine::Reflection::CheatType kind) const;

	Engine::Handle<Engine::RectTransform> m_MenuContainer;
	Engine::Handle<Engine::RectTransform> m_OpenButtonContainer;
	Engine::Handle<Engine::RectTransform> m_MethodsButtonsContainer;
	Engine::Handle<Engine::Button> m_OpenButton;
	Engine::Handle<Engine::Button> m_CloseButton;
	// Row templates by name, one per kind.
	std::string m_CheatMenuButton;
	std::string m_CheatMenuDoOnce;
	std::string m_CheatMenuToggle;
	std::string m_CheatMenuDropdown;
	std::string m_CheatMenuSlider;
	std::string m_CheatMenuSelection;
	bool m_UseCheatMenuInEditor = true;
	CanvasAlignment m_CanvasAlignment = CanvasAlignment::UpperLeft;
	std::array<ButtonPositions, 9> m_ButtonPositions{{
	    {{0.0f, 1.0f}, {0.0f, 1.0f}},
	    {{0.5f, 1.0f}, {0.5f, 1.0f}},
	    {{1.0f, 1.0f}, {1.0f, 1.0f}},
	    {{0.0f, 0.5f}, {0.0f, 0.5f}},
	    {{0.5f, 0.5f}, {0.5f, 0.5f}},
	    {{1.0f, 0.5f}, {1.0f, 0.5f}},
	    {{0.0f, 0.0f}, {0.0f, 0.0f}},
	    {{0.5f, 0.0f}, {0.5f, 0.0f}},
	    {{1.0f, 0.0f}, {1.0f, 0.0f}},
	}};
	std::vector<MethodCall> m_Methods;
	Engine::Handle<Engine::UIGroup> m_MenuCanvasGroup;
	Engine::Handle<Engine::UIGroup> m_OpenButtonCanvasGroup;
	bool m_CanShow = true;
	bool m_IsOpen = false;
	/// Set when the gate removed the menu: its object goes at the end of the frame and nothing else may run.
	bool m_IsRemoved = false;
};
} // namespace Tarvo::Cheats
