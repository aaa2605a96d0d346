/*
 * Holds one ambient colour for the whole process, starting from a default until it is set.
 */
#include "engine/render/Light.h"

namespace Engine {
namespace {
Color& Ambient() {
	static Color s_Ambient{0.212f, 0.227f, 0.259f, 1.0f};
	return s_Ambient;
}
} // namespace

Color RenderSettings::ambientLight() {
	return Ambient();
}

void RenderSettings::SetAmbientLight(const Color& color) {
	Ambient() = color;
}
} // namespace Engine
