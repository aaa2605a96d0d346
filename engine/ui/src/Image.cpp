/*
 * Limits the fill to 0 to 1; NaN and infinities become 0.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {
void Image::SetFillAmount(const float amount) {
	m_FillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
	SetVerticesDirty();
}
} // namespace Engine
