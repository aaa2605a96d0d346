/*
 * Reads UI components from JSON onto scene objects, with one reader for each type name that
 * Register hands to AuthoredObjects. Fields left out keep the component's present value, and enum
 * numbers are clamped before they are cast. Image and Text share ReadGraphic for their common
 * fields. Canvas is the special case: adding one can move the rectangle, so its placement is saved
 * first and put back for a world-space canvas.
 */
#include "engine/authoring/AuthoredUiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/AuthoredObjects.h"

#include <algorithm>

namespace Engine {
namespace {
void ReadRectTransform(SceneObject& object, const Json& json) {
	// Swapped in for the plain transform; the later fields then place it against its parent.
	RectTransform& rect = RectTransform::Of(object.transform());
	// The five fields are applied independently, each only when its key holds a readable vector;
	// the others stay as they are.
	if (const auto value = AuthoredObjects::ReadVector2(json.Find("anchorMin"))) {
		rect.SetAnchorMin(*value);
	}
	if (const auto value = AuthoredObjects::ReadVector2(json.Find("anchorMax"))) {
		rect.SetAnchorMax(*value);
	}
	if (const auto value = AuthoredObjects::ReadVector2(json.Find("pivot"))) {
		rect.SetPivot(*value);
	}
	if (const auto value = AuthoredObjects::ReadVector2(json.Find("sizeDelta"))) {
		rect.SetSizeDelta(*value);
	}
	if (const auto value = AuthoredObjects::ReadVector2(json.Find("anchoredPosition"))) {
		rect.SetAnchoredPosition(*value);
	}
}

// Called first by both ReadImage and ReadText, with the component passed as its Graphic base. A
// missing colour changes nothing.
void ReadGraphic(const Json& json, Graphic& graphic) {
	if (const auto color = AuthoredObjects::ReadColor(json.Find("color"))) {
		graphic.SetColor(*color);
	}
	graphic.SetRaycastTarget(json.GetBool("raycastTarget", graphic.raycastTarget()));
}

void ReadImage(SceneObject& object, const Json& json) {
	Image& image = AuthoredObjects::Ensure<Image>(object);
	ReadGraphic(json, image);
	// Set only when the key is present, so data without it does not clear a sprite assigned
	// earlier.
	if (const Json* const sprite = json.Find("sprite")) {
		image.SetSprite(sprite->AsString());
	}
	// The clamp keeps the number within 0 to 3 before it becomes an enum value: -1 reads as 0 and
	// 7 as 3.
	image.SetType(static_cast<Image::Type>(std::clamp(json.GetInt("imageType", static_cast<int>(image.type())), 0, 3)));
	image.SetFillAmount(json.GetFloat("fillAmount", image.fillAmount()));
}

void ReadText(SceneObject& object, const Json& json) {
	Text& text = AuthoredObjects::Ensure<Text>(object);
	ReadGraphic(json, text);
	if (const Json* const value = json.Find("text")) {
		text.SetText(value->AsString());
	}
	text.SetFontSize(json.GetFloat("fontSize", text.fontSize()));
	// Nine anchors, 0 to 8; a larger number such as 12 becomes 8.
	text.SetAlignment(
	    static_cast<TextAnchor>(std::clamp(json.GetInt("alignment", static_cast<int>(text.alignment())), 0, 8)));
	text.SetRichText(json.GetBool("richText", text.richText()));
}

// Where a rectangle stands against its parent, kept across a canvas added to it.
struct RectPlacement {
	// RectTransform::Of turns a plain transform into a rectangle, so taking a snapshot already
	// changes the object if it had none. The other members are then copied from that rectangle.
	explicit RectPlacement(Transform& transform)
	    : Rect(RectTransform::Of(transform)), Position(Rect.localPosition()), Rotation(Rect.localRotation()),
	      Scale(Rect.localScale()), AnchorMin(Rect.anchorMin()), AnchorMax(Rect.anchorMax()), Pivot(Rect.pivot()),
	      SizeDelta(Rect.sizeDelta()) {}

	// Writes the saved values back. The local position follows the anchors, pivot and size, so
	// that any shift those cause is overwritten. It can be const because it changes the referenced
	// rectangle, not the snapshot.
	void Restore() const {
		Rect.SetAnchorMin(AnchorMin);
		Rect.SetAnchorMax(AnchorMax);
		Rect.SetPivot(Pivot);
		Rect.SetSizeDelta(SizeDelta);
		Rect.SetLocalPosition(Position);
		Rect.SetLocalRotation(Rotation);
		Rect.SetLocalScale(Scale);
	}

	// Must stay the first member: members are initialised in the order they are declared, and the
	// ones below read from it. It is a reference, so a snapshot must not outlive the rectangle;
	// here it lives for one ReadCanvas call.
	RectTransform& Rect;
	Vector3 Position;
	Quaternion Rotation;
	Vector3 Scale;
	Vector2 AnchorMin;
	Vector2 AnchorMax;
	Vector2 Pivot;
	Vector2 SizeDelta;
};

void ReadCanvas(SceneObject& object, const Json& json) {
	// A canvas added to an active object wakes as a screen canvas and fits itself to the screen at once: a world-space
	// one then goes back to where it was authored.
	const RectPlacement authored(object.transform());
	// The snapshot has to be taken before this line, since afterwards it could record the screen's
	// size instead of the authored one. It holds whatever the rectangle has at this moment,
	// including fields read earlier from a "RectTransform" entry.
	Canvas& canvas = AuthoredObjects::Ensure<Canvas>(object);
	const auto mode =
	    static_cast<RenderMode>(std::clamp(json.GetInt("renderMode", static_cast<int>(canvas.renderMode())), 0, 2));
	canvas.SetRenderMode(mode);
	// Restoring comes after the mode is set, when the canvas is no longer a screen canvas. In the
	// other modes the snapshot is dropped and the canvas keeps its own fit.
	if (mode == RenderMode::WorldSpace) {
		authored.Restore();
	}
	canvas.SetSortingOrder(json.GetInt("sortingOrder", canvas.sortingOrder()));
	canvas.SetScaleFactor(json.GetFloat("scaleFactor", canvas.scaleFactor()));
}

void ReadGroup(SceneObject& object, const Json& json) {
	UIGroup& group = AuthoredObjects::Ensure<UIGroup>(object);
	// Alpha is passed on as read, with no clamping here, unlike the enum numbers above.
	group.SetAlpha(json.GetFloat("alpha", group.alpha()));
	group.SetInteractable(json.GetBool("interactable", group.interactable()));
	group.SetBlocksRaycasts(json.GetBool("blocksRaycasts", group.blocksRaycasts()));
}

void ReadButton(SceneObject& object, const Json& json) {
	Button& button = AuthoredObjects::Ensure<Button>(object);
	// The present state is the fallback, so a "Button" entry without fields adds the component and
	// leaves its settings alone.
	button.SetInteractable(json.GetBool("interactable", button.interactable()));
}
} // namespace

// These strings are the type names that authored data must use, and "UIGroup" is the one handled
// by ReadGroup. Nothing in this file calls Register; until it runs, these readers are not
// registered.
void AuthoredUiTypes::Register() {
	AuthoredObjects::RegisterReader("RectTransform", ReadRectTransform);
	AuthoredObjects::RegisterReader("Canvas", ReadCanvas);
	AuthoredObjects::RegisterReader("UIGroup", ReadGroup);
	AuthoredObjects::RegisterReader("Image", ReadImage);
	AuthoredObjects::RegisterReader("Text", ReadText);
	AuthoredObjects::RegisterReader("Button", ReadButton);
}
} // namespace Engine
