#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace Tarvo::Cheats {
class CheatHider;

/// Marks a scene object whose visuals the "Cheats : Show hidden elements" cheat shows and hides. At its first frame,
/// in a development build only, it adds one hider per ticked kind of visual (the scene-object hider whenever ticked,
/// the others only when the object has that visual) and follows the cheat until it is destroyed. In other builds
/// the marker removes itself and nothing reacts to the cheat.
class HideEntityCheat : public Engine::Behaviour {
public:
	static constexpr const char* TypeName = "Tarvo.Cheats.HideEntityCheat";

	/// Raised by ToggleUI with the new state (true shows).
	static inline Engine::Event<HideEntityCheat, bool> OnToggleUI;

	/// The cheat: stores the state for the whole run (not saved), then raises OnToggleUI.
	static void ToggleUI(bool showUI);
	/// The cheat's state; true until ToggleUI says otherwise.
	[[nodiscard]] static bool UIShown() { return s_UIShown; }

	/// Toggles every hider this marker added, in the order added.
	void Toggle(bool enable);
	/// Records which visuals the object carries (mesh renderer, canvas, UI graphic, UI shadow, sprite renderer,
	/// line renderer); the code that builds a marked object calls it, as authoring would.
	void CheckComponent();

	void SetHideSceneObject(const bool hide) { m_HideSceneObject = hide; }
	void SetHideMeshRenderer(const bool hide) { m_HideMeshRenderer = hide; }
	void SetHideCanvas(const bool hide) { m_HideCanvas = hide; }
	void SetHideGraphics(const bool hide) { m_HideGraphics = hide; }
	void SetHideShadow(const bool hide) { m_HideShadow = hide; }
	void SetHideSpriteRenderer(const bool hide) { m_HideSpriteRenderer = hide; }
	void SetHideLineRenderer(const bool hide) { m_HideLineRenderer = hide; }

	HideEntityCheat() = default;
	/// A copy keeps the authored flags; it adds hiders of its own at its first frame.
	HideEntityCheat(const HideEntityCheat& other);
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;

private:
	template <typename Hider> void AddHider();

	static inline bool s_UIShown = true;

	std::vector<Engine::Handle<CheatHider>> m_CheatHiderDictionary;
	bool m_HasMeshRenderer = false;
	bool m_HasCanvas = false;
	bool m_HasGraphics = false;
	bool m_HasShadow = false;
	bool m_HasSpriteRenderer = false;
	bool m_HasLineRenderer = false;
	bool m_HideSceneObject = false;
	bool m_HideMeshRenderer = false;
	bool m_HideCanvas = false;
	bool m_HideGraphics = false;
	bool m_HideShadow = false;
	bool m_HideSpriteRenderer = false;
	bool m_HideLineRenderer = false;
	Engine::Subscription m_ToggleSubscription;
};
} // namespace Tarvo::Cheats
