#pragma once

#include "BrenkWorld.h"

#include "game/brenk/CharacterController.h"
#include "game/brenk/CharacterManager.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/TrainTypes.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonView.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace BrenkTests {
/// The game scene with a train on a rail: a straight run along +z, or ten units straight then a quarter circle of
/// radius 10 turning right.
class TrainWorld : public BrenkWorld {
protected:
	using CharacterManager = Mirrowick::Brenk::CharacterManager;
	using StickmanBehaviour = Mirrowick::Brenk::StickmanBehaviour;
	using WagonModel = Mirrowick::Brenk::WagonModel;

	TrainWorld() { Mirrowick::Brenk::RegisterTrainTypes(); }

	static Engine::Handle<Tarvo::Bezier::BezierPath> Rail(const bool curved) {
		auto& path = Engine::SceneObject::Create("Rail").AddComponent<Tarvo::Bezier::BezierPath>();
		path.SetUseWorldSpace(true);
		if (curved) {
			// 0.5523 x radius puts the controls of a cubic quarter circle.
			path.Curve().Points() = {{0, 0, 0},      {0, 0, 10.0f / 3}, {0, 0, 20.0f / 3}, {0, 0, 10},
			                         {0, 0, 15.52f}, {4.477f, 0, 20},   {10, 0, 20}};
			path.Curve().SetNormals({Engine::Vector3::up, Engine::Vector3::up, Engine::Vector3::up});
		} else {
			path.Curve().Points() = {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}};
			path.Curve().SetNormals({Engine::Vector3::up, Engine::Vector3::up});
		}
		return path;
	}

	/// The game scene and a train of count wagons from the "Wagon" template (four seats each) on its rail, set up
	/// as a level build does; steering of up to 30 degrees.
	CharacterManager& CreateTrain(const int count, const bool curved = false) {
		// A relaunch forgets the templates.
		Mirrowick::Brenk::RegisterTrainTypes();
		CreateGame();
		TheLibrary->m_AngleValueMax = 30.0f;
		Engine::SceneObject& object = Engine::SceneObject::Create("Train");
		object.SetActive(false);
		Train = &object.AddComponent<CharacterManager>();
		object.AddComponent<Mirrowick::Brenk::CharacterController>();
		for (int i = 0; i < count; ++i) {
			Engine::Object::Instantiate(CharacterManager::WAGON_TEMPLATE, &object.transform());
		}
		object.SetActive(true);
		Train->SetWagonsPaths({Rail(curved)}, true);
		Train->Initialization();
		return *Train;
	}

	[[nodiscard]] WagonModel& Wagon(const int index) const {
		return *Train->Wagons()[static_cast<std::size_t>(index)].Get();
	}
	[[nodiscard]] float Distance(const int index) const { return Wagon(index).PathFollower()->DistanceTravelled(); }

	/// count passengers from the "Passenger" template standing beside the track.
	static std::vector<Engine::Handle<StickmanBehaviour>> Passengers(const int count) {
		std::vector<Engine::Handle<StickmanBehaviour>> made;
		for (int i = 0; i < count; ++i) {
			Engine::SceneObject* object = Engine::Object::Instantiate(CharacterManager::STICKMAN_TEMPLATE);
			object->transform().SetPosition({3.0f, 0.0f, static_cast<float>(i)});
			made.emplace_back(object->GetComponent<StickmanBehaviour>());
		}
		return made;
	}

	/// Fills the first count seats of the train, in order, with passengers already jointed in place.
	void Seat(const int count) {
		for (const Engine::Handle<StickmanBehaviour>& passenger : Passengers(count)) {
			Train->AddStickman(*passenger.Get(), 0);
		}
		Loop->Step(30);
	}

	CharacterManager* Train = nullptr;
};
} // namespace BrenkTests
