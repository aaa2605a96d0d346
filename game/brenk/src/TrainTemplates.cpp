/*
 * Builds a wagon and a passenger out of boxes, joints and particle systems, and registers them as
 * templates under names that are still free. Each build function creates an inactive object, adds
 * and wires its components, and activates it once the references are in place. The helpers Node,
 * Paint and Box do the repeated work, and the size constants tie the meshes, colliders, seats and
 * pivots together, so a change to one dimension usually touches several of them.
 */
#include "TrainTemplates.h"

#include "game/brenk/ObjectKillerBehaviour.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonPhysicsTrigger.h"
#include "game/brenk/WagonView.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"

#include <array>
#include <memory>
#include <string>

namespace Mirrowick::Brenk::TrainTemplates {
namespace {
using Engine::Vector3;

// A wagon one unit long, so consecutive wagons at the default spacing keep a small gap.
constexpr Vector3 WAGON_SIZE{0.9f, 0.45f, 1.0f};
// Half of WAGON_SIZE.x (0.9 / 2), which puts the tilt pivots and the sparks on the side edges of
// the body. Change the two together.
constexpr float WHEEL_LINE = 0.45f;
// Two rows of two. The height equals WAGON_SIZE.y, so the seats lie level with the top of the main
// collider.
constexpr std::array<Vector3, 4> SEATS = {Vector3{-0.2f, 0.45f, 0.25f}, Vector3{0.2f, 0.45f, 0.25f},
                                          Vector3{-0.2f, 0.45f, -0.25f}, Vector3{0.2f, 0.45f, -0.25f}};
constexpr Vector3 HIP_SIZE{0.22f, 0.4f, 0.18f};

// The position is set after parenting, so it is measured from the parent and not from the world
// origin.
Engine::SceneObject& Node(Engine::Transform& parent, const std::string& name, const Vector3& localPosition) {
	Engine::SceneObject& node = Engine::SceneObject::Create(name);
	node.transform().SetParent(&parent, false);
	node.transform().SetLocalPosition(localPosition);
	return node;
}

// The size goes into the mesh and not into the transform's scale, so children of a painted object,
// such as the legs below the hip, are not stretched. Each call makes its own material, so one
// colour does not leak into another object.
void Paint(Engine::SceneObject& object, const Vector3& size, const Engine::Color& color) {
	object.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Box(size));
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	material->SetColor(color);
	object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
}

Engine::Collider& Box(Engine::SceneObject& object, const Vector3& size, const Vector3& center) {
	Engine::BoxCollider& box = object.AddComponent<Engine::BoxCollider>();
	box.SetSize(size);
	box.SetCenter(center);
	return box;
}

// The sign of side picks the edge: negative is left, positive is right. The node sits at z -0.5,
// the rear end of a wagon one unit long.
Engine::ParticleSystem& Sparks(Engine::Transform& parent, const std::string& name, const float side) {
	Engine::ParticleSystem& sparks =
	    Node(parent, name, {side, 0.0f, -WAGON_SIZE.z / 2.0f}).AddComponent<Engine::ParticleSystem>();
	// Short-lived orange sparks thrown back and up from the wheel line, in the world so they trail behind.
	Engine::ParticleSystemMain& main = sparks.main();
	main.maxParticles = 0;
	main.startLifetime = 0.25f;
	main.startSpeed = 3.0f;
	main.startSize = 0.06f;
	main.startColor = {1.0f, 0.7f, 0.2f, 1.0f};
	main.gravityModifier = 1.0f;
	main.rateOverTime = 60.0f;
	main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
	sparks.transform().SetLocalRotation(Engine::Quaternion::Euler(-30.0f, 180.0f, 0.0f));
	return sparks;
}

WagonView& BuildWagonView(Engine::SceneObject& wagon) {
	Engine::SceneObject& viewObject = Node(wagon.transform(), "View", Vector3::zero);
	WagonView& view = viewObject.AddComponent<WagonView>();
	Engine::Transform& meshRoot = Node(viewObject.transform(), "MeshRoot", Vector3::zero).transform();
	Engine::Transform& left = Node(meshRoot, "RotateLeft", {-WHEEL_LINE, 0.0f, 0.0f}).transform();
	Engine::Transform& right = Node(meshRoot, "RotateRight", {WHEEL_LINE, 0.0f, 0.0f}).transform();
	// The body hangs from the left pivot at x -0.45, and its own offset of +0.45 brings it back to
	// the centre line. Turning that pivot therefore tilts the body about its left edge. The lift
	// of 0.225 matches the centre of the main collider.
	Engine::SceneObject& body = Node(left, "Mesh", {WHEEL_LINE, WAGON_SIZE.y / 2.0f, 0.0f});
	Paint(body, WAGON_SIZE, {0.85f, 0.2f, 0.2f, 1.0f});
	// Seats neither grow nor tilt: their passengers ride jointed to the wagon itself.
	for (std::size_t i = 0; i < SEATS.size(); ++i) {
		// Parented to the view object and not to meshRoot, which is what keeps the seats out of
		// the body's scaling and tilting. The null passenger marks the place as empty.
		view.m_Places.push_back(
		    {Node(viewObject.transform(), "Place" + std::to_string(i), SEATS[i]).transform(), nullptr});
	}
	view.m_MeshRoot = meshRoot;
	view.m_RotateLeftTransform = left;
	view.m_RotateRightTransform = right;
	view.m_Mesh = body.transform();
	view.m_SparkLeftFX = Sparks(meshRoot, "SparkLeft", -WHEEL_LINE);
	view.m_SparkRightFX = Sparks(meshRoot, "SparkRight", WHEEL_LINE);
	return view;
}

Engine::SceneObject& CreateWagon() {
	Engine::SceneObject& wagon = Engine::SceneObject::Create(std::string(WAGON));
	// Stays inactive until the model has its references; the matching activation is the last step
	// before the return.
	wagon.SetActive(false);
	WagonModel& model = wagon.AddComponent<WagonModel>();
	Tarvo::Bezier::PathFollower& follower = wagon.AddComponent<Tarvo::Bezier::PathFollower>();
	Tarvo::Bezier::PathFollower::Settings settings;
	// The follower does not start by itself and is updated by hand, since
	// WagonModel::SetPathPosition places each wagon relative to the head of the train.
	settings.ActiveAtStart = false;
	settings.Update = Tarvo::Bezier::PathFollower::UpdateType::ManualUpdate;
	follower.SetSettings(settings);
	Engine::Rigidbody& body = wagon.AddComponent<Engine::Rigidbody>();
	// Kinematic while the wagon rides its path; WagonModel::Ejection hands the body over to
	// physics.
	body.SetIsKinematic(true);
	model.m_PathFollower = follower;
	model.m_Rigidbody = body;
	model.m_ObjectKillerBehaviour = wagon.AddComponent<ObjectKillerBehaviour>();
	model.m_WagonView = BuildWagonView(wagon);
	// Both start off: they come on once the wagon has grown, if it is within the detection index.
	model.m_MainCollider = Box(wagon, WAGON_SIZE, {0.0f, WAGON_SIZE.y / 2.0f, 0.0f});
	Engine::SceneObject& bonus = Node(wagon.transform(), "BonusCollider", Vector3::zero);
	// Half as large again as the main collider and around the same centre: 1.35 by 0.675 by 1.5,
	// so it reaches 0.225 further out on each side and 0.25 further at the front and back.
	model.m_SecondCollider = Box(bonus, WAGON_SIZE * 1.5f, {0.0f, WAGON_SIZE.y / 2.0f, 0.0f});
	model.m_SecondCollider.Get()->SetIsTrigger(true);
	bonus.AddComponent<WagonPhysicsTrigger>().m_IsBonusTrigger = true;
	// Has to come after both colliders are assigned, because EnableCollider skips handles that are
	// still empty.
	model.EnableCollider(false);
	wagon.SetActive(true);
	return wagon;
}

Engine::SceneObject& CreatePassenger() {
	Engine::SceneObject& passenger = Engine::SceneObject::Create(std::string(PASSENGER));
	passenger.SetActive(false);
	StickmanBehaviour& stickman = passenger.AddComponent<StickmanBehaviour>();
	stickman.m_ObjectKillerBehaviour = passenger.AddComponent<ObjectKillerBehaviour>();
	Engine::SceneObject& figure = Node(passenger.transform(), "Figure", Vector3::zero);
	Engine::Animator& animator = figure.AddComponent<Engine::Animator>();
	// No controller asset is loaded here, so the win trigger has to be declared by hand.
	animator.AddParameter({StickmanBehaviour::WIN_TRIGGER, Engine::AnimatorControllerParameterType::Trigger});
	stickman.m_Animator = animator;
	// The rag doll is one hip that carries the whole figure, so whatever moves it moves what is seen.
	Engine::SceneObject& hip = Node(figure.transform(), "Hip", {0.0f, HIP_SIZE.y / 2.0f, 0.0f});
	Paint(hip, HIP_SIZE, {0.95f, 0.85f, 0.3f, 1.0f});
	Box(hip, HIP_SIZE, Vector3::zero);
	Engine::Rigidbody& body = hip.AddComponent<Engine::Rigidbody>();
	body.SetIsKinematic(true);
	stickman.m_MainRigidbody = body;
	// The list and the main body name the same hip. A further bone with its own rigidbody would
	// have to be added to this list too.
	stickman.m_Rigidbodies = {body};
	// No connected body is set here; the joint is tied to a wagon when the passenger is seated.
	stickman.m_MainJoint = hip.AddComponent<Engine::FixedJoint>();
	// The centre lies 0.3 below the hip's and the box is 0.2 high, so the legs span -0.4 to -0.2
	// and meet the underside of the hip's collider.
	Engine::SceneObject& legs = Node(hip.transform(), "Legs", {0.0f, -HIP_SIZE.y * 0.75f, 0.0f});
	Paint(legs, {HIP_SIZE.x, HIP_SIZE.y / 2.0f, HIP_SIZE.z}, {0.2f, 0.3f, 0.7f, 1.0f});
	stickman.m_Legs = {legs};
	passenger.SetActive(true);
	return passenger;
}
} // namespace

// Each step checks before it acts, so a second call changes nothing. Only templates registered
// before this call are seen by the checks.
void Register() {
	// The authored wagon and passenger, when the content names them, are the game's; these stand in without content.
	if (!Engine::Templates::Contains(WAGON)) {
		Engine::Templates::Register(std::string(WAGON), CreateWagon);
	}
	if (!Engine::Templates::Contains(PASSENGER)) {
		Engine::Templates::Register(std::string(PASSENGER), CreatePassenger);
	}
	// A negative result means that no layer has the name. A layer that already has it is kept
	// whatever its index, so the ejected layer is not bound to be EJECTED_LAYER.
	if (Engine::LayerMask::NameToLayer(StickmanBehaviour::EJECTED_LAYER_NAME) < 0) {
		Engine::LayerMask::SetLayerName(EJECTED_LAYER, StickmanBehaviour::EJECTED_LAYER_NAME);
	}
}
} // namespace Mirrowick::Brenk::TrainTemplates
