/*
 * Builds the track pieces and their effects in code and registers a factory for each under its
 * template name. Every factory follows the same path: an inactive root, then components, zones and
 * visible bodies wired together, and activation as the last step. Pieces refer to their effects by
 * template name, so the FX names set on obstacles and collectibles must be among those registered
 * at the end. Materials are the one thing shared between copies, through a static map in Paint.
 */
#include "TrackTemplates.h"

#include "TrackWagons.h"

#include "game/brenk/CurrencyCollectible.h"
#include "game/brenk/DoublePathSwitcher.h"
#include "game/brenk/GiftCollectible.h"
#include "game/brenk/JumpingTrigger.h"
#include "game/brenk/LandingTrigger.h"
#include "game/brenk/Obstacle.h"
#include "game/brenk/SpeedTrigger.h"
#include "game/brenk/TrackTrain.h"
#include "game/brenk/TriplePathSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Mirrowick::Brenk::Track {
namespace {
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

/// The track's zones span the rails: 3 wide, 2 high, 1 deep unless said.
const Vector3 ZONE_SIZE{3.0f, 2.0f, 1.0f};

/// One lit material per colour, shared by every copy of the pieces.
std::shared_ptr<Engine::Material> Paint(const Color& color) {
	static std::map<std::tuple<float, float, float>, std::shared_ptr<Engine::Material>> s_Materials;
	// Looking up a new colour inserts a null pointer, which the next lines fill; later calls with
	// the same colour get that same material. Alpha is not part of the key, and the colours
	// painted here all have an alpha of 1.
	std::shared_ptr<Engine::Material>& material = s_Materials[{color.r, color.g, color.b}];
	if (material == nullptr) {
		material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
		material->SetColor(color);
	}
	return material;
}

/// A root built inactive, so its components wake (and listen) only once it is wired.
SceneObject& Root(const char* name) {
	SceneObject& root = SceneObject::Create(name);
	root.SetActive(false);
	return root;
}

SceneObject& Child(const char* name, SceneObject& parent, const Vector3& position) {
	SceneObject& child = SceneObject::Create(name);
	// Parented before the caller adds components, so under an inactive root these stay asleep as
	// well. The position that follows is local to the parent.
	child.transform().SetParent(&parent.transform(), false);
	child.transform().SetLocalPosition(position);
	return child;
}

SceneObject& Body(const char* name, SceneObject& parent, std::shared_ptr<Engine::Mesh> mesh, const Color& color,
                  const Vector3& position) {
	SceneObject& body = Child(name, parent, position);
	body.AddComponent<Engine::MeshFilter>().SetSharedMesh(std::move(mesh));
	body.AddComponent<Engine::MeshRenderer>().SetSharedMaterials({Paint(color)});
	return body;
}

/// A trigger box standing on the rails.
Engine::BoxCollider& ZoneBox(SceneObject& object) {
	Engine::BoxCollider& collider = object.AddComponent<Engine::BoxCollider>();
	collider.SetSize(ZONE_SIZE);
	// Raised by half its height of 2, so the box spans 0 to 2 above the rails, 1.5 to each side
	// and 0.5 before and behind the object.
	collider.SetCenter(Vector3(0.0f, ZONE_SIZE.y * 0.5f, 0.0f));
	collider.SetIsTrigger(true);
	return collider;
}

/// A zone reporting the first wagons entering it.
Engine::Handle<WagonTrigger> Zone(SceneObject& object, const bool triggerOnce) {
	return TrackWagons::AddWagonTrigger(object, ZoneBox(object), triggerOnce);
}

// Has to be the last step of a factory: components wake here and expect their triggers and links
// to be set.
SceneObject& Activated(SceneObject& root) {
	root.SetActive(true);
	return root;
}

SceneObject& MakeObstacle(const char* name, const ObstacleType type) {
	SceneObject& root = Root(name);
	Obstacle& obstacle = root.AddComponent<Obstacle>();
	obstacle.m_ObstacleType = type;
	obstacle.m_FXTemplate = FX_OBSTACLE_HIT;
	// The zone sits on the root while the visible parts hang under the Mesh child, so the obstacle
	// can handle its looks through m_Mesh without touching the trigger.
	obstacle.m_WagonTrigger = Zone(root, true);
	SceneObject& mesh = Child("Mesh", root, Vector3::zero);
	obstacle.m_Mesh = &mesh;
	// Only the rock type gets the stone; anything else is built as a gate.
	if (type == TrackTrain::OBSTACLE_ROCK) {
		static_cast<void>(Body("Stone", mesh, Engine::PrimitiveMesh::Sphere(0.9f, 10, 6), Color(0.45f, 0.42f, 0.4f, 1),
		                       Vector3(0.0f, 0.7f, 0.0f)));
	} else {
		const Color wood(0.75f, 0.2f, 0.15f, 1);
		// Posts 0.2 wide at 1.4 to either side reach out to 1.5, flush with the 3 wide bar and the
		// edges of the zone.
		static_cast<void>(Body("PostLeft", mesh, Engine::PrimitiveMesh::Box(Vector3(0.2f, 2.2f, 0.2f)), wood,
		                       Vector3(-1.4f, 1.1f, 0.0f)));
		static_cast<void>(Body("PostRight", mesh, Engine::PrimitiveMesh::Box(Vector3(0.2f, 2.2f, 0.2f)), wood,
		                       Vector3(1.4f, 1.1f, 0.0f)));
		static_cast<void>(Body("Bar", mesh, Engine::PrimitiveMesh::Box(Vector3(3.0f, 0.25f, 0.15f)), wood,
		                       Vector3(0.0f, 1.2f, 0.0f)));
	}
	return Activated(root);
}

template <typename Kind> SceneObject& MakeCollectible(const char* name, const Color& color) {
	SceneObject& root = Root(name);
	Kind& collectible = root.AddComponent<Kind>();
	collectible.m_TakeFX = FX_COLLECT;
	collectible.m_WagonTrigger = Zone(root, true);
	SceneObject& body =
	    Body("Mesh", root, Engine::PrimitiveMesh::Cylinder(0.45f, 0.12f, 16), color, Vector3(0.0f, 1.2f, 0.0f));
	// Tips the disc by 90 degrees about x, turning its local y axis along the track.
	body.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
	return Activated(root);
}

/// The wagons jump at the ramp's zone and land 8 further on, where the camera bumps as well.
SceneObject& MakeJump() {
	SceneObject& root = Root(JUMP);
	JumpingTrigger& jumping = root.AddComponent<JumpingTrigger>();
	// Passing false lets the zone go on reporting after its first wagon, as each wagon has to
	// jump; the landing effect below does the same, while the shake zone passes true.
	jumping.m_WagonTrigger = Zone(Child("JumpZone", root, Vector3::zero), false);
	SceneObject& landingObject = Child("Landing", root, Vector3(0.0f, 0.0f, 8.0f));
	LandingTrigger& landing = landingObject.AddComponent<LandingTrigger>();
	// Both landing zones sit at the landing's own origin, so they cover the same stretch, from 7.5
	// to 8.5 along the piece. They are separate objects because the two triggers differ in
	// triggerOnce.
	landing.m_FXWagonTrigger = Zone(Child("LandFX", landingObject, Vector3::zero), false);
	landing.m_ShakeWagonTrigger = Zone(Child("LandShake", landingObject, Vector3::zero), true);
	jumping.m_LandingTrigger = &landing;
	return Activated(root);
}

SceneObject& MakeSpeedZone() {
	SceneObject& root = Root(SPEED_ZONE);
	SpeedTrigger& speed = root.AddComponent<SpeedTrigger>();
	speed.m_WagonTrigger = Zone(root, true);
	speed.m_Speeds = {Speed{SpeedType::Forward, true, 15.0f}};
	return Activated(root);
}

/// A switcher zone for a fork brick; its branches are the brick's paths named "SecondPath" and "ThirdPath".
template <typename Kind> SceneObject& MakeSwitcher(const char* name, const char* authored) {
	SceneObject& root = Root(name);
	// Only the box is added here, without a wagon trigger, unlike the other pieces.
	static_cast<void>(ZoneBox(root));
	// The switcher reads its settings through the same FromJson as authored objects. The parse
	// result is dereferenced at once, so authored must be valid JSON; the callers pass fixed
	// literals.
	Kind::FromJson(*Engine::Json::Parse(authored), root.AddComponent<Kind>());
	return Activated(root);
}

SceneObject& MakeEffect(const char* name, const Color& color, const int burst) {
	SceneObject& root = Root(name);
	Engine::ParticleSystem& particles = root.AddComponent<Engine::ParticleSystem>();
	Engine::ParticleSystemMain& main = particles.main();
	main.loop = false;
	main.duration = 0.2f;
	main.startLifetime = 0.6f;
	main.startSpeed = 4.0f;
	main.startSize = 0.25f;
	main.startColor = color;
	// The cap equals the burst. Particles live 0.6 and emission lasts 0.2, so none dies early
	// enough to make room for an extra one.
	main.maxParticles = burst;
	// Spreads the burst over the whole duration: 24 particles in 0.2 seconds is a rate of 120, and
	// 12 is a rate of 60. The duration must be set before this line reads it.
	main.rateOverTime = static_cast<float>(burst) / main.duration;
	return Activated(root);
}
} // namespace

