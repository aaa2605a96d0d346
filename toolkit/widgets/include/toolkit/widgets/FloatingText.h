#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Material;
}

namespace Tarvo::Widgets {
/// The curves and distances of one text's rise.
struct FloatingTextMotion {
	float Duration = 1.0f;
	float XTranslation = 0.0f;
	float YTranslation = 100.0f;
	Engine::AnimationCurve AlphaCurve;
	Engine::AnimationCurve ScaleCurve;
	Engine::AnimationCurve XCurve;
	Engine::AnimationCurve YCurve;
};

/// A pooled text that rises and fades along curves, then deactivates and reports its end. Whenever its object is
/// deactivated it takes back the colour and font material it was created with.
class FloatingText : public Engine::Behaviour {
public:
	using EndCallback = std::function<void(FloatingText&)>;

	/// Id of "_OutlineColor", taken on first use.
	[[nodiscard]] static int SHADER_OUTLINE_COLOR();

	/// Shows text and starts the rise at once: from a start point drawn around the parent (or, in local space, the
	/// spawner's origin) by positionRandomness, over motion.Duration seconds; a duration of 0 or less ends at once on
	/// the end values. onEnd is called when the text ends, or when its object is deactivated first.
	void Float(Engine::Transform& parent, const Engine::Vector2& positionRandomness, std::string_view text,
	           const FloatingTextMotion& motion, EndCallback onEnd, Engine::Space space);
	void SetColor(const Engine::Color& color);
	/// Sets the outline colour on the label's own font material; nothing for a plain text.
	void SetOutlineColor(const Engine::Color& color);
	[[nodiscard]] bool IsFloating() const { return m_Floating; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnDisable() override;

private:
	Engine::Routine FloatRoutine(Engine::Vector3 start, FloatingTextMotion motion, Engine::Space space);
	// One step of the rise at time fraction t from start.
	void Place(float t, const Engine::Vector3& start, const FloatingTextMotion& motion, Engine::Space space);
	[[nodiscard]] Engine::Text* Label() const;
	void End();

	Engine::Handle<Engine::Text> m_UIText;
	Engine::Handle<Engine::Text> m_RichLabel;
	bool m_IsRichLabel = false;
	Engine::Color m_DefaultColor = Engine::Color::white;
	std::shared_ptr<Engine::Material> m_DefaultMaterial;
	float m_ScaleFactorCanvas = 1.0f;
	bool m_Floating = false;
	EndCallback m_OnEnd;
};
} // namespace Tarvo::Widgets
