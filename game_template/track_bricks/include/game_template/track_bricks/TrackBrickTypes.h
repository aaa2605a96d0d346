#pragma once

#include <string>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
/// The track bricks as authored content: their component types and one template per brick model.
class TrackBrickTypes {
public:
	/// The resource listing the brick models: {"models": [name, ...]}; model name resolves to "Bricks/<name>".
	static constexpr const char* BRICK_MODELS_RESOURCE = "Bricks/BrickModels";

	/// Registers "LevelBrick", "LevelBuilder" and "BezierPath" with the authored objects, and each listed brick model
	/// as a template of that name. Registering again replaces the earlier registrations.
	static void Register();
	/// The listed brick model names, in list order; empty, with a warning, when the list does not load.
	[[nodiscard]] static std::vector<std::string> BrickModelNames();
};
} // namespace Quennel::Programming::ProceduralGeneration
