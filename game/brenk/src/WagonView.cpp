/*
 * Animates one wagon and keeps its seats. In each fixed step the wagon eases its tilt towards the
 * current angle of its neighbour, or towards m_TargetAngle when it has none, so a turn runs down
 * the train with a growing lag. The body hangs from a left or a right pivot according to the sign
 * of the angle, and the spark of that side follows. Jumping and Landing take the sparks over for a
 * while through m_IsGrounded and m_LockFX. Seats are filled from authored paths once the object
 * tree stands.
 */
#include "game/brenk/WagonView.h"

#include "AuthoredLinks.h"
#include "TrainJson.h"
#include "TrainLibrary.h"
#include "game/brenk/StickmanBehaviour.h"

#include "foundations/core/Debug.h"
#include "foundations/extensions/NumberExtensions.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace Mirrowick::Brenk {
using Engine::Handle;

namespace {
// The spark helpers accept null, so a wagon with an unlinked spark runs without it.
void PlaySpark(Engine::ParticleSystem* spark) {
	if (spark != nullptr) {
		spark->Play(true);
	}
}
void StopSpark(Engine::ParticleSystem* spark) {
	if (spark != nullptr) {
		spark->Stop(true);
	}
}
void SetSparkCount(Engine::ParticleSystem* spark, const int count) {
	if (spark != nullptr) {
		spark->main().maxParticles = count;
	}
}
} // namespace

void WagonView::FromJson(const Engine::Json& json, WagonView& component) {
	TrainJson::Read(json, "m_ChangeAngleSpeed", component.m_ChangeAngleSpeed);
	TrainJson::Read(json, "m_SpawnDuration", component.m_SpawnDuration);
	TrainJson::Read(json, "m_DespawnDuration", component.m_DespawnDuration);
	TrainJson::Read(json, "m_EmissionDuration", component.m_EmissionDuration);
	TrainJson::Read(json, "m_ParticleCountMax", component.m_ParticleCountMax);
	AuthoredFields::ReadCurve(json, "m_SpawnCurve", component.m_SpawnCurve);
	AuthoredFields::ReadCurve(json, "m_DespawnCuve", component.m_DespawnCuve);
	using AuthoredLinks::Link;
	Link(json, "m_RotateLeftTransform", component, component.m_RotateLeftTransform);
	Link(json, "m_RotateRightTransform", component, component.m_RotateRightTransform);
	Link(json, "m_SparkLeftFX", component, component.m_SparkLeftFX);
	Link(json, "m_SparkRightFX", component, component.m_SparkRightFX);
	Link(json, "m_Mesh", component, component.m_Mesh);
	Link(json, "m_MeshRoot", component, component.m_MeshRoot);
	ReadPlaces(json, component);
}

void WagonView::ReadPlaces(const Engine::Json& json, WagonView& component) {
	// A missing or malformed list leaves the present seats as they are; an empty array clears
	// them.
	const Engine::Json* const places = json.Find("m_Places");
	if (places == nullptr || !places->IsArray()) {
		return;
	}
	std::vector<std::pair<std::string, std::string>> paths;
	for (const Engine::Json& place : places->Elements()) {
		paths.emplace_back(place.GetString("m_Place"), place.GetString("m_Stickman"));
	}
	// A level may re-author the places of its template's wagon: the last reading stands.
	Engine::AuthoredObjects::AfterTree([&component, paths = std::move(paths)] {
		// The paths name objects below the wagon, so they are resolved only after the tree is
		// built. The component is captured by reference and has to live until then.
		component.m_Places.clear();
		for (const auto& [seat, stickman] : paths) {
			WagonPlace place{Detail::ResolveAuthoredPath<Engine::Transform>(component.transform(), seat), nullptr};
			// A seat that is not found still gets its entry: EjectOnMultiplierPart tells the sides
			// apart by index, and a gap would shift the later seats.
			if (!place.m_Place) {
				Debug::LogWarningCat("[WagonView] No seat at \"", seat, "\" below ", component.sceneObject().name());
			}
			if (!stickman.empty()) {
				place.m_Stickman = Detail::ResolveAuthoredPath<StickmanBehaviour>(component.transform(), stickman);
			}
			component.m_Places.push_back(place);
		}
	});
}

