/*
 * Builds the run-out's scene trees in code and registers each builder under its template name. A
 * builder creates an inactive root, adds components and children, links them through their fields
 * and activates the root last. CreateMultiplierContainer nests the trees of CreatePadPair and
 * CreatePadLock, while CreateEndLevelPattern only places typed placeholder bricks under a
 * LevelBuilder. Lengths run along z, starting at the brick's own origin, and the constants at the
 * top tie the pads, padlock, paths and zones together.
 */
#include "RunOutTemplates.h"

#include "game/brenk/EndLevelPatternController.h"
#include "game/brenk/LockBehavior.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPartController.h"
#include "game/brenk/MultiplierPlatform.h"
#include "game/brenk/PathReBuilder.h"
#include "game/brenk/WagonTrigger.h"
#include "toolkit/bezier/BezierPath.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk::RunOutTemplates {
namespace {
using Quennel::Programming::ProceduralGeneration::LevelBrick;
using Quennel::Programming::ProceduralGeneration::LevelBrickType;
using Quennel::Programming::ProceduralGeneration::LevelBuilder;

// Pads 4 units apart along the track; a container holds three pairs and its padlock.
constexpr float PAD_PAIR_SPACING = 8.0f;
constexpr float PAD_HALF_GAP = 2.2f;
constexpr int CONTAINER_PAD_PAIRS = 3;
// Three pairs take 3 * 8 = 24 and the padlock stands at 26, which leaves 6 units behind it. A
// change to the spacing or the pair count has to keep the padlock inside this length.
constexpr float CONTAINER_LENGTH = 32.0f;
constexpr float LOOPING_LENGTH = 24.0f;
const Engine::Vector3 TRIGGER_SIZE{4.0f, 3.0f, 2.0f};
// A pattern's paths join the train's run before the train reaches its start: the zone lies over the end of what
// comes before it.
constexpr float PATHS_ZONE_LEAD = 6.0f;
// A label 3 m by 1.5 m drawn from a 300 by 150 rectangle.
const Engine::Vector2 PAD_LABEL_SIZE{300.0f, 150.0f};
constexpr float PAD_LABEL_SCALE = 0.01f;
constexpr float PAD_LABEL_FONT_SIZE = 110.0f;

// The parent is set without keeping the world pose, so the position is read in the parent's frame
// wherever the parent stands.
Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name, const Engine::Vector3& position) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent.transform(), false);
	child.transform().SetLocalPosition(position);
	return child;
}

// Each call makes a new material, so recolouring one box does not recolour another.
std::shared_ptr<Engine::Material> LitMaterial(const Engine::Color& color) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	material->SetColor(color);
	return material;
}

Engine::MeshRenderer& Box(Engine::SceneObject& object, const Engine::Vector3& size, const Engine::Color& color) {
	object.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Box(size));
	Engine::MeshRenderer& renderer = object.AddComponent<Engine::MeshRenderer>();
	renderer.SetSharedMaterial(LitMaterial(color));
	return renderer;
}

// The track the train keeps to over the platform, in the brick's own frame, from its start to its end.
Engine::Handle<Tarvo::Bezier::BezierPath> StraightPath(Engine::SceneObject& brick, const float length) {
	Tarvo::Bezier::BezierPath& path =
	    Child(brick, "Path_0", Engine::Vector3::zero).AddComponent<Tarvo::Bezier::BezierPath>();
	const Engine::Vector3 end{0.0f, 0.0f, length};
	// The two inner control points sit at one and two thirds of the way, which makes the cubic a
	// straight line travelled at an even rate. For a length of 24 the points lie at z = 0, 8, 16
	// and 24.
	path.Curve().Points() = {Engine::Vector3::zero, end / 3.0f, end * (2.0f / 3.0f), end};
	path.Curve().SetNormals({Engine::Vector3::up, Engine::Vector3::up});
	// Local points let the path follow the brick when it is moved to its place in the level; world
	// points would stay at the origin.
	path.SetUseWorldSpace(false);
	return Engine::Handle<Tarvo::Bezier::BezierPath>(&path);
}

