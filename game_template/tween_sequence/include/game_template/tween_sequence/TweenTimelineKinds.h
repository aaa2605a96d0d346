#pragma once

namespace Quennel::TweenSequence {
/// Registers the template's track and clip kinds with the sequence system; calling it again changes nothing.
class TweenTimelineKinds {
public:
	static void Register();
};
} // namespace Quennel::TweenSequence
