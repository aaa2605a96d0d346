#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Tarvo::Widgets {
/// Shows a slider's value with at most m_DecimalCount decimals in the label of its object. Waking without a label
/// throws std::runtime_error "[SliderText] Missing Text Component or Text (rich-text label)".
class SliderText : public Engine::Behaviour {
public:
	int m_DecimalCount = 1;

	/// Shows v at once, in the current culture.
	void SetValue(float v);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;

private:
	Engine::Handle<Engine::Text> m_Text;
	Engine::Handle<Engine::Text> m_RichLabel;
};
} // namespace Tarvo::Widgets