void WagonView::RemapReferences(const Engine::CloneMap& map) {
	// The pivot in use and the current spark are remapped along with the authored links; otherwise
	// a clone would go on turning the pivot of its source.
	for (Handle<Engine::Transform>* handle :
	     {&m_RotateLeftTransform, &m_RotateRightTransform, &m_Mesh, &m_MeshRoot, &m_RotateTransform}) {
		map.Remap(*handle);
	}
	map.Remap(m_SparkLeftFX);
	map.Remap(m_SparkRightFX);
	map.Remap(m_CurrentSparkFX);
	map.Remap(m_NeighborWagonView);
	for (WagonPlace& place : m_Places) {
		map.Remap(place.m_Place);
		map.Remap(place.m_Stickman);
	}
}

void WagonView::Initialization(WagonView* neighbour, const float appearDelay) {
	// With a null neighbour the wagon follows m_TargetAngle itself.
	m_NeighborWagonView = neighbour;
	ResetRotation();
	ScaleMeshRoot(0.0f, 1.0f, m_SpawnDuration, appearDelay, m_SpawnCurve);
}

void WagonView::ScaleMeshRoot(const float from, const float to, const float seconds, const float delay,
                              const Engine::AnimationCurve& curve) {
	Engine::Transform* root = m_MeshRoot.Get();
	if (root == nullptr) {
		return;
	}
	// A spawn and a despawn share this tween; without the kill, two tweens could drive the same
	// scale.
	m_ScaleTween.Kill();
	// Applied at once, not after the delay, so a spawning wagon stays at zero size while it waits.
	root->SetLocalScale(Engine::Vector3::one * from);
	m_ScaleTween = Engine::Tweens::Scale(*root, to, seconds).SetDelay(delay);
	// An empty curve leaves the tween its default ease.
	if (curve.Length() > 0) {
		m_ScaleTween.SetEase(curve);
	}
}

void WagonView::LaunchResetRotation(const float value) {
	m_RotateTransform = m_LeftRotation ? m_RotateLeftTransform : m_RotateRightTransform;
	// Only a target: UpdateRotation eases towards it, and a wagon with a neighbour does not read
	// it.
	m_TargetAngle = value;
}

void WagonView::ResetRotation() {
	m_CurrentAngle = 0.0f;
	m_TargetAngle = 0.0f;
	// Left is the resting side, because UpdateRotation counts an angle of exactly 0 as left.
	m_LeftRotation = true;
	for (Engine::Transform* pivot : {m_RotateLeftTransform.Get(), m_RotateRightTransform.Get()}) {
		if (pivot != nullptr) {
			pivot->SetLocalRotation(Engine::Quaternion::identity);
		}
	}
	m_RotateTransform = m_RotateLeftTransform;
	m_CurrentSparkFX = m_SparkLeftFX;
	PlaySpark(m_CurrentSparkFX.Get());
	if (Engine::Transform* body = m_Mesh.Get(); body != nullptr && m_RotateLeftTransform) {
		body->SetParent(m_RotateLeftTransform.Get(), true);
		body->SetLocalRotation(Engine::Quaternion::identity);
	}
}

void WagonView::FixedUpdate() {
	UpdateRotation(Engine::Time::FixedDeltaTime());
}

