#pragma once

#include "game_template/ui_components/ButtonEventTrigger.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <memory>
#include <vector>

namespace Quennel::UI::WidgetsButton {
/// A pseudo-3D button: while pressed its body and elements sink by the height and its shadow hides. The parts are
/// authored before its creation step (added to an inactive object, set, then the object activated).
class PerspectiveButton : public Engine::Behaviour {
public:
	struct Parts {
		Engine::Handle<Engine::RectTransform> body;
		Engine::Handle<Engine::Image> background;
		/// Optional: fills the gap the shadow leaves, in the shadow's colour.
		Engine::Handle<Engine::Image> shadowFill;
		Engine::Handle<Engine::Shadow> shadow;
		/// 0 takes the shadow's effect distance y.
		float height = 0.0f;
		std::vector<Engine::Handle<Engine::RectTransform>> elements;
	};

	void SetParts(Parts parts) { m_Parts = std::move(parts); }

	/// Shadow off, body and elements down by the height, shadow fill off.
	void Down();
	/// Shadow on, body and elements back, shadow fill on.
	void Released();
	/// Each recorded element at its start position raised by height.
	void SetStartElementsPos(float height);
	[[nodiscard]] float Height() const { return m_Parts.height; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Awake() override;
	void Start() override;

private:
	Parts m_Parts;
	Engine::Vector2 m_BodyStartPos;
	std::vector<Engine::Vector2> m_ElementsStartPos;
	Engine::Handle<ButtonEventTrigger> trigger;
};
} // namespace Quennel::UI::WidgetsButton
