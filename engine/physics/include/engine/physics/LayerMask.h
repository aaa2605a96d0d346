#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {
/// The 32 object layers by name, and masks of them. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
/// 4 "Water" and 5 "UI" are named from the start; the project names the others.
class LayerMask {
public:
	static constexpr int LAYER_COUNT = 32;

	constexpr LayerMask() = default;
	constexpr LayerMask(const int mask) : m_Mask(mask) {}
	[[nodiscard]] constexpr int value() const { return m_Mask; }
	constexpr operator int() const { return m_Mask; }

	/// The layer with this name, or -1 when no layer has it.
	[[nodiscard]] static int NameToLayer(std::string_view layerName);
	/// The name of layer, empty for an unnamed layer or one outside [0, 32).
	[[nodiscard]] static std::string LayerToName(int layer);
	/// The mask of every named layer; unknown names are skipped.
	[[nodiscard]] static int GetMask(std::initializer_list<std::string_view> layerNames);
	/// Names layer (the project's layer settings); refused with an error outside [0, 32).
	static void SetLayerName(int layer, std::string_view layerName);

private:
	int m_Mask = 0;
};
} // namespace Engine