void WagonView::UpdateRotation(const float deltaTime) {
	Engine::Transform* pivot = m_RotateTransform.Get();
	if (pivot == nullptr) {
		return;
	}
	const WagonView* neighbour = m_NeighborWagonView.Get();
	// The neighbour's eased angle is read, not its target, which is what makes the turn pass from
	// wagon to wagon.
	const float source = neighbour != nullptr ? neighbour->m_CurrentAngle : m_TargetAngle;
	// With a speed of 5 and a step of 0.02 the factor is 0.1, so an angle of 0 with a source of 10
	// becomes 1.
	m_CurrentAngle = Engine::Scalar::Lerp(m_CurrentAngle, source, m_ChangeAngleSpeed * deltaTime);
	pivot->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -m_CurrentAngle));
	// In the air or during a landing burst the particle count belongs to Jumping or Landing and is
	// left alone.
	if (!m_LockFX && m_IsGrounded) {
		// The count grows with the tilt to either side: with an angle maximum of 30 and a particle
		// maximum of 20, an angle of -15 gives 10.
		const float count = NumberExtensions::Remap(std::fabs(m_CurrentAngle), 0.0f, TrainLibrary::AngleValueMax(),
		                                            0.0f, static_cast<float>(m_ParticleCountMax));
		SetSparkCount(m_CurrentSparkFX.Get(), static_cast<int>(count));
	}
	// Zero belongs to the left side alone, so a level wagon does not swap pivots in every step.
	const bool stays = m_LeftRotation ? m_CurrentAngle <= 0.0f : m_CurrentAngle > 0.0f;
	if (!stays) {
		SwitchPivot();
	}
}

void WagonView::SwitchPivot() {
	m_LeftRotation = !m_LeftRotation;
	StopSpark(m_CurrentSparkFX.Get());
	m_CurrentSparkFX = m_LeftRotation ? m_SparkLeftFX : m_SparkRightFX;
	PlaySpark(m_CurrentSparkFX.Get());
	const Handle<Engine::Transform> next = m_LeftRotation ? m_RotateLeftTransform : m_RotateRightTransform;
	// The old pivot and the body are levelled before the body moves over, so no tilt is carried to
	// the new side. The new pivot gets its angle in the next step.
	if (Engine::Transform* old = m_RotateTransform.Get()) {
		old->SetLocalRotation(Engine::Quaternion::identity);
	}
	if (Engine::Transform* body = m_Mesh.Get()) {
		body->SetLocalRotation(Engine::Quaternion::identity);
		if (Engine::Transform* pivot = next.Get()) {
			body->SetParent(pivot, true);
		}
	}
	m_RotateTransform = next;
}

// The pointer leads into m_Places and holds only until the list is rebuilt.
WagonPlace* WagonView::CheckPlaceAvailable() {
	for (WagonPlace& place : m_Places) {
		if (!place.m_Stickman) {
			return &place;
		}
	}
	return nullptr;
}

void WagonView::ManagePlace(StickmanBehaviour* stickman, WagonPlace& place) {
	for (WagonPlace& own : m_Places) {
		// Compared by address: a copy of a place, or a place of another wagon, changes nothing.
		if (&own == &place) {
			own.m_Stickman = stickman;
			return;
		}
	}
}

WagonPlace* WagonView::GetOccupiedPlace() {
	for (WagonPlace& place : m_Places) {
		if (place.m_Stickman) {
			return &place;
		}
	}
	return nullptr;
}

int WagonView::CheckPlaceCountOccupied() const {
	int count = 0;
	for (const WagonPlace& place : m_Places) {
		count += place.m_Stickman ? 1 : 0;
	}
	return count;
}

std::vector<StickmanBehaviour*> WagonView::GetStickManInWagonPlaces() const {
	std::vector<StickmanBehaviour*> seated;
	for (const WagonPlace& place : m_Places) {
		if (StickmanBehaviour* stickman = place.m_Stickman.Get()) {
			seated.push_back(stickman);
		}
	}
	return seated;
}

void WagonView::RemovePassenger() {
	WagonPlace* place = GetOccupiedPlace();
	if (place == nullptr) {
		if (!m_WarnedNoPassenger) {
			// Warned once per view, so repeated calls on an empty wagon do not flood the log.
			m_WarnedNoPassenger = true;
			Debug::LogWarning("[WagonView] RemovePassenger with no one seated: nothing removed", this);
		}
		return;
	}
	Engine::Object::Destroy(&place->m_Stickman.Get()->sceneObject());
	RemovePlace(*place);
}