// A zone across the track reporting the front wagons that enter it; deeper along the track than a physics step's
// travel at top speed, so no wagon jumps it.
WagonTrigger& TriggerZone(Engine::SceneObject& parent, const std::string& name, const Engine::Vector3& position) {
	Engine::SceneObject& zone = Child(parent, name, position);
	Engine::BoxCollider& box = zone.AddComponent<Engine::BoxCollider>();
	box.SetSize(TRIGGER_SIZE);
	// Raised by half its height, so the zone reaches from 0 to 3 above its object instead of lying
	// half below the track.
	box.SetCenter({0.0f, TRIGGER_SIZE.y / 2.0f, 0.0f});
	box.SetIsTrigger(true);
	return zone.AddComponent<WagonTrigger>();
}

// The pad's value, printed flat on the pad: a world-space canvas of its own, read from above.
Engine::Text& PadLabel(Engine::SceneObject& label) {
	label.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
	Engine::RectTransform::Of(label.transform()).SetSizeDelta(PAD_LABEL_SIZE);
	// A quarter turn about x lays the canvas, upright by default, flat on the pad.
	label.transform().SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
	label.transform().SetLocalScale(Engine::Vector3::one * PAD_LABEL_SCALE);
	Engine::Text& text = label.AddComponent<Engine::Text>();
	text.SetFontSize(PAD_LABEL_FONT_SIZE);
	text.SetAlignment(Engine::TextAnchor::MiddleCenter);
	text.SetColor(Engine::Color::white);
	return text;
}

// While the root is inactive, components added to it or its children do not wake, so none of them
// runs with its links still null. Each tree started here has to end with Awake.
Engine::SceneObject& InactiveRoot(const std::string& name) {
	Engine::SceneObject& root = Engine::SceneObject::Create(name);
	root.SetActive(false);
	return root;
}

// Call this last, once every field is set, because activation is what wakes the components.
Engine::SceneObject& Awake(Engine::SceneObject& root) {
	root.SetActive(true);
	return root;
}

// Builds one pad of a pair at the given sideways offset and links it to its controller. The
// platform link is not set here, since a pair can also be built on its own;
// CreateMultiplierContainer fills it in.
MultiplierPart& AddPad(Engine::SceneObject& pair, const std::string& name, const float x,
                       MultiplierPartController& controller) {
	Engine::SceneObject& padObject = Child(pair, name, {x, 0.0f, 0.0f});
	MultiplierPart& pad = padObject.AddComponent<MultiplierPart>();
	pad.m_MultiplierPartController = &controller;
	pad.m_MeshRenderer = &Box(padObject, {4.0f, 0.2f, 6.0f}, {0.95f, 0.8f, 0.2f, 1.0f});
	// Held at 0.12, just above half the slab's thickness of 0.2, so that the text does not sink
	// into the slab or flicker against its surface.
	pad.m_Multiplier = &PadLabel(Child(padObject, "Label", {0.0f, 0.12f, 0.0f}));
	pad.m_NoReachedBody = &Child(padObject, "NoReached", Engine::Vector3::zero);
	Engine::SceneObject& reached = Child(padObject, "Reached", Engine::Vector3::zero);
	// The pad starts in its unreached state: this body is hidden while the NoReached one stays
	// active.
	reached.SetActive(false);
	pad.m_ReachedBody = &reached;
	pad.m_StickManTarget = &Child(padObject, "StickManTarget", {0.0f, 0.5f, 0.0f});
	return pad;
}
} // namespace

Engine::SceneObject& CreatePadPair() {
	Engine::SceneObject& pair = InactiveRoot(PAD_PAIR);
	MultiplierPartController& controller = pair.AddComponent<MultiplierPartController>();
	// Right lies on positive x and left on negative x, both at the same z, so a train meets the
	// two pads together.
	controller.m_MultiplierPartRight = &AddPad(pair, "Right", PAD_HALF_GAP, controller);
	controller.m_MultiplierPartLeft = &AddPad(pair, "Left", -PAD_HALF_GAP, controller);
	// One zone serves both pads. It is 4 wide and centred, covering x from -2 to 2, and 2 deep,
	// covering z from -1 to 1 around the pair's centre.
	controller.m_WagonTrigger = &TriggerZone(pair, "Trigger", Engine::Vector3::zero);
	return Awake(pair);
}

