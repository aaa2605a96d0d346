/*
 * Registers, by component name, the readers that turn authored JSON into engine and toolkit
 * components. Each reader ensures the component on the scene object and then copies over the
 * fields it knows. The value already on the component mostly serves as the fallback, so a template
 * needs to name only what differs. Settings reached through setters are read into a local copy and
 * written back, while those exposed by reference are filled in place.
 */
#include "EngineComponentReaders.h"

#include "AuthoredFields.h"
#include "AuthoredLinks.h"

#include "game/brenk/MaterialAsset.h"

#include "toolkit/path_follower/PathFollower.h"
#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/widgets/FloatingText.h"
#include "toolkit/widgets/FloatingTextSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/authoring/AuthoredRenderTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/AuthoredObjects.h"
#include "foundations/core/Debug.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
namespace {
using Engine::AuthoredObjects;
using Engine::Json;
using Engine::SceneObject;

// Takes an array in the order red, green, blue, alpha. A missing key or a value that is no array
// leaves the colour alone, and a short array changes only its leading channels: [1, 0.5] sets red
// and green and keeps blue and alpha. Elements past the fourth are ignored.
void ReadColor(const Json& json, const std::string_view key, Engine::Color& color) {
	const Json* const value = json.Find(key);
	if (value == nullptr || !value->IsArray()) {
		return;
	}
	// Pointers to the channels let the loop address them by array position.
	float* const channels[] = {&color.r, &color.g, &color.b, &color.a};
	for (std::size_t i = 0; i < 4 && i < value->Size(); ++i) {
		*channels[i] = (*value)[i].AsFloat(*channels[i]);
	}
}

// Replaces the renderer's whole material list. Without the key the present list stays, whereas an
// empty array clears it.
void ReadMaterials(const Json& json, Engine::Renderer& renderer) {
	const Json* const names = json.Find("materials");
	if (names == nullptr || !names->IsArray()) {
		return;
	}
	std::vector<std::shared_ptr<Engine::Material>> materials;
	for (const Json& name : names->Elements()) {
		// A name that gives no material is dropped without leaving a gap, so later ones move up:
		// if the second of three fails, the third becomes the second slot.
		if (std::shared_ptr<Engine::Material> material = MaterialAsset::Load(name.AsString())) {
			materials.push_back(std::move(material));
		}
	}
	renderer.SetSharedMaterials(std::move(materials));
}

// Shared by the box and sphere readers, since the trigger flag belongs to the common collider
// base.
void ReadCollider(const Json& json, Engine::Collider& collider) {
	collider.SetIsTrigger(json.GetBool("isTrigger", collider.isTrigger()));
}

void ReadParticles(const Json& json, Engine::ParticleSystem& particles) {
	using namespace AuthoredFields;
	// A reference to the live settings, so each read below takes effect at once and nothing is
	// written back.
	Engine::ParticleSystemMain& main = particles.main();
	ReadFloat(json, "duration", main.duration);
	ReadBool(json, "loop", main.loop);
	ReadBool(json, "playOnAwake", main.playOnAwake);
	ReadFloat(json, "startLifetime", main.startLifetime);
	ReadFloat(json, "startSpeed", main.startSpeed);
	ReadFloat(json, "startSize", main.startSize);
	ReadColor(json, "startColor", main.startColor);
	ReadFloat(json, "gravityModifier", main.gravityModifier);
	ReadInt(json, "maxParticles", main.maxParticles);
	ReadFloat(json, "rateOverTime", main.rateOverTime);
	ReadFloat(json, "shapeAngle", main.shapeAngle);
	// The particle system is itself a renderer, so it takes the same "materials" list as a mesh.
	ReadMaterials(json, particles);
}

// Adds the listed parameters to the animator in their authored order; without an array under
// "parameters" it adds none.
void ReadAnimatorParameters(const Json& json, Engine::Animator& animator) {
	const Json* const parameters = json.Find("parameters");
	if (parameters == nullptr || !parameters->IsArray()) {
		return;
	}
	using Type = Engine::AnimatorControllerParameterType;
	for (const Json& entry : parameters->Elements()) {
		// An entry without a type counts as a Float.
		const std::string type = entry.GetString("type", "Float");
		// Only the name is given here. The chain below has no branch that sets Float, so such an
		// entry relies on the type a new parameter starts with.
		Engine::AnimatorControllerParameter parameter{entry.GetString("name")};
		if (type == "Trigger") {
			parameter.type = Type::Trigger;
		} else if (type == "Bool") {
			parameter.type = Type::Bool;
		} else if (type == "Int") {
			parameter.type = Type::Int;
		} else if (type != "Float") {
			// Only this entry is left out; the ones after it are still read.
			Debug::LogWarningCat("[Animator] Unknown parameter type \"", type, "\" of ", parameter.name, "; skipped");
			continue;
		}
		animator.AddParameter(parameter);
	}
}
void ReadPathFollower(const Json& json, Tarvo::Bezier::PathFollower& follower) {
	using namespace AuthoredFields;
	// Works on a copy and hands it back in one piece, so the follower never holds a half-read
	// mixture.
	Tarvo::Bezier::PathFollower::Settings settings = follower.GetSettings();
	ReadBool(json, "m_ActiveAtStart", settings.ActiveAtStart);
	ReadFloat(json, "m_PointSpace", settings.PointSpace);
	ReadInt(json, "m_BezierPathResolution", settings.BezierPathResolution);
	// The enum goes through a plain integer so that the number can be checked before it is cast.
	// Without the key it keeps the current value, which passes the check.
	int32_t update = static_cast<int32_t>(settings.Update);
	ReadInt(json, "m_UpdateType", update);
	using UpdateType = Tarvo::Bezier::PathFollower::UpdateType;
	// Relies on PerFrame being the lowest and ManualUpdate the highest enumerator; one added
	// outside that range would be refused until these bounds change.
	if (update >= static_cast<int32_t>(UpdateType::PerFrame) &&
	    update <= static_cast<int32_t>(UpdateType::ManualUpdate)) {
		settings.Update = static_cast<UpdateType>(update);
	} else {
		// settings.Update is not touched here, so the follower keeps the mode it had and the rest
		// is still read.
		Debug::LogWarningCat("[PathFollower] Unknown update type ", update, "; kept the default");
	}
	ReadFloat(json, "m_ForwardSpeed", settings.ForwardSpeed);
	ReadFloat(json, "m_AccelerationSpeed", settings.AccelerationSpeed);
	ReadFloat(json, "m_DecelerationSpeed", settings.DecelerationSpeed);
	ReadFloat(json, "m_RotationSpeed", settings.RotationSpeed);
	ReadFloat(json, "m_DecreasedSpeedDuration", settings.DecreasedSpeedDuration);
	ReadFloat(json, "m_ResetBonusSpeedDuration", settings.ResetBonusSpeedDuration);
	follower.SetSettings(settings);
	// The distance is not part of the settings, so it is read and set on its own. Without the key
	// the follower gets back the distance it already had.
	float distance = follower.DistanceTravelled();
	ReadFloat(json, "m_DistanceTravelled", distance);
	follower.SetDistanceTravelled(distance);
}

// The animator's kind, timing, loops and values; it starts on the authored moment (Manual: when the game plays it).
void ReadTweenAnimator(const Json& json, Tarvo::TweenAnimators::TweenAnimator& animator) {
	using namespace Tarvo::TweenAnimators;
	// The animator's own authored settings, changed in place.
	TweenAnimatorSettings& settings = animator.Authored();
	// Enums are authored by number here, so reordering their enumerators would change what
	// existing templates mean. The current value is passed as the fallback.
	settings.m_AnimationType =
	    static_cast<TweenAnimatorType>(json.GetInt("m_AnimationType", static_cast<int>(settings.m_AnimationType)));
	settings.m_AutoStart =
	    static_cast<TweenAnimatorStartBehaviour>(json.GetInt("m_AutoStart", static_cast<int>(settings.m_AutoStart)));
	settings.m_LoopCount = json.GetInt("m_LoopCount", settings.m_LoopCount);
	settings.m_LoopType =
	    static_cast<Engine::LoopType>(json.GetInt("m_LoopType", static_cast<int>(settings.m_LoopType)));
	settings.m_SpecifyStartEndValues = json.GetBool("m_SpecifyStartEndValues", settings.m_SpecifyStartEndValues);
	AuthoredFields::ReadFloat(json, "m_Duration", settings.m_Duration);
	AuthoredFields::ReadFloat(json, "m_Amplitude", settings.m_Amplitude);
	AuthoredFields::ReadVector3(json, "m_Axis", settings.m_Axis);
	AuthoredFields::ReadVector3(json, "m_StartVector", settings.m_StartVector);
}

// The texts' template (an inactive object of the spawner's own tree, by its path), their pool and their rise.
void ReadFloatingTextSpawner(const Json& json, Tarvo::Widgets::FloatingTextSpawner& spawner) {
	using namespace AuthoredFields;
	AuthoredLinks::Link(json, "m_TextTemplate", spawner, spawner.m_TextTemplate);
	// These are members of the spawner itself and are read straight into it, so an absent key
	// keeps the member's present value.
	ReadInt(json, "m_PoolCount", spawner.m_PoolCount);
	ReadBool(json, "m_AllowStack", spawner.m_AllowStack);
	ReadFloat(json, "m_Duration", spawner.m_Duration);
	ReadFloat(json, "m_XTranslation", spawner.m_XTranslation);
	ReadFloat(json, "m_YTranslation", spawner.m_YTranslation);
	ReadCurve(json, "m_AlphaCurve", spawner.m_AlphaCurve);
	ReadCurve(json, "m_ScaleCurve", spawner.m_ScaleCurve);
	ReadCurve(json, "m_YCurve", spawner.m_YCurve);
}
} // namespace

