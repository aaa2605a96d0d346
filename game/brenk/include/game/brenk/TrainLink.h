#pragma once

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <vector>

namespace Mirrowick::Brenk {
class MultiplierPart;
class WagonModel;
class WagonTrigger;

/// What the run-out and the key pickup ask of the level's train and of its track triggers: the scene's character
/// manager and the wagon triggers themselves, unless another link is installed.
class TrainLink {
public:
	using PathList = std::vector<Engine::Handle<Tarvo::Bezier::BezierPath>>;
	/// Receives the wagon a trigger reported.
	using WagonEnter = std::function<void(WagonModel*)>;

	virtual ~TrainLink() = default;

	/// The installed link, else the level's own train.
	[[nodiscard]] static TrainLink& Current();
	/// link becomes the current one (null: none) and the previous one is returned.
	static TrainLink* Install(TrainLink* link);
	/// Points a copied component's trigger at the copy of its trigger.
	static void RemapTrigger(const Engine::CloneMap& map, Engine::Handle<WagonTrigger>& trigger);

	/// handler gets every wagon trigger reports while the subscription lives; an empty subscription for no trigger.
	[[nodiscard]] virtual Engine::Subscription SubscribeWagonEnter(const Engine::Handle<WagonTrigger>& trigger,
	                                                               WagonEnter handler) = 0;
	[[nodiscard]] virtual int WagonCount() const = 0;
	[[nodiscard]] virtual int GetPassengerCount() const = 0;
	/// The paths are appended to every wagon's chain.
	virtual void AddWagonPath(const PathList& paths) = 0;
	/// The front wagon is consumed; after the last one the level is won a second later.
	virtual void DisappearFirstWagon() = 0;
	/// The wagon's passengers are thrown alternately onto the right and the left pad.
	virtual void EjectOnMultiplierPart(WagonModel* wagon, MultiplierPart* right, MultiplierPart* left) = 0;
	virtual void EndCameraParameters(bool end, int multiplierCount) = 0;
};
} // namespace Mirrowick::Brenk
