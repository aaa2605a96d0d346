#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace Engine {
/// Measures label text as the renderer will lay it out; the renderer hands one to Text::SetMeasurer.
class ITextMeasurer {
public:
	virtual ~ITextMeasurer() = default;
	/// The size of the laid-out runs, in canvas units: the widest line and the height of all lines, with words
	/// wrapped at wrapWidth (infinity for none).
	[[nodiscard]] virtual Vector2 Measure(const std::vector<TextRun>& runs, float wrapWidth) const = 0;
};
} // namespace Engine
