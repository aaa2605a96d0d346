#pragma once

#include "engine/core/Fwd.h"

#include <string>
#include <vector>

namespace Engine {
/// A loaded (or once loaded) scene, by value; an invalid Scene has handle 0.
struct Scene {
	int handle = 0;

	[[nodiscard]] bool IsValid() const;
	/// The registered name; empty for an invalid scene.
	[[nodiscard]] const std::string& name() const;
	/// The registration index, or -1 for the scene present before any load and for the kept-objects scene.
	[[nodiscard]] int buildIndex() const;
	[[nodiscard]] bool isLoaded() const;
	/// The root objects of the scene in creation order.
	[[nodiscard]] std::vector<SceneObject*> GetRootSceneObjects() const;
	bool operator==(const Scene&) const = default;
};
} // namespace Engine
