/*
 * Keeps the factories that turn a kind name into a clip asset or a track. Registering a kind again
 * replaces its factory, and making an unregistered kind gives null, which the caller must check.
 */
#include "engine/animation/SequenceKinds.h"

#include <map>

namespace Engine {
namespace {
// One map per factory type, created on first use; std::less<> lets find take a string_view without
// building a string.
template <typename Factory> std::map<std::string, Factory, std::less<>>& Registry() {
	static std::map<std::string, Factory, std::less<>> registry;
	return registry;
}

template <typename Factory> auto Make(const std::string_view kind) -> decltype(std::declval<Factory>()()) {
	const auto& registry = Registry<Factory>();
	const auto found = registry.find(kind);
	return found == registry.end() ? nullptr : found->second();
}
} // namespace

void SequenceKinds::RegisterClip(const std::string& kind, ClipFactory factory) {
	Registry<ClipFactory>()[kind] = std::move(factory);
}

void SequenceKinds::RegisterTrack(const std::string& kind, TrackFactory factory) {
	Registry<TrackFactory>()[kind] = std::move(factory);
}

std::unique_ptr<SequenceClipAsset> SequenceKinds::MakeClip(const std::string_view kind) {
	return Make<ClipFactory>(kind);
}

std::unique_ptr<SequenceTrack> SequenceKinds::MakeTrack(const std::string_view kind) {
	// A track without a kind is a plain SequenceTrack and needs no registration.
	if (kind.empty()) {
		return std::make_unique<SequenceTrack>();
	}
	return Make<TrackFactory>(kind);
}
} // namespace Engine
