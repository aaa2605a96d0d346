/*
 * Fills a brick from its authored JSON. Plain fields fall back to the value the brick already has,
 * while the two reference lists are built as objects under the brick and stored as handles. A list
 * replaces the brick's own only when its key holds an array.
 */
#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/AuthoredObjects.h"
#include "foundations/core/Debug.h"

#include <optional>

namespace Quennel::Programming::ProceduralGeneration {
using Engine::AuthoredObjects;
using Engine::Handle;
using Engine::Json;
using Engine::Transform;

namespace {
// Each entry is built under the brick; the reference is what the read makes of the built object, or missing.
template <typename T, typename Take>
std::optional<std::vector<Handle<T>>> BuildReferences(const Json& json, const std::string_view key, Transform& brick,
                                                      Take take) {
	// An absent key and an empty array differ: the first returns nullopt, so the caller keeps its
	// current list, and the second returns an empty list that clears it.
	const Json* const list = json.Find(key);
	if (list == nullptr || !list->IsArray()) {
		return std::nullopt;
	}
	std::vector<Handle<T>> references;
	for (const Json& entry : list->Elements()) {
		// A null entry or a failed build still adds a missing handle, so the list has as many
		// entries as the JSON and later ones keep their index.
		Engine::SceneObject* const built = entry.IsNull() ? nullptr : AuthoredObjects::Build(entry, &brick);
		references.emplace_back(built != nullptr ? take(*built) : nullptr);
	}
	return references;
}
} // namespace

void LevelBrick::FromJson(const Json& json, LevelBrick& brick) {
	brick.m_LevelBrickType =
	    static_cast<LevelBrickType>(json.GetInt("m_LevelBrickType", static_cast<int>(brick.m_LevelBrickType)));
	brick.m_EndBrickPosition =
	    AuthoredObjects::ReadVector3(json.Find("m_EndBrickPosition")).value_or(brick.m_EndBrickPosition);
	brick.m_EndBrickRotation =
	    AuthoredObjects::ReadVector3(json.Find("m_EndBrickRotation")).value_or(brick.m_EndBrickRotation);
	brick.m_FlipType = static_cast<FlipType>(json.GetInt("m_FlipType", static_cast<int>(brick.m_FlipType)));
	// Only 1 selects Self; other numbers fall to World.
	brick.m_SpaceType = json.GetInt("m_SpaceType", static_cast<int>(brick.m_SpaceType)) == 1 ? Engine::Space::Self
	                                                                                         : Engine::Space::World;
	Transform& root = brick.transform();
	if (auto paths = BuildReferences<Tarvo::Bezier::BezierPath>(
	        json, "m_Paths", root, [&](Engine::SceneObject& built) -> Tarvo::Bezier::BezierPath* {
		        auto* const path = built.GetComponent<Tarvo::Bezier::BezierPath>();
		        // The built object stays under the brick even when it has no path component; just
		        // the reference is missing, and the warning names both objects.
		        if (path == nullptr) {
			        Debug::LogWarningCat("[LevelBrick] The path ", built.name(), " of ", root.sceneObject().name(),
			                             " holds no BezierPath; it is a missing path");
		        }
		        return path;
	        })) {
		brick.m_Paths = std::move(*paths);
	}
	// No component check is needed here, since the reference is the built object's own transform.
	if (auto transforms = BuildReferences<Transform>(json, "m_TransformsToFlip", root,
	                                                 [](Engine::SceneObject& built) { return &built.transform(); })) {
		brick.m_TransformsToFlip = std::move(*transforms);
	}
}
} // namespace Quennel::Programming::ProceduralGeneration
