#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace Engine {
/// A choice of one option out of a list.
class Dropdown : public Selectable {
public:
	struct OptionData {
		std::string text;
	};

	/// Invoked with the new index after every change of value.
	UIEvent<int> onValueChanged;
	/// Callers edit the list freely; the selection is not moved when it shrinks.
	std::vector<OptionData> options;

	/// The selected index; may lie outside options once the list was changed.
	[[nodiscard]] int value() const { return m_Value; }
	/// Clamps into the options (0 when there are none); invokes onValueChanged at once when the index changes.
	void SetValue(int value);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	int m_Value = 0;
};
} // namespace Engine
