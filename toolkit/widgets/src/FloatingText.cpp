/*
 * Plays a single floating text whose position, scale and alpha follow curves for a set duration.
 * Float fills the label, picks a start point and launches a routine that calls Place at each step.
 * End closes the flight, whether the routine ran out or the object was disabled early, by
 * deactivating the object and reporting to the callback. Disabling also restores the color and
 * font material noted on waking, so the same object can float again.
 */
#include "toolkit/widgets/FloatingText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/UiMaterials.h"
#include "engine/ui/Canvas.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <utility>

namespace Tarvo::Widgets {
int FloatingText::SHADER_OUTLINE_COLOR() {
	static const int s_Id = Engine::Shader::PropertyToID("_OutlineColor");
	return s_Id;
}

void FloatingText::Float(Engine::Transform& parent, const Engine::Vector2& positionRandomness,
                         const std::string_view text, const FloatingTextMotion& motion, EndCallback onEnd,
                         const Engine::Space space) {
	Engine::Text* label = Label();
	if (label == nullptr) {
		Debug::LogError("[FloatingText] No label on " + sceneObject().name());
		return;
	}
	label->SetText(text);
	const Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
	m_ScaleFactorCanvas = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
	// In Self space the start is relative to zero; otherwise the parent's world position is the
	// base. The parent serves for nothing else here.
	const Engine::Vector3 base = space == Engine::Space::Self ? Engine::Vector3::zero : parent.position();
	const float a = Engine::SharedRandom::Range(-0.5f, 0.5f);
	const float b = Engine::SharedRandom::Range(-0.5f, 0.5f);
	// Each axis shifts by at most half its randomness either way, times the canvas scale: a
	// randomness of 40 with a draw of 0.25 and a scale of 2 shifts by 20.
	const Engine::Vector3 start =
	    base + Engine::Vector3(positionRandomness.x * a, positionRandomness.y * b, 0.0f) * m_ScaleFactorCanvas;
	// Stored before the routine starts, because a duration of zero or less goes straight to End,
	// which takes the callback.
	m_OnEnd = std::move(onEnd);
	sceneObject().SetActive(true);
	m_Floating = true;
	StartRoutine(FloatRoutine(start, motion, space));
}

Engine::Routine FloatingText::FloatRoutine(const Engine::Vector3 start, const FloatingTextMotion motion,
                                           const Engine::Space space) {
	if (motion.Duration <= 0.0f) {
		Place(1.0f, start, motion, space);
		End();
		co_return;
	}
	float clock = 0.0f;
	while (clock <= motion.Duration) {
		Place(std::clamp(clock / motion.Duration, 0.0f, 1.0f), start, motion, space);
		clock += Engine::Time::DeltaTime();
		co_await nullptr;
	}
	End();
}

// Sets the whole pose for t from 0 to 1 out of the fixed start point, so steps do not add up
// errors. With start.x 100, a curve value of 0.5, a translation of 30 and a canvas scale of 2, x
// is 130.
void FloatingText::Place(const float t, const Engine::Vector3& start, const FloatingTextMotion& motion,
                         const Engine::Space space) {
	if (Engine::Text* label = Label()) {
		Engine::Color color = label->color();
		// Only alpha is replaced, so a color given through SetColor lasts for the whole flight.
		color.a = motion.AlphaCurve.Evaluate(t);
		label->SetColor(color);
	}
	const float scale = motion.ScaleCurve.Evaluate(t);
	transform().SetLocalScale({scale, scale, scale});
	const float x = start.x + motion.XCurve.Evaluate(t) * motion.XTranslation * m_ScaleFactorCanvas;
	const float y = start.y + motion.YCurve.Evaluate(t) * motion.YTranslation * m_ScaleFactorCanvas;
	if (space == Engine::Space::Self) {
		// The object's own z is written back, so the motion stays in its plane.
		transform().SetLocalPosition({x, y, transform().localPosition().z});
	} else {
		transform().SetPosition({x, y, transform().position().z});
	}
}

void FloatingText::End() {
	// Cleared first, so the deactivation below is not taken for an early one.
	m_Floating = false;
	sceneObject().SetActive(false);
	// The member is emptied before the call, so the callback runs once per flight and may itself
	// start a new Float on this object without its fresh callback being wiped.
	if (EndCallback onEnd = std::exchange(m_OnEnd, nullptr)) {
		onEnd(*this);
	}
}

void FloatingText::SetColor(const Engine::Color& color) {
	if (Engine::Text* label = Label()) {
		label->SetColor(color);
	}
}

// Acts on a rich-text label alone; with a plain label the call does nothing.
void FloatingText::SetOutlineColor(const Engine::Color& color) {
	if (Engine::Text* rich = m_RichLabel.Get()) {
		Engine::UiMaterials::OwnFontMaterial(*rich)->SetColor(SHADER_OUTLINE_COLOR(), color);
	}
}

void FloatingText::Awake() {
	Engine::Text* label = GetComponent<Engine::Text>();
	m_IsRichLabel = label != nullptr && label->richText();
	m_RichLabel = m_IsRichLabel ? label : nullptr;
	m_UIText = m_IsRichLabel ? nullptr : label;
	if (label != nullptr) {
		m_DefaultColor = label->color();
	}
	if (m_IsRichLabel) {
		m_DefaultMaterial = label->fontSharedMaterial();
	}
}

// The look is restored before the callback runs, on a normal end as on an early one, so a reused
// text does not carry over the last color or outline.
void FloatingText::OnDisable() {
	if (Engine::Text* label = Label()) {
		label->SetColor(m_DefaultColor);
	}
	if (Engine::Text* rich = m_RichLabel.Get()) {
		rich->SetFontSharedMaterial(m_DefaultMaterial);
	}
	// Deactivated before its end (with its spawner, say): it still reports, so it goes back to its pool.
	if (m_Floating) {
		End();
	}
}

Engine::Text* FloatingText::Label() const {
	return m_IsRichLabel ? m_RichLabel.Get() : m_UIText.Get();
}
} // namespace Tarvo::Widgets