void WagonView::CheatClearWagonPlace() {
	for (WagonPlace& place : m_Places) {
		if (StickmanBehaviour* stickman = place.m_Stickman.Get()) {
			Engine::Object::Destroy(&stickman->sceneObject());
		}
		// Emptied here, so the seat reads as free without waiting for the destruction.
		place.m_Stickman = nullptr;
	}
}

void WagonView::Ejection(const ObstacleType type, const float multiplier) {
	// Works on a separate list of passengers, so an ejection may free its seat while the loop
	// runs.
	for (StickmanBehaviour* stickman : GetStickManInWagonPlaces()) {
		stickman->EjectStickman(type, multiplier);
	}
}

void WagonView::EjectOnMultiplierPart(MultiplierPart& right, MultiplierPart& left) {
	for (std::size_t i = 0; i < m_Places.size(); ++i) {
		if (StickmanBehaviour* stickman = m_Places[i].m_Stickman.Get()) {
			// Seats alternate: indexes 0 and 2 go left, 1 and 3 go right. Empty seats still count.
			const bool isRight = i % 2 == 1;
			stickman->EjectOnMultiplier(isRight ? right : left, isRight);
		}
	}
}

void WagonView::DespawnWagon() {
	// Starts from full size, so a spawn still under way jumps to 1 first. The wagon object itself
	// is not destroyed here.
	ScaleMeshRoot(1.0f, 0.0f, m_DespawnDuration, 0.0f, m_DespawnCuve);
	DisableFx();
}

void WagonView::DisableFx() {
	for (Engine::ParticleSystem* spark : {m_SparkLeftFX.Get(), m_SparkRightFX.Get()}) {
		if (spark != nullptr) {
			spark->sceneObject().SetActive(false);
		}
	}
}

void WagonView::Jumping() {
	m_IsGrounded = false;
	StopSpark(m_SparkLeftFX.Get());
	StopSpark(m_SparkRightFX.Get());
}

void WagonView::Landing() {
	// Keeps UpdateRotation from overwriting the full particle count until the burst ends.
	m_LockFX = true;
	const bool level = m_CurrentAngle >= -ROTATION_TOLERANCE && m_CurrentAngle <= ROTATION_TOLERANCE;
	// A level wagon sparks on both sides, a tilted one only on the side it leans to.
	if (level || m_LeftRotation) {
		PlaySpark(m_SparkLeftFX.Get());
	}
	if (level || !m_LeftRotation) {
		PlaySpark(m_SparkRightFX.Get());
	}
	SetSparkCount(m_SparkLeftFX.Get(), m_ParticleCountMax);
	SetSparkCount(m_SparkRightFX.Get(), m_ParticleCountMax);
	// The timer of an earlier landing would otherwise end this burst too soon.
	m_LandingTween.Kill();
	const Handle<WagonView> self(this);
	// The tween changes no value and serves as a timer. Its callback goes through a handle, so a
	// view destroyed in the meantime is not touched.
	m_LandingTween = Engine::TweenManager::Default()
	                     .To<float>([] { return 0.0f; }, [](const float) {}, 1.0f, m_EmissionDuration)
	                     .SetEase(Engine::Ease::Linear)
	                     .SetTarget(Engine::Tweens::TargetOf(*this))
	                     .OnComplete([self] {
		                     if (WagonView* view = self.Get()) {
			                     view->EndLandingBurst();
		                     }
	                     });
	m_IsGrounded = true;
}

void WagonView::EndLandingBurst() {
	StopSpark(m_SparkLeftFX.Get());
	StopSpark(m_SparkRightFX.Get());
	// The counts drop to zero before the lock opens; the next grounded UpdateRotation sets the
	// current spark's count from the angle again.
	SetSparkCount(m_SparkLeftFX.Get(), 0);
	SetSparkCount(m_SparkRightFX.Get(), 0);
	m_LockFX = false;
	PlaySpark(m_CurrentSparkFX.Get());
}
} // namespace Mirrowick::Brenk
