/*
 * Builds a demo scene in code: a camera, a light and one canvas with four groups, for counting
 * text, material switching, shaking and sprite bursts. Build runs one helper per group; each
 * creates widgets, links them to a demo component, hooks up buttons and records what callers need
 * in the shared Parts. Register runs the same build under the scene's name and drops the Parts.
 * Several objects are held inactive while they are put together, so their components first become
 * active with their fields in place.
 */
#include "devtools/widgets_demo/WidgetsDemoScene.h"

#include "devtools/widgets_demo/DEMO_CountingText.h"
#include "devtools/widgets_demo/DEMO_MaterialSwitcher.h"
#include "devtools/widgets_demo/DEMO_Shaker.h"
#include "devtools/widgets_demo/SpriteBurstDemo.h"

#include "devtools/sample_ui/SampleUi.h"

#include "toolkit/widgets/ButtonEventTrigger.h"
#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/MaterialSwitcher.h"
#include "toolkit/widgets/Shaker.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Tarvo::Widgets::Demo {
namespace {
using namespace Samples::SampleUi;

const Engine::Color COIN{1.0f, 0.82f, 0.2f, 1.0f};

void BuildCounting(Engine::Transform& canvas, WidgetsDemoScene::Parts& parts) {
	Engine::Text& number = Label(canvas, "Number", At(0.0f, 290.0f, 300.0f, 60.0f), "", 44.0f);
	number.sceneObject().SetActive(false);
	CountingText& counter = number.sceneObject().AddComponent<CountingText>();
	number.sceneObject().SetActive(true);

	Engine::Image& field = Box(canvas, "Target", At(-110.0f, 230.0f, 140.0f, 40.0f), FIELD);
	Engine::Text& typed = Label(field.transform(), "Text", Filling(), "", 24.0f, INK);
	parts.Target = &field.sceneObject().AddComponent<Engine::InputField>();
	parts.Target->SetTextComponent(&typed);
	parts.Target->SetContentType(Engine::InputField::ContentType::IntegerNumber);
	parts.Target->SetText("1000");
	parts.Go = &MakeButton(canvas, "Go", At(90.0f, 230.0f, 120.0f, 40.0f));

	parts.Duration = &MakeSlider(canvas, "Duration", At(-40.0f, 175.0f, 220.0f, 16.0f), 0.0f, 5.0f);
	Engine::Text& durationText = Label(canvas, "DurationText", At(120.0f, 175.0f, 80.0f, 30.0f), "", 22.0f);

	Engine::SceneObject& object = Engine::SceneObject::Create("DEMO_CountingText");
	// Inactive until all four references are set, so the component does not become active with
	// empty handles.
	object.SetActive(false);
	DEMO_CountingText& demo = object.AddComponent<DEMO_CountingText>();
	demo.m_TargetValue = parts.Target;
	demo.m_Duration = parts.Duration;
	demo.m_DurationText = &durationText;
	demo.m_CountingText = &counter;
	object.SetActive(true);
	parts.Counting = &demo;
	// This listener and the next hold a plain reference to the demo component, so it must live as
	// long as the button and slider can raise events.
	parts.Go->onClick.AddListener([&demo] { demo.Go(); });
	parts.Duration->onValueChanged.AddListener([&demo](const float value) { demo.SetDurationText(value); });
	// Set after the listener is attached, so this change also reaches the duration label, which
	// was created empty.
	parts.Duration->SetValue(1.0f);
}

void BuildMaterials(Engine::Transform& canvas, WidgetsDemoScene::Parts& parts) {
	Engine::SceneObject& cube = Engine::SceneObject::Create("Cube");
	// The cube stays inactive until the switcher and the demo component on it have their renderer,
	// materials and buttons.
	cube.SetActive(false);
	cube.transform().SetPosition({0.0f, 0.45f, 0.0f});
	cube.transform().SetEulerAngles({25.0f, 35.0f, 0.0f});
	cube.AddComponent<Engine::MeshFilter>().SetMesh(Engine::PrimitiveMesh::Box());
	Engine::MeshRenderer& renderer = cube.AddComponent<Engine::MeshRenderer>();
	renderer.SetSharedMaterial(Coloured({0.55f, 0.55f, 0.6f, 1.0f}));
	MaterialSwitcher& switcher = cube.AddComponent<MaterialSwitcher>();
	switcher.m_Renderers = {&renderer};
	// Differs from the grey the renderer starts with, so the default look and the original one
	// restored by Reset can be told apart.
	switcher.m_DefaultParameters.Material = Coloured({0.2f, 0.75f, 0.35f, 1.0f});

	Engine::Button& defaultButton = MakeButton(canvas, "Default", At(-135.0f, -40.0f, 120.0f, 40.0f));
	Engine::Button& hitButton = MakeButton(canvas, "Hit", At(-5.0f, -40.0f, 120.0f, 40.0f));
	// No switcher is assigned to it here; it is added to the cube that already carries one.
	DEMO_MaterialSwitcher& demo = cube.AddComponent<DEMO_MaterialSwitcher>();
	// Default and Hit act for as long as they are held, so they get press triggers, while Dead and
	// Reset below are plain click buttons.
	demo.m_DefaultButtonEventTrigger = &defaultButton.sceneObject().AddComponent<ButtonEventTrigger>();
	demo.m_HitButtonEventTrigger = &hitButton.sceneObject().AddComponent<ButtonEventTrigger>();
	demo.m_DeadButton = &MakeButton(canvas, "Dead", At(125.0f, -40.0f, 120.0f, 40.0f));
	demo.m_ResetButton = &MakeButton(canvas, "Reset", At(0.0f, -90.0f, 120.0f, 40.0f));
	demo.m_HitParameters.Material = Coloured({0.95f, 0.2f, 0.2f, 1.0f});
	demo.m_DeadParameters.Material = Coloured({0.1f, 0.1f, 0.12f, 1.0f});
	cube.SetActive(true);
	parts.Materials = &demo;
	parts.Cube = &renderer;
}

void BuildShaker(Engine::Transform& canvas, WidgetsDemoScene::Parts& parts) {
	Engine::Image& panel = Box(canvas, "ShakenPanel", At(-80.0f, -160.0f, 140.0f, 60.0f), PANEL);
	Label(panel.transform(), "Caption", Filling(), "Shaken", 22.0f);
	Shaker& shaker = panel.sceneObject().AddComponent<Shaker>();
	Engine::SceneObject& object = Engine::SceneObject::Create("DEMO_Shaker");
	DEMO_Shaker& demo = object.AddComponent<DEMO_Shaker>();
	// DEMO_Shaker::Shake reads the handle and the parameters when it is called, so filling them in
	// after the component was added still takes effect.
	demo.m_Shaker = &shaker;
	demo.m_ShakeParameters.Strength = 20.0f;
	// This button is not kept in Parts; a caller starts the shake through parts.Shaker instead.
	MakeButton(canvas, "Shake", At(90.0f, -160.0f, 120.0f, 40.0f)).onClick.AddListener([&demo] { demo.Shake(); });
	parts.Shaker = &demo;
}

void BuildBurst(Engine::Transform& canvas, WidgetsDemoScene::Parts& parts) {
	Engine::Text& money = Label(canvas, "Money", At(0.0f, -250.0f, 200.0f, 50.0f), "", 36.0f, COIN);
	money.sceneObject().SetActive(false);
	CountingText& moneyCounter = money.sceneObject().AddComponent<CountingText>();
	money.sceneObject().SetActive(true);

	Engine::Image& coin = Box(canvas, "Coin", At(0.0f, -320.0f, 24.0f, 24.0f), COIN);
	// The coin and the burst button share the position (0, -320); with its raycast target off, a
	// coin cannot take the button's clicks.
	coin.SetRaycastTarget(false);
	// Not switched on again here, as it only serves as the spawner's pooled object.
	coin.sceneObject().SetActive(false);
	Engine::RectTransform& spawnerRect = Engine::CreateRect("Burst", canvas, At(0.0f, -320.0f, 10.0f, 10.0f));
	// Held inactive so that the pooled object, the initial count and the destination are all known
	// when the spawner becomes active.
	spawnerRect.sceneObject().SetActive(false);
	SpriteBurstSpawner& spawner = spawnerRect.sceneObject().AddComponent<SpriteBurstSpawner>();
	spawner.m_PooledObject = &coin.sceneObject();
	spawner.m_InitialCount = 20;
	spawner.m_DestinationTransform = &money.transform();
	spawnerRect.sceneObject().SetActive(true);

	Engine::SceneObject& object = Engine::SceneObject::Create("SpriteBurstDemo");
	SpriteBurstDemo& demo = object.AddComponent<SpriteBurstDemo>();
	// Both handles must be set before SpriteBurstDemo::Start runs: that is its only attempt to
	// subscribe, and an empty spawner handle there would leave arrivals uncounted.
	demo.m_Spawner = &spawner;
	demo.m_Money = &moneyCounter;
	parts.Spawn = &MakeButton(canvas, "Burst 95", At(0.0f, -320.0f, 140.0f, 40.0f));
	// Ten sprites carry 95 between them; the button's label names that amount and has to change
	// with it.
	parts.Spawn->onClick.AddListener([&spawner] { spawner.Spawn(10, 95.0); });
	parts.Burst = &demo;
	parts.Spawner = &spawner;
}
} // namespace

WidgetsDemoScene::Parts WidgetsDemoScene::Build() {
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	camera.transform().SetPosition({0.0f, 0.0f, -7.0f});
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(Samples::SampleUi::BACKGROUND);
	Engine::SceneObject& light = Engine::SceneObject::Create("Light");
	light.AddComponent<Engine::Light>();
	light.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});

	Parts parts;
	// The groups share this canvas and are spread down it by their y offsets, from 290 for the
	// counter to -320 for the burst button, so a new group needs a free band.
	Engine::Transform& canvas = Samples::SampleUi::MakeCanvas().transform();
	BuildCounting(canvas, parts);
	BuildMaterials(canvas, parts);
	BuildShaker(canvas, parts);
	BuildBurst(canvas, parts);
	return parts;
}

void WidgetsDemoScene::Register() {
	// Parts only refers to objects that the scene holds, so dropping it leaves the scene intact.
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::Widgets::Demo
