#pragma once

#include "engine/testing/ScopedEnvironment.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrenkTests {
/// The content check over one assets folder (the folder holding Resources/): while it lives, resources load from that
/// folder and the game's authored types and templates are those of its lists. Each check appends one line per fault,
/// "<file>: <entry>: <what>", to Failures(). Needs a running engine (a TestLoop) around it.
class ContentAudit {
public:
	explicit ContentAudit(const std::filesystem::path& assetsFolder);
	~ContentAudit();
	ContentAudit(const ContentAudit&) = delete;
	ContentAudit& operator=(const ContentAudit&) = delete;

	/// Library.json and GameType.json load and none of their entries or lists is empty; the Library's templates,
	/// materials and run-out lists (of looping and multiplier bricks) resolve, and so do the procedural creator's
	/// variants and template levels in SceneValues.json.
	void Catalogues();
	/// Each skin kind lists six skins, each loading with its shop picture, its material or mesh and its parts.
	void Skins();
	/// Every multiplier container has a platform, every platform pad pairs with both pads and a padlock on it.
	void RunOut();
	/// Every tree (levels, content templates, brick models, screens): templates, component types, materials,
	/// sprites, sound events and paths to objects of the tree resolve.
	void Trees();
	/// Every event of Sounds/AudioEvents.json has clips, and each clip loads.
	void Sounds();
	/// Localization.csv has every language, a text of its own for each id in each, and every id the code shows; the
	/// sprites the code draws inline in texts load.
	void Texts();
	/// Every check above.
	void All();

	[[nodiscard]] const std::vector<std::string>& Failures() const { return m_Failures; }
	void Fail(std::string_view file, std::string_view entry, std::string_view what);
	/// A fault unless the template is registered.
	void ExpectTemplate(std::string_view file, std::string_view entry, const std::string& name);
	/// A fault unless the material resource loads.
	void ExpectMaterial(std::string_view file, std::string_view entry, const std::string& name);
	/// A fault unless the picture loads (SpriteLoads).
	void ExpectSprite(std::string_view file, std::string_view entry, const std::string& name);

private:
	// Ended before the resources are reset, so they look for the tests' own folder again.
	std::optional<Engine::Testing::ScopedEnvironment> m_Environment;
	std::vector<std::string> m_Failures;
};

/// Whether the resources hold a PNG of that name that decodes: Sprite::Load without its cache, which keeps what an
/// earlier folder gave.
[[nodiscard]] bool SpriteLoads(std::string_view name);
/// Every fault the checks find in the folder's content; none when all of it resolves.
[[nodiscard]] std::vector<std::string> AuditContent(const std::filesystem::path& assetsFolder);
/// The folder the tests' resources come from.
[[nodiscard]] std::filesystem::path ProjectAssets();
} // namespace BrenkTests
