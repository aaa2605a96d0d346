#pragma once

#include <memory>

namespace Engine {
namespace Detail {
struct SceneLoadState;
}

/// A scene load in progress. Progress climbs to 0.9 when the scene is loaded; while allowSceneActivation is false it
/// stays there; once allowed, the scene activates on a following frame and the operation is done (progress 1).
class AsyncOperation {
public:
	AsyncOperation() = default;
	explicit AsyncOperation(std::shared_ptr<Detail::SceneLoadState> state) : m_State(std::move(state)) {}

	[[nodiscard]] float progress() const;
	[[nodiscard]] bool isDone() const;
	[[nodiscard]] bool allowSceneActivation() const;
	void SetAllowSceneActivation(bool allow);
	[[nodiscard]] bool IsValid() const { return m_State != nullptr; }

private:
	// Shared with the scene manager, which advances it; the caller may keep it past the load.
	std::shared_ptr<Detail::SceneLoadState> m_State;
};
} // namespace Engine
