#pragma once

#include "game/brenk/LevelManager.h"
#include "game/brenk/TrainLink.h"

#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace BrenkTests {
/// Stands for the level's train and its track triggers while installed. A trigger is told apart by the field
/// that holds it, so Report(component.m_WagonTrigger) is that component's trigger report. Like the train, the
/// level is won a second after its last wagon is consumed.
class FakeTrain final : public Mirrowick::Brenk::TrainLink {
public:
	using WagonModel = Mirrowick::Brenk::WagonModel;
	using WagonTrigger = Mirrowick::Brenk::WagonTrigger;
	using MultiplierPart = Mirrowick::Brenk::MultiplierPart;

	struct Ejection {
		WagonModel* Wagon;
		MultiplierPart* Right;
		MultiplierPart* Left;
	};

	FakeTrain() : m_Previous(Install(this)) {}
	FakeTrain(const FakeTrain&) = delete;
	FakeTrain& operator=(const FakeTrain&) = delete;
	~FakeTrain() override { Install(m_Previous); }

	/// The trigger held in that field reports wagon to its listeners.
	void Report(const Engine::Handle<WagonTrigger>& trigger, WagonModel* wagon = nullptr) {
		if (const auto found = m_Triggers.find(&trigger); found != m_Triggers.end()) {
			found->second->Raise(wagon);
		}
	}
	[[nodiscard]] std::size_t Listeners(const Engine::Handle<WagonTrigger>& trigger) const {
		const auto found = m_Triggers.find(&trigger);
		return found != m_Triggers.end() ? found->second->SubscriberCount() : 0;
	}

	Engine::Subscription SubscribeWagonEnter(const Engine::Handle<WagonTrigger>& trigger, WagonEnter handler) override {
		std::unique_ptr<Reports>& reports = m_Triggers[&trigger];
		if (!reports) {
			reports = std::make_unique<Reports>();
		}
		return reports->Subscribe(std::move(handler));
	}
	int WagonCount() const override { return Wagons; }
	int GetPassengerCount() const override { return Passengers; }
	void AddWagonPath(const PathList& paths) override { AddedPaths.push_back(paths); }
	void DisappearFirstWagon() override {
		if (Wagons > 0 && --Wagons == 0) {
			Mirrowick::Brenk::LevelManager::Instance()->TriggerWin(1.0f);
		}
	}
	void EjectOnMultiplierPart(WagonModel* wagon, MultiplierPart* right, MultiplierPart* left) override {
		Ejections.push_back({wagon, right, left});
	}
	void EndCameraParameters(const bool end, const int multiplierCount) override {
		EndCameras.emplace_back(end, multiplierCount);
	}

	int Wagons = 0;
	int Passengers = 0;
	std::vector<PathList> AddedPaths;
	std::vector<Ejection> Ejections;
	std::vector<std::pair<bool, int>> EndCameras;

private:
	using Reports = Engine::Event<FakeTrain, WagonModel*>;

	TrainLink* m_Previous;
	std::map<const Engine::Handle<WagonTrigger>*, std::unique_ptr<Reports>> m_Triggers;
};
} // namespace BrenkTests
