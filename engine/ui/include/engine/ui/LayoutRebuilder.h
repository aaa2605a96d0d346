#pragma once

namespace Engine {
class RectTransform;

class LayoutRebuilder {
public:
	/// Lays out the subtree of rect at once, children before their parents, whether its groups and fitters are
	/// enabled or not.
	static void RebuildLayoutNow(RectTransform& rect);
};
} // namespace Engine
