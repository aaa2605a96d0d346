#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine {
/// A line of text the player can edit.
class InputField : public Selectable {
public:
	/// Invoked with the new text after every change of text.
	UIEvent<const std::string&> onValueChanged;

	[[nodiscard]] const std::string& text() const { return m_Text; }
	/// UTF-8; invokes onValueChanged at once when the text changes.
	void SetText(std::string_view text);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	std::string m_Text;
};
} // namespace Engine
