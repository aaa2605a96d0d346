#pragma once

#include <string>

namespace Quennel::TweenSequence {
/// What the template's clip kinds share: their label on the track.
class ITweenTimelineClip {
public:
	[[nodiscard]] virtual std::string GetDisplayName() const = 0;

protected:
	~ITweenTimelineClip() = default;
};
} // namespace Quennel::TweenSequence