// The strings are the names that authored templates use for their components, so renaming one here
// means renaming it in the templates too.
void RegisterEngineComponentReaders() {
	// The readers capture nothing and work only on their arguments, so the registry can hold them
	// for as long as it likes.
	AuthoredObjects::RegisterReader("TweenAnimator", [](SceneObject& object, const Json& json) {
		ReadTweenAnimator(json, AuthoredObjects::Ensure<Tarvo::TweenAnimators::TweenAnimator>(object));
	});
	AuthoredObjects::RegisterReader("FloatingTextSpawner", [](SceneObject& object, const Json& json) {
		ReadFloatingTextSpawner(json, AuthoredObjects::Ensure<Tarvo::Widgets::FloatingTextSpawner>(object));
	});
	// There are no fields to read: naming the component in a template is enough to have it on the
	// object. The JSON parameter stays unnamed for that reason.
	AuthoredObjects::RegisterReader("FloatingText", [](SceneObject& object, const Json&) {
		static_cast<void>(AuthoredObjects::Ensure<Tarvo::Widgets::FloatingText>(object));
	});
	AuthoredObjects::RegisterReader("PathFollower", [](SceneObject& object, const Json& json) {
		ReadPathFollower(json, AuthoredObjects::Ensure<Tarvo::Bezier::PathFollower>(object));
	});
	// The engine's renderer reader plus the game's named materials.
	AuthoredObjects::RegisterReader("MeshRenderer", [](SceneObject& object, const Json& json) {
		// The engine's reader goes first, so the materials named by the game have the last word on
		// the renderer's list.
		Engine::AuthoredRenderTypes::ReadMeshRenderer(object, json);
		ReadMaterials(json, AuthoredObjects::Ensure<Engine::MeshRenderer>(object));
	});
	AuthoredObjects::RegisterReader("BoxCollider", [](SceneObject& object, const Json& json) {
		Engine::BoxCollider& collider = AuthoredObjects::Ensure<Engine::BoxCollider>(object);
		// Seeded from the collider, because both setters below run whether or not the keys are
		// there: a template with only "size" writes the old centre back unchanged.
		Engine::Vector3 center = collider.center();
		Engine::Vector3 size = collider.size();
		AuthoredFields::ReadVector3(json, "center", center);
		AuthoredFields::ReadVector3(json, "size", size);
		collider.SetCenter(center);
		collider.SetSize(size);
		ReadCollider(json, collider);
	});
	AuthoredObjects::RegisterReader("SphereCollider", [](SceneObject& object, const Json& json) {
		Engine::SphereCollider& collider = AuthoredObjects::Ensure<Engine::SphereCollider>(object);
		Engine::Vector3 center = collider.center();
		AuthoredFields::ReadVector3(json, "center", center);
		collider.SetCenter(center);
		// The radius is a single number, so the fallback goes straight into the call and needs no
		// local copy.
		collider.SetRadius(json.GetFloat("radius", collider.radius()));
		ReadCollider(json, collider);
	});
	AuthoredObjects::RegisterReader("Rigidbody", [](SceneObject& object, const Json& json) {
		Engine::Rigidbody& body = AuthoredObjects::Ensure<Engine::Rigidbody>(object);
		// Each flag falls back to the body's own value, so an empty object changes nothing on a
		// body that is already there.
		body.SetIsKinematic(json.GetBool("isKinematic", body.isKinematic()));
		body.SetUseGravity(json.GetBool("useGravity", body.useGravity()));
		body.SetMass(json.GetFloat("mass", body.mass()));
	});
	// As with the floating text, only the presence of the joint is authored; nothing about what it
	// connects is read here.
	AuthoredObjects::RegisterReader("FixedJoint", [](SceneObject& object, const Json&) {
		static_cast<void>(AuthoredObjects::Ensure<Engine::FixedJoint>(object));
	});
	AuthoredObjects::RegisterReader("ParticleSystem", [](SceneObject& object, const Json& json) {
		ReadParticles(json, AuthoredObjects::Ensure<Engine::ParticleSystem>(object));
	});
	AuthoredObjects::RegisterReader("Animator", [](SceneObject& object, const Json& json) {
		ReadAnimatorParameters(json, AuthoredObjects::Ensure<Engine::Animator>(object));
	});
}
} // namespace Mirrowick::Brenk
