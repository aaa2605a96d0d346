#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
enum class LoadSceneMode { Single = 0, Additive = 1 };

/// Scenes registered by name with a builder that creates their objects; the registration order gives build indices.
class SceneManager {
public:
	/// Raised after a scene's objects were built and awoken, before their Start.
	static inline Event<SceneManager, Scene, LoadSceneMode> sceneLoaded;

	/// Registers (or replaces the builder of) a scene; a new name takes the next build index from 0.
	static void RegisterScene(std::string name, std::function<void()> builder);
	[[nodiscard]] static int sceneCountInBuildSettings();
	/// The registered scenes' names, by build index.
	[[nodiscard]] static std::vector<std::string> RegisteredSceneNames();

	/// Loads at once when called outside a frame, else at the start of the next frame. Single mode unloads every
	/// loaded scene except the objects kept by KeepAcrossSceneLoads. An unknown scene logs an error and loads nothing.
	static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
	static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
	/// Starts a load that reaches 0.9 on the next frame and activates on a later frame once activation is allowed
	/// (allowed by default). An unknown scene logs an error and returns an operation that is already done.
	[[nodiscard]] static AsyncOperation LoadSceneAsync(std::string_view name,
	                                                   LoadSceneMode mode = LoadSceneMode::Single);
	[[nodiscard]] static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

	/// The scene new root objects go to.
	[[nodiscard]] static Scene GetActiveScene();
	/// False when the scene is not loaded.
	static bool SetActiveScene(Scene scene);
	/// Loaded scenes, the kept-objects scene not counted.
	[[nodiscard]] static int sceneCount();
	[[nodiscard]] static Scene GetSceneAt(int index);
	/// A loaded scene by name, or an invalid one.
	[[nodiscard]] static Scene GetSceneByName(std::string_view name);

private:
	friend class Detail::SceneLoader;
	static void RaiseSceneLoaded(Scene scene, LoadSceneMode mode);
};
} // namespace Engine