// Builds the padlock with its closed and open bodies, its animator and its own trigger zone. The
// platform it belongs to stays unset until the container links it.
Engine::SceneObject& CreatePadLock() {
	Engine::SceneObject& lockObject = InactiveRoot(PAD_LOCK);
	LockBehavior& lock = lockObject.AddComponent<LockBehavior>();
	Engine::SceneObject& closed = Child(lockObject, "CloseLock", {0.0f, 2.0f, 0.0f});
	Box(closed, {8.0f, 4.0f, 0.5f}, {0.5f, 0.5f, 0.55f, 1.0f});
	// Both bodies start hidden, so neither look shows until something activates one of them.
	closed.SetActive(false);
	Engine::SceneObject& open = Child(lockObject, "OpenLock", {0.0f, 2.0f, 0.0f});
	Box(open, {1.0f, 4.0f, 0.5f}, {0.3f, 0.8f, 0.3f, 1.0f});
	open.SetActive(false);
	lock.m_CloseLock = &closed;
	lock.m_OpenLock = &open;
	Engine::Animator& animator = lockObject.AddComponent<Engine::Animator>();
	// The animator is made in code with no parameters, so the trigger has to be declared here,
	// under the same constant that LockBehavior exposes.
	animator.AddParameter(
	    {std::string(LockBehavior::UNLOCK_TRIGGER), Engine::AnimatorControllerParameterType::Trigger});
	lock.m_PadLockAnimator = &animator;
	lock.m_WagonTrigger = &TriggerZone(lockObject, "Trigger", Engine::Vector3::zero);
	return Awake(lockObject);
}

Engine::SceneObject& CreateMultiplierContainer() {
	Engine::SceneObject& container = InactiveRoot(MULTIPLIER_CONTAINER);
	LevelBrick& brick = container.AddComponent<LevelBrick>();
	brick.SetLevelBrickType(LevelBrickType::MultiplierContainer);
	// The end position and the path share one length, so a brick placed at this end starts where
	// the path stops.
	brick.SetEndBrickPosition({0.0f, 0.0f, CONTAINER_LENGTH});
	brick.SetPaths({StraightPath(container, CONTAINER_LENGTH)});
	Engine::SceneObject& platformObject = Child(container, "Platform", Engine::Vector3::zero);
	MultiplierPlatform& platform = platformObject.AddComponent<MultiplierPlatform>();
	// These values repeat the layout built below, so the count, spacing and half gap come from the
	// same constants. If the two drifted apart, the platform's numbers would no longer match its
	// pads.
	platform.m_MultiplierCount = CONTAINER_PAD_PAIRS;
	platform.m_MultiplierStartValue = 1.0f;
	platform.m_MultiplierOffsetValue = 0.5f;
	platform.m_ZPositionOffset = PAD_PAIR_SPACING;
	platform.m_XPositionOffset = PAD_HALF_GAP;
	platform.m_MultiplierParent = &platformObject.transform();
	platform.m_MultiplierTemplate = PAD_PAIR;
	// One material for each of the three pairs, running from yellow through orange to red; a
	// larger pair count would need more entries.
	platform.m_Materials = {LitMaterial({0.95f, 0.8f, 0.2f, 1.0f}), LitMaterial({0.95f, 0.55f, 0.15f, 1.0f}),
	                        LitMaterial({0.9f, 0.25f, 0.2f, 1.0f})};
	for (int i = 0; i < CONTAINER_PAD_PAIRS; ++i) {
		Engine::SceneObject& pair = CreatePadPair();
		pair.transform().SetParent(&platformObject.transform(), false);
		// The half step centres each pair in its own 8-unit slot, which puts the three at z = 4,
		// 12 and 20.
		pair.transform().SetLocalPosition({0.0f, 0.0f, PAD_PAIR_SPACING * (static_cast<float>(i) + 0.5f)});
		// Inactive children are included because the container above them is still inactive at
		// this point; without that the search could come back empty.
		for (MultiplierPart* pad : pair.GetComponentsInChildren<MultiplierPart>(true)) {
			pad->m_MultiplierPlatform = &platform;
		}
		platform.m_MultiplierControllers.emplace_back(pair.GetComponent<MultiplierPartController>());
	}
	Engine::SceneObject& lockObject = CreatePadLock();
	lockObject.transform().SetParent(&container.transform(), false);
	// At z = 8 * 3 + 2 = 26 the padlock comes after the last pair, whose pads are centred at 20
	// and end at 23.
	lockObject.transform().SetLocalPosition({0.0f, 0.0f, PAD_PAIR_SPACING * CONTAINER_PAD_PAIRS + 2.0f});
	lockObject.GetComponent<LockBehavior>()->m_Platform = &platform;
	return Awake(container);
}