// Each name serves both as the key and as the name of the built root. The entries hand over
// functions, so each copy can be built afresh; a new piece needs its name constant, its factory
// and an entry here.
void RegisterTrackTemplates() {
	using Engine::Templates;
	Templates::Register(ROCK, []() -> SceneObject& { return MakeObstacle(ROCK, TrackTrain::OBSTACLE_ROCK); });
	Templates::Register(GATE, []() -> SceneObject& { return MakeObstacle(GATE, TrackTrain::OBSTACLE_GATE); });
	Templates::Register(COINS, []() -> SceneObject& {
		return MakeCollectible<CurrencyCollectible>(COINS, Color(1.0f, 0.8f, 0.1f, 1));
	});
	Templates::Register(
	    GIFT, []() -> SceneObject& { return MakeCollectible<GiftCollectible>(GIFT, Color(0.9f, 0.2f, 0.6f, 1)); });
	Templates::Register(JUMP, &MakeJump);
	Templates::Register(SPEED_ZONE, &MakeSpeedZone);
	Templates::Register(DOUBLE_SWITCHER, []() -> SceneObject& {
		return MakeSwitcher<DoublePathSwitcher>(DOUBLE_SWITCHER,
		                                        R"({"m_TriggerOnce": true, "m_SecondPaths": ["SecondPath"]})");
	});
	Templates::Register(TRIPLE_SWITCHER, []() -> SceneObject& {
		return MakeSwitcher<TriplePathSwitcher>(
		    TRIPLE_SWITCHER,
		    R"({"m_TriggerOnce": true, "m_SecondPaths": ["SecondPath"], "m_ThirdPaths": ["ThirdPath"]})");
	});
	Templates::Register(FX_OBSTACLE_HIT,
	                    []() -> SceneObject& { return MakeEffect(FX_OBSTACLE_HIT, Color(0.6f, 0.55f, 0.5f, 1), 24); });
	Templates::Register(FX_COLLECT,
	                    []() -> SceneObject& { return MakeEffect(FX_COLLECT, Color(1.0f, 0.9f, 0.3f, 1), 12); });
}
} // namespace Mirrowick::Brenk::Track
