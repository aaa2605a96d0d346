#pragma once

#include "game/brenk/Obstacle.h"

#include "game_template/track_bricks/LevelBrick.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Handle.h"

// What the track pieces ask of the level's train: the scene's character manager, unless another train is set.
namespace Mirrowick::Brenk::TrackTrain {
using PathList = Quennel::Programming::ProceduralGeneration::LevelBrick::PathList;

inline constexpr ObstacleType OBSTACLE_ROCK = static_cast<ObstacleType>(1);
inline constexpr ObstacleType OBSTACLE_GATE = static_cast<ObstacleType>(2);

/// The train being played, as the track pieces use it.
class Train {
public:
	virtual ~Train() = default;
	[[nodiscard]] virtual int WagonCount() const = 0;
	/// Queues the removal of the front wagon by a hit of type, applied late in the frame; the queue never outgrows
	/// the train.
	virtual void RemoveWagon(ObstacleType type) = 0;
	/// The lead wagon's follower; null on an empty train.
	[[nodiscard]] virtual Tarvo::Bezier::PathFollower* LeadFollower() const = 0;
	/// Every wagon's follower takes a copy of paths, resampled when initialize.
	virtual void SetWagonsPaths(const PathList& paths, bool initialize) = 0;
	/// The steering in degrees: negative for a drag to the left.
	[[nodiscard]] virtual float LateralInputDelta() const = 0;
};

/// The train of the level being played; null while there is none.
[[nodiscard]] Train* Current();
/// Makes train (null: none) the one the track pieces act on, in place of the level's own.
void SetCurrent(Train* train);
} // namespace Mirrowick::Brenk::TrackTrain
