#pragma once

namespace Engine {
/// The UI elements as authored component types of object trees: "RectTransform" (anchorMin, anchorMax, pivot,
/// sizeDelta, anchoredPosition), "Canvas" (sortingOrder, scaleFactor), "UIGroup" (alpha, interactable,
/// blocksRaycasts), "Image" (sprite, color, raycastTarget, imageType, fillAmount), "Text" (text, fontSize, color,
/// alignment, richText, raycastTarget) and "Button" (interactable). Registering again replaces the same readers.
class AuthoredUiTypes {
public:
	static void Register();
};
} // namespace Engine
