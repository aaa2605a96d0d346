#pragma once

#include "engine/core/Handle.h"
#include "engine/debug_console/DeveloperConsole.h"

#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
class Text;
} // namespace Engine

namespace Engine::Detail {
/// The scene objects that draw the console: an overlay canvas kept across scene loads, a dark panel along the top of
/// the screen and one label per line. Made when first shown and made again when something destroyed them.
class ConsoleOverlay {
public:
	/// Shows lines (oldest first); the labels are rewritten only when version differs from the one shown.
	void Show(const std::vector<ConsoleLine>& lines, unsigned version);
	/// Deactivates the overlay, when there is one.
	void Hide();
	/// Drops the handles without touching the objects (an engine reset has destroyed them).
	void Forget();

private:
	void Build();
	void Write(const std::vector<ConsoleLine>& lines);

	Handle<Canvas> m_Canvas;
	Handle<RectTransform> m_Panel;
	std::vector<Handle<Text>> m_Labels;
	unsigned m_ShownVersion = 0;
	bool m_HasShown = false;
};
} // namespace Engine::Detail