Engine::SceneObject& CreateLooping() {
	Engine::SceneObject& looping = InactiveRoot(LOOPING);
	LevelBrick& brick = looping.AddComponent<LevelBrick>();
	brick.SetLevelBrickType(LevelBrickType::Looping);
	brick.SetEndBrickPosition({0.0f, 0.0f, LOOPING_LENGTH});
	// The slab is centred at half the length, z = 12, so it covers the brick from 0 to 24.
	Box(Child(looping, "Track", {0.0f, -0.2f, LOOPING_LENGTH / 2.0f}), {6.0f, 0.2f, LOOPING_LENGTH},
	    {0.4f, 0.4f, 0.45f, 1.0f});
	return Awake(looping);
}

// Builds the repeating end section: a brick of its own, a builder with two slots, and two trigger
// zones. One zone is handed to the controller for the next pattern, the other drives the path
// rebuilding.
Engine::SceneObject& CreateEndLevelPattern() {
	Engine::SceneObject& pattern = InactiveRoot(END_LEVEL_PATTERN);
	EndLevelPatternController& controller = pattern.AddComponent<EndLevelPatternController>();
	controller.m_EndLevelPatternBrick = &pattern.AddComponent<LevelBrick>();
	Engine::SceneObject& builderObject = Child(pattern, "Builder", Engine::Vector3::zero);
	LevelBuilder& builder = builderObject.AddComponent<LevelBuilder>();
	// Placeholders of the two bricks the pattern's number replaces.
	for (const LevelBrickType type : {LevelBrickType::Looping, LevelBrickType::MultiplierContainer}) {
		Child(builderObject, type == LevelBrickType::Looping ? "LoopingSlot" : "ContainerSlot", Engine::Vector3::zero)
		    .AddComponent<LevelBrick>()
		    .SetLevelBrickType(type);
	}
	// Has to follow the loop above, since the slots must exist before the builder can find them.
	builder.FindBricks();
	controller.m_LevelBuilder = &builder;
	controller.m_TempTransform = &builderObject.transform();
	controller.m_TriggerInstantiateNextPattern = &TriggerZone(pattern, "NextPatternTrigger", {0.0f, 0.0f, 2.0f});
	// Centred at z = -6 and 2 deep, this zone covers -7 to -5. A train moving forward therefore
	// meets it before the next-pattern zone, which covers 1 to 3.
	WagonTrigger& pathsZone = TriggerZone(pattern, "PathsTrigger", {0.0f, 0.0f, -PATHS_ZONE_LEAD});
	// Placed on the zone's own object, beside the trigger it listens to, and given the same
	// builder as the controller so that both work on one set of bricks.
	PathReBuilder& paths = pathsZone.sceneObject().AddComponent<PathReBuilder>();
	paths.m_WagonTrigger = &pathsZone;
	paths.m_LevelBuilder = &builder;
	return Awake(pattern);
}

// Has to run before a template is requested by name. The container's platform, for example, holds
// only the name PAD_PAIR and not the builder function.
void Register() {
	Engine::Templates::Register(PAD_PAIR, CreatePadPair);
	Engine::Templates::Register(PAD_LOCK, CreatePadLock);
	Engine::Templates::Register(MULTIPLIER_CONTAINER, CreateMultiplierContainer);
	Engine::Templates::Register(LOOPING, CreateLooping);
	Engine::Templates::Register(END_LEVEL_PATTERN, CreateEndLevelPattern);
}
} // namespace Mirrowick::Brenk::RunOutTemplates
