#pragma once

#include "engine/ui/Dropdown.h"

namespace Engine {
/// A dropdown whose caption and option labels read rich-text tags (bold, size, colour, inline sprites).
class RichTextDropdown : public Dropdown {
public:
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	[[nodiscard]] bool RichTextLabels() const override { return true; }
};
} // namespace Engine
