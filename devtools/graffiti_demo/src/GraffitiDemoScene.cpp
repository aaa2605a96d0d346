/*
 * Sets up painting with two cameras: a painting camera draws the spray into a texture that is not
 * cleared between frames, and the main camera shows that texture on a quad behind the spray. Build
 * creates the spray, the row of paints and the texture first, then the GraffitiDemo that uses
 * them, and last the clear button. One world unit equals one screen pixel, which the quad's size
 * and place rely on.
 */
#include "devtools/graffiti_demo/GraffitiDemoScene.h"

#include "devtools/graffiti_demo/GraffitiDemo.h"

#include "devtools/sample_ui/SampleUi.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <memory>
#include <string>

namespace Tarvo::Graffiti::Demo {
using namespace Samples::SampleUi;

namespace {
// The first paint is also the colour the spray starts with.
constexpr std::array<Engine::Color, 5> PAINTS{{{0.95f, 0.25f, 0.25f, 1.0f},
                                               {0.98f, 0.75f, 0.2f, 1.0f},
                                               {0.3f, 0.8f, 0.35f, 1.0f},
                                               {0.25f, 0.55f, 0.95f, 1.0f},
                                               {0.95f, 0.95f, 0.95f, 1.0f}}};
// The drawing lies behind the spray, beyond the painting camera's far plane, so the trail never paints itself.
constexpr float DRAWING_DEPTH = 5.0f;
// The spray at z = 0 must lie inside this distance and the quad, whose front is at z = 4.5,
// outside it. That holds while the main camera, whose position the painter copies, stands between
// z = -12 and -7.5.
constexpr float PAINTING_FAR_PLANE = 12.0f;

// A camera that draws only the spray into the texture and never clears it, and the quad that shows the texture.
std::shared_ptr<Engine::RenderTexture> Drawing(const Engine::Camera& main) {
	// A texture needs at least one pixel each way, even if the screen reports zero.
	const int width = std::max(1, Engine::Screen::width());
	const int height = std::max(1, Engine::Screen::height());
	auto texture = std::make_shared<Engine::RenderTexture>(width, height, 16);
	Engine::Camera& painter = Engine::SceneObject::Create("PaintingCamera").AddComponent<Engine::Camera>();
	painter.SetOrthographic(true);
	// Size and position match the main camera, so a stroke lands in the texture at the same spot
	// where the spray is seen.
	painter.SetOrthographicSize(main.orthographicSize());
	painter.transform().SetPosition(main.transform().position());
	painter.SetFarClipPlane(PAINTING_FAR_PLANE);
	// Without clearing, each frame's spray stays in the texture, and this is what makes the trail.
	painter.SetClearFlags(Engine::CameraClearFlags::Nothing);
	// The lower depth makes this camera draw before the main one, so the quad already shows the
	// current frame's paint.
	painter.SetDepth(main.depth() - 1.0f);
	painter.SetTargetTexture(texture);

	Engine::SceneObject& quad = Engine::SceneObject::Create("Drawing");
	// The quad covers the screen: at 405 by 720 its centre is (202.5, 360, 5).
	quad.transform().SetPosition({static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f, DRAWING_DEPTH});
	quad.AddComponent<Engine::MeshFilter>().SetMesh(
	    Engine::PrimitiveMesh::Box({static_cast<float>(width), static_cast<float>(height), 1.0f}));
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Transparent"));
	// The painter's target, this material and the demo share one texture, so clearing it in the
	// demo wipes what the quad shows.
	material->SetMainTexture(texture);
	quad.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
	return texture;
}
} // namespace

GraffitiDemoScene::Parts GraffitiDemoScene::Build() {
	Engine::Camera& camera = MakePixelCamera();
	Engine::Transform& canvas = MakeCanvas().transform();
	Parts parts;

	Engine::SceneObject& spray = Engine::SceneObject::Create("Spray");
	spray.AddComponent<Engine::SpriteRenderer>().SetSprite(WhiteSquare());
	spray.transform().SetLocalScale({24.0f, 24.0f, 1.0f});
	spray.SetActive(false);
	parts.Spray = &spray;

	Engine::RectTransform& panel = Engine::CreateRect("Colours", canvas, At(0.0f, -310.0f, 300.0f, 50.0f));
	for (std::size_t i = 0; i < PAINTS.size(); ++i) {
		// Five paints 60 apart sit at x = -120, -60, 0, 60 and 120, centred on the panel with gaps
		// of 14.
		Engine::Image& paint = Box(panel, "Paint" + std::to_string(i),
		                           At(-120.0f + 60.0f * static_cast<float>(i), 0.0f, 46.0f, 46.0f), PAINTS[i]);
		// The button goes on the same object as the image, because GraffitiDemo looks for both on
		// each child of the panel.
		paint.sceneObject().AddComponent<Engine::Button>();
	}

	Engine::SceneObject& object = Engine::SceneObject::Create("GraffitiDemo");
	// Kept off until spray, texture and panel are assigned: Awake runs on activation and reads all
	// three.
	object.SetActive(false);
	GraffitiDemo& demo = object.AddComponent<GraffitiDemo>();
	demo.m_Spray = &spray;
	demo.m_GraffitiTexture = Drawing(camera);
	demo.m_ColorPanel = &static_cast<Engine::Transform&>(panel);
	object.SetActive(true);
	demo.SetSprayColor(PAINTS.front());
	parts.Demo = &demo;
	parts.Clear = &MakeButton(canvas, "Clear", At(140.0f, 320.0f, 100.0f, 40.0f));
	parts.Clear->onClick.AddListener([&demo] { demo.ClearTexture(); });
	return parts;
}

void GraffitiDemoScene::Register() {
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::Graffiti::Demo
