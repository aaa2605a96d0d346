/*
 * Builds the cameras, canvases, controls, materials and sprites that the sample scenes share. The
 * controls are composed from two basic pieces, a coloured box and a text label, laid out with the
 * placement helpers. Each control is created under the transform it is given, so a canvas or
 * another parent has to exist first. Controls come back as references to components on scene
 * objects, while materials and sprites come back as shared pointers.
 */
#include "devtools/sample_ui/SampleUi.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace Tarvo::Samples::SampleUi {
// Both anchors and the pivot sit at the middle, so the size is taken as given and (x, y) is the
// offset between the two centres.
Engine::RectPlacement At(const float x, const float y, const float width, const float height) {
	return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {width, height}, {x, y}};
}

// The anchors lie on the parent's opposite corners, so the rectangle follows the parent's size.
// The remaining members keep their defaults.
Engine::RectPlacement Filling() {
	return {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

Engine::Camera& MakePixelCamera() {
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	const float height = static_cast<float>(Engine::Screen::height());
	camera.SetOrthographic(true);
	// The orthographic size is half the visible height. On a screen 720 high it is 360, and with
	// the camera at y = 360 the view covers y = 0 to 720.
	camera.SetOrthographicSize(height / 2.0f);
	// The screen size is read once, so a later resize needs the camera set up again. The depth of
	// -10 keeps the plane z = 0 in front of the camera.
	camera.transform().SetPosition({static_cast<float>(Engine::Screen::width()) / 2.0f, height / 2.0f, -10.0f});
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(BACKGROUND);
	return camera;
}

std::shared_ptr<Engine::Material> Coloured(const Engine::Color& colour) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	material->SetColor(colour);
	return material;
}

std::shared_ptr<Engine::Sprite> WhiteSquare() {
	const std::shared_ptr<Engine::Texture2D>& white = Engine::Texture2D::whiteTexture();
	const float side = static_cast<float>(white->width());
	// The last argument is the number of pixels per unit. Passing the texture's own width makes
	// the sprite one unit wide whatever the texture measures.
	return Engine::Sprite::Create(white, {0.0f, 0.0f, side, static_cast<float>(white->height())}, {0.5f, 0.5f}, side);
}

// Both sizes must be positive and paint must hold a function, as it is called once for each pixel.
std::shared_ptr<Engine::Sprite> PaintedSprite(const int width, const int height,
                                              const std::function<Engine::Color(int x, int y)>& paint) {
	std::vector<Engine::Color> pixels;
	pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
	// Rows go from the bottom up with x running fastest, so pixel (x, y) is element y * width + x.
	// At a width of 4, pixel (1, 2) is element 9.
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x) {
			pixels.push_back(paint(x, y));
		}
	}
	auto texture = std::make_shared<Engine::Texture2D>(width, height);
	texture->SetPixels(pixels);
	texture->Apply();
	const auto w = static_cast<float>(width);
	// The width again serves as pixels per unit, so a 64 by 32 sprite is 1 unit wide and 0.5 high.
	return Engine::Sprite::Create(texture, {0.0f, 0.0f, w, static_cast<float>(height)}, {0.5f, 0.5f}, w);
}

Engine::SceneObject& MakeCanvas() {
	Engine::SceneObject& root = Engine::SceneObject::Create("Canvas");
	Engine::RectTransform& rect = root.AddComponent<Engine::RectTransform>();
	rect.SetSizeDelta({static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())});
	root.AddComponent<Engine::Canvas>();
	// A second canvas reuses the current event system, so input is not handled by two of them.
	if (Engine::EventSystem::current() == nullptr) {
		Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
	}
	return root;
}

Engine::Text& Label(Engine::Transform& parent, const std::string& name, const Engine::RectPlacement& placement,
                    const std::string_view text, const float fontSize, const Engine::Color& ink) {
	Engine::Text& label = Engine::CreateRect(name, parent, placement).sceneObject().AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(fontSize);
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	label.SetColor(ink);
	// Text often covers a control, as a button's caption does. Leaving it out of raycasts lets the
	// pointer reach the control behind it.
	label.SetRaycastTarget(false);
	return label;
}

Engine::Image& Box(Engine::Transform& parent, const std::string& name, const Engine::RectPlacement& placement,
                   const Engine::Color& colour) {
	Engine::Image& image = Engine::CreateRect(name, parent, placement).sceneObject().AddComponent<Engine::Image>();
	image.SetColor(colour);
	return image;
}

Engine::Button& MakeButton(Engine::Transform& parent, const std::string& caption, const Engine::RectPlacement& at) {
	Engine::Image& face = Box(parent, caption, at, ACCENT);
	Label(face.transform(), "Caption", Filling(), caption, 22.0f);
	// The button shares its object with the face image, which is the part the pointer hits.
	return face.sceneObject().AddComponent<Engine::Button>();
}

Engine::Slider& MakeSlider(Engine::Transform& parent, const std::string& name, const Engine::RectPlacement& at,
                           const float minValue, const float maxValue) {
	Engine::Image& track = Box(parent, name, at, FIELD);
	Engine::Image& fill = Box(track.transform(), "Fill", Filling(), ACCENT);
	// The fill lies over the track, so it must let the pointer through to the track, where the
	// slider component sits.
	fill.SetRaycastTarget(false);
	Engine::Slider& slider = track.sceneObject().AddComponent<Engine::Slider>();
	slider.SetFillRect(&Engine::RectTransform::Of(fill));
	slider.SetRange(minValue, maxValue);
	return slider;
}

Engine::Toggle& MakeToggle(Engine::Transform& parent, const std::string& caption, const Engine::RectPlacement& at) {
	Engine::RectTransform& row = Engine::CreateRect(caption, parent, at);
	// The box is a square as high as the row. For a row of 200 by 40 the box is 40 wide, the mark
	// 24, and the caption starts at 48.
	const float side = at.Size.y;
	Engine::Image& box = Box(row, "Box", {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {side, side}, {0.0f, 0.0f}}, FIELD);
	Engine::Image& mark = Box(box.transform(), "Mark", At(0.0f, 0.0f, side * 0.6f, side * 0.6f), ACCENT);
	mark.SetRaycastTarget(false);
	// The anchors span the row, so the size is an amount added to the row's. With a side of 40 it
	// is -48, which leaves 152 of a 200 wide row for the caption.
	Engine::Text& label =
	    Label(row, "Caption", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {-side - 8.0f, 0.0f}, {side + 8.0f, 0.0f}},
	          caption, 20.0f);
	// Replaces the centred alignment set by Label, so the caption starts right beside the box.
	label.SetAlignment(Engine::TextAnchor::MiddleLeft);
	// Placed on the box, not the row: the mark and the caption ignore the pointer, so the box is
	// the part to press.
	Engine::Toggle& toggle = box.sceneObject().AddComponent<Engine::Toggle>();
	toggle.SetGraphic(&mark);
	return toggle;
}
} // namespace Tarvo::Samples::SampleUi
