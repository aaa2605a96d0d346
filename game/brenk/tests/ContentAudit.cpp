/*
 * Checks the game's content folder and collects what is wrong as lines of text instead of stopping
 * at the first problem. A ContentAudit points the resource loader at the given folder for as long
 * as it lives; its passes load catalogues, skins, sounds and texts from there, check the names in
 * them against registered templates and loadable assets, and report through Fail. Catalogues must
 * be part of a full run, since the skin and run-out passes skip quietly over a library or
 * container model that it reports. AuditContent wraps such a run and returns the failures; an
 * empty list means that no check failed.
 */
#include "ContentAudit.h"

#include "ContentWorld.h"

#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/ChestRoomController.h"
#include "game/brenk/ContentTypes.h"
#include "game/brenk/Library.h"
#include "game/brenk/LockBehavior.h"
#include "game/brenk/MaterialAsset.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPartController.h"
#include "game/brenk/MultiplierPlatform.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "game_template/daily_reward/DailyBoxDisplayer.h"
#include "game_template/daily_reward/DailyRewardAdButton.h"
#include "game_template/track_bricks/LevelBrickTypeNames.h"
#include "game_template/ui_components/LevelText.h"

#include "foundations/csv/CSVParser.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>

namespace BrenkTests {
namespace {
using Engine::Json;
using Quennel::Programming::ProceduralGeneration::LevelBrickType;

// The forms with .json are for failure messages; the loader is given names without an extension,
// as in GAME_TYPE.
constexpr const char* LIBRARY_FILE = "Library.json";
constexpr const char* GAME_TYPE = "GameType";
constexpr const char* SCENE_VALUES_FILE = "SceneValues.json";
constexpr const char* AUDIO_EVENTS = "Sounds/AudioEvents";
constexpr const char* TEXTS = "Localization";
constexpr const char* LANGUAGES[] = {"ENG", "FRA", "ITA", "SPA", "GER", "CHI"};

// The text ids the code shows, with who shows them.
struct CodeText {
	std::string_view Id;
	const char* ShownBy;
};
const CodeText CODE_TEXTS[] = {
    {Mirrowick::Brenk::BonusMultiplier::LOCALIZATION_MULTIPLIER_ID, "BonusMultiplier"},
    {Mirrowick::Brenk::ChestRoomController::LOCALIZATION_MULTIPLIER_ID, "ChestRoomController"},
    {Quennel::GameTemplate::UIWidget::LevelText::LOCALIZATION_Level_ID, "LevelText"},
    {Quennel::DailyRewardSystem::DailyBoxDisplayer::LOCALIZATION_DAY_PATH, "DailyBoxDisplayer"},
    {Quennel::DailyRewardSystem::DailyRewardAdButton::LOCALIZATION_AD_MULTIPLIER_PATH, "DailyRewardAdButton"},
};

// The sprites the code draws inline in its texts (<sprite name="X">, straight or typographic quotes).
struct CodeSprite {
	std::string_view Tag;
	const char* ShownBy;
};
const CodeSprite CODE_SPRITES[] = {{Mirrowick::Brenk::Library::SHOP_COINS_PREFIX, "Library::SHOP_COINS_PREFIX"}};

// X of the tag's name="X".
std::string InlineSpriteName(const std::string_view tag) {
	// For a tag with name="Coin" the search lands on name=, the opening quote is stripped, and the
	// cut at the closing quote leaves Coin.
	constexpr std::string_view NAME = "name=";
	const std::size_t start = tag.find(NAME);
	if (start == std::string_view::npos) {
		return {};
	}
	std::string_view rest = tag.substr(start + NAME.size());
	for (const std::string_view quote : {"\"", "\xE2\x80\x9C"}) {
		if (rest.starts_with(quote)) {
			rest.remove_prefix(quote.size());
		}
	}
	// find_first_of matches single bytes, so \xE2 is here as the first byte of a typographic
	// closing quote in UTF-8. A name therefore ends before any character whose encoding starts
	// with that byte; with none of the three found, the rest of the tag is taken.
	return std::string(rest.substr(0, rest.find_first_of("\"\xE2>")));
}

std::string Quoted(const std::string_view text) {
	return "\"" + std::string(text) + "\"";
}

// Every text, list and record inside value holds something.
void ExpectFilled(ContentAudit& audit, const std::string& file, const std::string& entry, const Json& value) {
	// Walks the value recursively and builds the path it reports as it goes, such as
	// m_BricksData[0].m_Bricks[2]. Numbers, booleans and nulls match no branch and pass, so a zero
	// is not a gap.
	if (value.IsString() && value.AsString().empty()) {
		audit.Fail(file, entry, "empty text");
	} else if (value.IsArray()) {
		if (value.Size() == 0) {
			audit.Fail(file, entry, "empty list");
		}
		for (std::size_t i = 0; i < value.Size(); ++i) {
			ExpectFilled(audit, file, entry + "[" + std::to_string(i) + "]", value[i]);
		}
	} else if (value.IsObject()) {
		if (value.Items().empty()) {
			audit.Fail(file, entry, "empty record");
		}
		for (const auto& [key, member] : value.Items()) {
			// The root is passed with an empty entry, so its members are named by their key alone,
			// without a leading dot.
			ExpectFilled(audit, file, entry.empty() ? key : entry + "." + key, member);
		}
	}
}

std::optional<Json> LoadCatalogue(ContentAudit& audit, const std::string& name) {
	std::optional<Json> catalogue = Engine::Resources::LoadJson(name);
	if (!catalogue.has_value() || !catalogue->IsObject()) {
		audit.Fail(name + ".json", "<root>", "does not load");
		return std::nullopt;
	}
	// Gaps are reported but do not hold the catalogue back: the caller gets nothing only when the
	// file does not load or its root is not a record.
	ExpectFilled(audit, name + ".json", "", *catalogue);
	return catalogue;
}

// The procedural creator's values: every variant a registered brick of its entry's type, every template level a
// level file that loads.
void ExpectCreatorCatalogue(ContentAudit& audit) {
	const std::optional<Json> values = Engine::Resources::LoadJson(SCENE_VALUES);
	const Json* const creator = values.has_value() ? values->Find("ProceduralLevelCreator") : nullptr;
	if (creator == nullptr) {
		audit.Fail(SCENE_VALUES_FILE, "ProceduralLevelCreator", "missing: no level follows the hand-made ones");
		return;
	}
	ExpectFilled(audit, SCENE_VALUES_FILE, "ProceduralLevelCreator", *creator);
	const Json* const catalogue = creator->Find("m_BricksData");
	for (std::size_t i = 0; catalogue != nullptr && i < catalogue->Size(); ++i) {
		const Json* const typeName = (*catalogue)[i].Find("m_Type");
		// An entry without a type counts as None, so a registered brick of a real type under it is
		// reported as a mismatch.
		const LevelBrickType type = typeName != nullptr
		                                ? Quennel::Programming::ProceduralGeneration::ParseLevelBrickType(*typeName)
		                                : LevelBrickType::None;
		const std::vector<std::string> models = Names((*catalogue)[i], "m_Bricks");
		for (std::size_t j = 0; j < models.size(); ++j) {
			const std::string entry = "m_BricksData[" + std::to_string(i) + "].m_Bricks[" + std::to_string(j) + "]";
			// Registration is tested first so that a model gives at most one failure in this loop:
			// an unknown name goes to ExpectTemplate for its standard message, and the type is
			// asked of registered bricks alone.
			if (!Engine::Templates::Contains(models[j])) {
				audit.ExpectTemplate(SCENE_VALUES_FILE, entry, models[j]);
			} else if (BrickTypeOf(models[j]) != type) {
				audit.Fail(SCENE_VALUES_FILE, entry, Quoted(models[j]) + " is no brick of the entry's type");
			}
		}
	}
	const std::vector<std::string> levels = Names(*creator, "m_Levels");
	for (std::size_t i = 0; i < levels.size(); ++i) {
		if (!Engine::Resources::LoadJson(levels[i]).has_value()) {
			audit.Fail(SCENE_VALUES_FILE, "m_Levels[" + std::to_string(i) + "]", Quoted(levels[i]) + " does not load");
		}
	}
}

template <typename Skin>
const Skin* LoadSkin(ContentAudit& audit, const std::string& list, const std::size_t index, const std::string& name) {
	const Skin* const skin = Engine::Resources::Load<Skin>(name);
	// The null is reported here with its place in the list, for instance PassengerSkins[2], and
	// also handed back, so a caller has to skip that skin.
	if (skin == nullptr) {
		audit.Fail(LIBRARY_FILE, list + "[" + std::to_string(index) + "]", "skin " + Quoted(name) + " does not load");
	}
	return skin;
}

void ExpectSixSkins(ContentAudit& audit, const std::string& list, const std::vector<std::string>& skins) {
	if (skins.size() != static_cast<std::size_t>(SKINS_PER_KIND)) {
		audit.Fail(LIBRARY_FILE, list, std::to_string(skins.size()) + " skins, not " + std::to_string(SKINS_PER_KIND));
	}
}
} // namespace

bool SpriteLoads(const std::string_view name) {
	const std::optional<std::vector<std::uint8_t>> bytes = Engine::Resources::LoadBytes(name, ".png");
	Engine::Texture2D picture(1, 1, Engine::TextureFormat::RGBA32, false);
	// Both halves count: a file that is found but cannot be decoded as a picture does not load.
	// The order matters too, since bytes may be dereferenced only when it holds something.
	return bytes.has_value() && picture.LoadImage(*bytes);
}

std::filesystem::path ProjectAssets() {
	const char* const folder = std::getenv("BRENK_ASSETS_DIR");
	return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path("assets");
}

ContentAudit::ContentAudit(const std::filesystem::path& assetsFolder) {
	m_Environment.emplace();
	// The variable is set before the reset and the registrations, so that what they read and
	// register comes from this folder and not from one set earlier.
	m_Environment->Set("BRENK_ASSETS_DIR", assetsFolder.string());
	Engine::Resources::ResetForTests();
	Mirrowick::Brenk::RegisterAuthoredTypes();
	// Again, so the template and brick lists are the folder's whatever an earlier registration read.
	Mirrowick::Brenk::RegisterContentTypes();
}

ContentAudit::~ContentAudit() {
	// The override ends before the reset, so that loading starts afresh with the audited folder no
	// longer set by this object.
	m_Environment.reset();
	Engine::Resources::ResetForTests();
}

void ContentAudit::Fail(const std::string_view file, const std::string_view entry, const std::string_view what) {
	// Gives lines such as Library.json: PathMesh: template "Rail" is not registered. The views are
	// copied into a string of their own, so callers may pass temporaries.
	m_Failures.push_back(std::string(file) + ": " + std::string(entry) + ": " + std::string(what));
}

void ContentAudit::ExpectTemplate(const std::string_view file, const std::string_view entry, const std::string& name) {
	if (!Engine::Templates::Contains(name)) {
		Fail(file, entry, "template " + Quoted(name) + " is not registered");
	}
}

void ContentAudit::ExpectMaterial(const std::string_view file, const std::string_view entry, const std::string& name) {
	if (Mirrowick::Brenk::MaterialAsset::Load(name) == nullptr) {
		Fail(file, entry, "material " + Quoted(name) + " does not load");
	}
}

void ContentAudit::ExpectSprite(const std::string_view file, const std::string_view entry, const std::string& name) {
	if (!SpriteLoads(name)) {
		Fail(file, entry, "sprite " + Quoted(name) + " does not load");
	}
}

void ContentAudit::Catalogues() {
	static_cast<void>(LoadCatalogue(*this, GAME_TYPE));
	const std::optional<Json> library = LoadCatalogue(*this, LIBRARY);
	// Without a library the pass ends here, which leaves out the creator check at its end as well.
	if (!library.has_value()) {
		return;
	}
	for (const char* field : {"PathMesh", "RailsLinker", "EndLevelPatternRepeat", "StickmanBehaviour"}) {
		ExpectTemplate(LIBRARY_FILE, field, library->GetString(field));
	}
	for (const char* field : {"GeneralMaterial", "DarkMaterial"}) {
		ExpectMaterial(LIBRARY_FILE, field, library->GetString(field));
	}
	const struct RunOutList {
		const char* Field;
		LevelBrickType Type;
	} lists[] = {{"m_LoopingList", LevelBrickType::Looping},
	             {"m_MultiplierContainerList", LevelBrickType::MultiplierContainer}};
	// Being registered is not enough: a brick of another type in one of these lists is a failure
	// just as an unknown name is.
	for (const RunOutList& list : lists) {
		const std::vector<std::string> models = Names(*library, list.Field);
		for (std::size_t i = 0; i < models.size(); ++i) {
			const std::string entry = std::string(list.Field) + "[" + std::to_string(i) + "]";
			if (!Engine::Templates::Contains(models[i])) {
				ExpectTemplate(LIBRARY_FILE, entry, models[i]);
			} else if (BrickTypeOf(models[i]) != list.Type) {
				Fail(LIBRARY_FILE, entry, Quoted(models[i]) + " is no brick of the list's type");
			}
		}
	}
	ExpectCreatorCatalogue(*this);
}

void ContentAudit::Skins() {
	// Loaded directly and not through LoadCatalogue, which would report the same gaps a second
	// time after Catalogues.
	const std::optional<Json> library = Engine::Resources::LoadJson(LIBRARY);
	if (!library.has_value()) {
		return;
	}
	const std::vector<std::string> passengers = Names(*library, "PassengerSkins");
	ExpectSixSkins(*this, "PassengerSkins", passengers);
	for (std::size_t i = 0; i < passengers.size(); ++i) {
		const auto* const skin =
		    LoadSkin<Mirrowick::Brenk::PassengerSkinDataAsset>(*this, "PassengerSkins", i, passengers[i]);
		if (skin == nullptr) {
			continue;
		}
		const std::string file = passengers[i] + ".json";
		ExpectSprite(file, "m_ShopSprite", skin->ShopSprite());
		if (skin->CharacterMaterial() == nullptr) {
			Fail(file, "m_CharacterMaterial", "no material");
		}
		// Taking these addresses relies on accessors that return references; one that returned its
		// string by value would not compile here.
		const std::pair<const char*, const std::string*> parts[] = {
		    {"m_Helmet", &skin->Helmet()},         {"m_GlovesRight", &skin->GlovesRight()},
		    {"m_GlovesLeft", &skin->GlovesLeft()}, {"m_ShoesRight", &skin->ShoesRight()},
		    {"m_ShoesLeft", &skin->ShoesLeft()},   {"m_Bag", &skin->Bag()}};
		for (const auto& [field, part] : parts) {
			// An empty part means the skin does not have that piece, which is allowed; only a
			// named part has to be a registered template.
			if (!part->empty()) {
				ExpectTemplate(file, field, *part);
			}
		}
	}
	const std::vector<std::string> wagons = Names(*library, "WagonSkins");
	ExpectSixSkins(*this, "WagonSkins", wagons);
	for (std::size_t i = 0; i < wagons.size(); ++i) {
		const auto* const skin = LoadSkin<Mirrowick::Brenk::WagonSkinDataAsset>(*this, "WagonSkins", i, wagons[i]);
		if (skin == nullptr) {
			continue;
		}
		const std::string file = wagons[i] + ".json";
		ExpectSprite(file, "m_ShopSprite", skin->ShopSprite());
		if (skin->WagonMesh() == nullptr) {
			Fail(file, "m_WagonMesh", "no mesh");
		}
		if (skin->WagonMaterials().empty()) {
			Fail(file, "m_WagonMaterials", "no material");
		}
		// Unlike the mesh and the materials, this model is optional, so having no name here is no
		// failure.
		if (!skin->Skin().empty()) {
			ExpectTemplate(file, "m_Skin", skin->Skin());
		}
	}
}

void ContentAudit::RunOut() {
	const std::optional<Json> library = Engine::Resources::LoadJson(LIBRARY);
	if (!library.has_value()) {
		return;
	}
	for (const std::string& model : Names(*library, "m_MultiplierContainerList")) {
		Engine::SceneObject* const container =
		    Engine::Templates::Contains(model) ? Engine::Object::Instantiate(model) : nullptr;
		if (container == nullptr) {
			continue; // reported with the catalogues
		}
		const std::string file = "template " + model;
		const std::vector<Mirrowick::Brenk::MultiplierPlatform*> platforms =
		    container->GetComponentsInChildren<Mirrowick::Brenk::MultiplierPlatform>(true);
		if (platforms.empty()) {
			Fail(file, "<root>", "no platform");
		}
		// Collected once per container, then matched from the platform's side: a platform passes
		// when at least one padlock in the same container points to it, and several may.
		const std::vector<Mirrowick::Brenk::LockBehavior*> locks =
		    container->GetComponentsInChildren<Mirrowick::Brenk::LockBehavior>(true);
		for (const Mirrowick::Brenk::MultiplierPlatform* platform : platforms) {
			const std::string entry = platform->sceneObject().name();
			if (platform->MultiplierControllers().empty()) {
				Fail(file, entry, "a platform without pad pairs");
			}
			for (const auto& pair : platform->MultiplierControllers()) {
				// A pad pair is a handle that may lead nowhere, so null is ruled out before its
				// two pads are read.
				const Mirrowick::Brenk::MultiplierPartController* const pads = pair.Get();
				if (pads == nullptr) {
					Fail(file, entry, "a missing pad pair");
				} else if (pads->m_MultiplierPartRight.Get() == nullptr ||
				           pads->m_MultiplierPartLeft.Get() == nullptr) {
					Fail(file, entry, pads->sceneObject().name() + " lacks a pad");
				}
			}
			if (std::none_of(locks.begin(), locks.end(), [platform](const Mirrowick::Brenk::LockBehavior* lock) {
				    return lock->m_Platform.Get() == platform;
			    })) {
				Fail(file, entry, "no padlock closes the platform");
			}
		}
		// The container is a live copy made for this check, so it is removed before the next
		// model; platforms and locks point into it and must not be used after this.
		Engine::Object::DestroyImmediate(container);
	}
}

void ContentAudit::Sounds() {
	const std::string file = std::string(AUDIO_EVENTS) + ".json";
	const std::optional<Json> table = Engine::Resources::LoadJson(AUDIO_EVENTS);
	const Json* const events = table.has_value() ? table->Find("m_Events") : nullptr;
	const Json* const keys = events != nullptr ? events->Find("keys") : nullptr;
	const Json* const values = events != nullptr ? events->Find("values") : nullptr;
	// The table is two parallel lists in which keys[i] names the event and values[i] holds its
	// clips, so unequal lengths would pair them wrongly or run past the end. The null tests come
	// first because the sizes are read through the same pointers.
	if (keys == nullptr || values == nullptr || keys->Size() != values->Size() || keys->Size() == 0) {
		Fail(file, "m_Events", "no table of events and their sounds");
		return;
	}
	for (std::size_t i = 0; i < keys->Size(); ++i) {
		const std::string event = (*keys)[i].AsString();
		const Json* const clips = (*values)[i].Find("Clips");
		if (clips == nullptr || clips->Size() == 0) {
			Fail(file, event, "no clip");
			continue;
		}
		for (const Json& clip : clips->Elements()) {
			if (Engine::AudioClip::Load(clip.AsString()) == nullptr) {
				Fail(file, event, "clip " + Quoted(clip.AsString()) + " does not load");
			}
		}
	}
}

void ContentAudit::Texts() {
	const std::string file = std::string(TEXTS) + ".csv";
	const std::optional<std::string> text = Engine::Resources::LoadText(TEXTS);
	if (!text.has_value()) {
		Fail(file, "<root>", "does not load");
		return;
	}
	// Optional so that the table can be built inside the try block and still be used after it.
	std::optional<Tarvo::CSV::CSVFileWithLineAndColumnHeaders> table;
	try {
		table.emplace(Tarvo::CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*text));
	} catch (const std::exception& error) {
		Fail(file, "<root>", error.what());
		return;
	}
	const std::vector<std::string> columns = table->GetColumnHeaders();
	const std::vector<std::string> ids = table->GetLineHeaders();
	for (const char* language : LANGUAGES) {
		// A missing column gives one failure and is skipped; otherwise it would be looked up again
		// for each id.
		if (std::find(columns.begin(), columns.end(), language) == columns.end()) {
			Fail(file, "ID", std::string("no ") + language + " column");
			continue;
		}
		for (const std::string& id : ids) {
			if ((*table)(id, language).ToString().empty()) {
				Fail(file, id, std::string("no ") + language + " text");
			}
		}
	}
	for (const CodeText& shown : CODE_TEXTS) {
		if (std::find(ids.begin(), ids.end(), shown.Id) == ids.end()) {
			Fail(file, shown.Id, std::string("no such id, shown by ") + shown.ShownBy);
		}
	}
	for (const CodeSprite& shown : CODE_SPRITES) {
		const std::string name = InlineSpriteName(shown.Tag);
		if (!SpriteLoads(name)) {
			Fail(name + ".png", "<root>", std::string("does not load; drawn inline in the texts of ") + shown.ShownBy);
		}
	}
}

void ContentAudit::All() {
	Catalogues();
	Skins();
	RunOut();
	Trees();
	Sounds();
	Texts();
}

std::vector<std::string> AuditContent(const std::filesystem::path& assetsFolder) {
	// The failures leave as a vector of their own, so they outlast the audit, whose destructor
	// ends the folder override when the function returns.
	ContentAudit audit(assetsFolder);
	audit.All();
	return audit.Failures();
}
} // namespace BrenkTests
