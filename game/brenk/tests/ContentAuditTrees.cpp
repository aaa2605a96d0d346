/*
 * Checks that whatever the content trees name can be found. It gathers the trees from the
 * library's levels, the content templates, the brick models and the screens, then scans all of
 * them for the sprites cameras draw into and counts the sound events. Only then is each tree built
 * and walked, so that a path can be looked up on the real objects while names are read from the
 * JSON beside them. The name of a field decides how its value is judged, through the sets below; a
 * text field in none of them counts as an object path.
 */
#include "ContentAudit.h"

#include "ContentTree.h"
#include "ContentWorld.h"

#include "game/brenk/ContentTypes.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/TrackBrickTypes.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace BrenkTests {
namespace {
using ContentTree::Node;
using Engine::Json;

// Fields naming a registered template, a material resource or a sprite, fields naming a sound event by number, and
// fields holding plain texts; every other text of a component entry is a path of names below the entry's object ("" for
// the object itself).
const std::set<std::string, std::less<>> TEMPLATE_FIELDS{"m_FXTemplate",     "m_TakeFX",        "m_CollectEffect",
                                                         "m_ObjectTemplate", "m_WagonTemplate", "m_MultiplierTemplate"};
const std::set<std::string, std::less<>> MATERIAL_FIELDS{"materials", "m_MeteorEffectMaterial"};
const std::set<std::string, std::less<>> SPRITE_FIELDS{"sprite"};
const std::set<std::string, std::less<>> SOUND_FIELDS{"m_AudioEvents", "m_SoundToPlay"};
// A new component field holding free text has to be added here, or its text is looked up as an
// object path. Two of these are handled elsewhere: "primitive" at the end of CheckComponent,
// "targetSprite" in FindKnown.
const std::set<std::string, std::less<>> PLAIN_FIELDS{"type", "primitive",       "m_EjectedLayerName", "parameters",
                                                      "text", "m_PlacementName", "targetSprite",       "m_MeshName"};
// A switcher's branches, named on the brick it stands on rather than on its own object.
const std::set<std::string, std::less<>> BRICK_PATH_FIELDS{"m_SecondPaths", "m_ThirdPaths"};
// Fields holding nodes of their own (a brick's paths): their components' types are checked.
const std::set<std::string, std::less<>> NODE_FIELDS{"m_Paths"};
const std::set<std::string, std::less<>> PRIMITIVES{"Box", "Sphere", "Cylinder", "Capsule", "Plane"};

struct TreeFile {
	std::string Name;
	Json Tree;
};

// What the trees may name besides resources: sprites their cameras draw into, and the number of sound events.
struct Known {
	std::set<std::string, std::less<>> DrawnSprites;
	// Event numbers run from 1 to this count. The constant holds only when AudioEvents.json gives
	// no keys to count.
	int SoundEvents = LAST_AUDIO_EVENT;
};

// Gives the names in a list, or the values of an object, each behind the prefix: with "Bricks/",
// an entry "Straight" becomes "Bricks/Straight". A resource or key that is not there gives no
// names and no fault.
std::vector<std::string> Listed(const std::string& resource, const char* key, const std::string& prefix = "") {
	std::vector<std::string> names;
	const std::optional<Json> list = Engine::Resources::LoadJson(resource);
	const Json* const entries = list.has_value() ? list->Find(key) : nullptr;
	if (entries == nullptr) {
		return names;
	}
	if (entries->IsArray()) {
		for (const Json& name : entries->Elements()) {
			names.push_back(prefix + name.AsString());
		}
	} else if (entries->IsObject()) {
		for (const auto& [name, value] : entries->Items()) {
			static_cast<void>(name);
			names.push_back(prefix + value.AsString());
		}
	}
	return names;
}

// A named tree that does not load, or is not an object, becomes a fault here and is left out, so
// the later passes can count on object trees.
std::vector<TreeFile> LoadTrees(ContentAudit& audit) {
	std::vector<std::string> names = Listed(LIBRARY, "m_Levels");
	for (const std::string& name : Listed(std::string(Mirrowick::Brenk::CONTENT_TEMPLATES_RESOURCE), "templates")) {
		names.push_back(name);
	}
	for (const std::string& name :
	     Listed(std::string(Quennel::Programming::ProceduralGeneration::TrackBrickTypes::BRICK_MODELS_RESOURCE),
	            "models", "Bricks/")) {
		names.push_back(name);
	}
	// Screens are taken from their folder, not from a list, so a new screen file is checked
	// without being registered.
	for (const Engine::TextResource& screen : Engine::Resources::LoadAllText("Screens")) {
		names.push_back(screen.Name);
	}
	std::vector<TreeFile> trees;
	for (const std::string& name : names) {
		std::optional<Json> tree = Engine::Resources::LoadJson(name);
		if (!tree.has_value() || !tree->IsObject()) {
			audit.Fail(name + ".json", "<root>", "does not load");
			continue;
		}
		trees.push_back({name + ".json", std::move(*tree)});
	}
	return trees;
}

// Has to see every tree before the first check, since a sprite drawn by a camera in one tree may
// be shown by an image in another.
Known FindKnown(const std::vector<TreeFile>& trees) {
	Known known;
	for (const TreeFile& file : trees) {
		ContentTree::Walk(file.Name, file.Tree, nullptr, [&known](const Node& node) {
			for (const Json& entry : ContentTree::Components(node.Json)) {
				if (const Json* const target = entry.Find("targetSprite")) {
					known.DrawnSprites.insert(target->GetString("name"));
				}
			}
		});
	}
	const std::optional<Json> events = Engine::Resources::LoadJson("Sounds/AudioEvents");
	const Json* const keys =
	    events.has_value() && events->Find("m_Events") != nullptr ? events->Find("m_Events")->Find("keys") : nullptr;
	if (keys != nullptr) {
		known.SoundEvents = static_cast<int>(keys->Size());
	}
	return known;
}

// One text of a component's field.
void CheckText(ContentAudit& audit, const Node& node, const std::string& at, const std::string& field,
               const std::string& text, const Known& known) {
	const std::string& file = node.File;
	// A fault reads as object, then component type and field, for example "Sign: Image.sprite".
	const std::string entry = ContentTree::Entry(node) + ": " + at;
	if (TEMPLATE_FIELDS.contains(field)) {
		audit.ExpectTemplate(file, entry, text);
	} else if (MATERIAL_FIELDS.contains(field)) {
		audit.ExpectMaterial(file, entry, text);
	} else if (SPRITE_FIELDS.contains(field)) {
		// An image may have no sprite, and one that a camera draws into is accepted by name
		// without looking for a picture.
		if (!text.empty() && !known.DrawnSprites.contains(text)) {
			audit.ExpectSprite(file, entry, text);
		}
	} else if (BRICK_PATH_FIELDS.contains(field)) {
		// Climbs from the built object to the LevelBrick above it and searches from there. Without
		// a built node or such a brick, the path counts as missing.
		const auto* const brick =
		    node.Built != nullptr ? node.Built->sceneObject()
		                                .GetComponentInParent<Quennel::Programming::ProceduralGeneration::LevelBrick>()
		                          : nullptr;
		if (brick == nullptr || brick->transform().Find(text) == nullptr) {
			audit.Fail(file, entry, "no object at \"" + text + "\" on its brick");
		}
	} else if (node.Built == nullptr || (!text.empty() && node.Built->Find(text) == nullptr)) {
		// Without a built node even an empty path is a fault, as there is no object for it to
		// mean.
		audit.Fail(file, entry, "no object at \"" + text + "\"");
	}
}

bool IsRegistered(ContentAudit& audit, const std::string& file, const std::string& entry, const Json& component) {
	const std::string type = component.GetString("type");
	if (!Engine::AuthoredObjects::IsRegistered(type)) {
		audit.Fail(file, entry, "unknown component type \"" + type + "\"");
		return false;
	}
	return true;
}

// Reports by position in the list, such as "Fork.m_Paths[1]" for the second node, and looks at
// component types only, not at their fields.
void CheckNodes(ContentAudit& audit, const std::string& file, const std::string& at, const Json& nodes) {
	for (std::size_t i = 0; i < nodes.Size(); ++i) {
		for (const Json& component : ContentTree::Components(nodes[i])) {
			static_cast<void>(IsRegistered(audit, file, at + "[" + std::to_string(i) + "]", component));
		}
	}
}

void CheckComponent(ContentAudit& audit, const Node& node, const Json& component, const Known& known) {
	const std::string type = component.GetString("type");
	const std::string entry = ContentTree::Entry(node);
	if (!IsRegistered(audit, node.File, entry, component)) {
		// An unknown type gives this one fault and its fields are skipped.
		return;
	}
	for (const auto& [field, value] : component.Items()) {
		const std::string at = type + "." + field;
		if (PLAIN_FIELDS.contains(field)) {
			continue;
		}
		if (NODE_FIELDS.contains(field)) {
			CheckNodes(audit, node.File, entry + ": " + at, value);
			continue;
		}
		if (SOUND_FIELDS.contains(field)) {
			// With 12 events, 1 to 12 pass while 0 and 13 are faults.
			if (value.AsInt() < 1 || value.AsInt() > known.SoundEvents) {
				audit.Fail(node.File, entry + ": " + at, "no sound event " + std::to_string(value.AsInt()));
			}
			continue;
		}
		// Every text found in the value is judged by the outer field's name, so all entries of a
		// list follow the same rule.
		ContentTree::Texts(value, [&](const std::string& text) { CheckText(audit, node, at, field, text, known); });
	}
	// A mesh filter without a primitive gets its mesh from code (a skin's).
	if (component.Contains("primitive") && !PRIMITIVES.contains(component.GetString("primitive"))) {
		audit.Fail(node.File, entry + ": " + type + ".primitive",
		           "no primitive \"" + component.GetString("primitive") + "\"");
	}
}
} // namespace

void ContentAudit::Trees() {
	const std::vector<TreeFile> trees = LoadTrees(*this);
	const Known known = FindKnown(trees);
	for (const TreeFile& file : trees) {
		// When nothing could be built the walk still runs with a null transform: templates and
		// component types are checked as usual, and each object path becomes a fault.
		Engine::SceneObject* const built = Engine::AuthoredObjects::Build(file.Tree);
		ContentTree::Walk(file.Name, file.Tree, built != nullptr ? &built->transform() : nullptr,
		                  [this, &known](const Node& node) {
			                  if (const std::string name = node.Json.GetString("template"); !name.empty()) {
				                  ExpectTemplate(node.File, ContentTree::Entry(node), name);
			                  }
			                  for (const Json& component : ContentTree::Components(node.Json)) {
				                  CheckComponent(*this, node, component, known);
			                  }
		                  });
		if (built != nullptr) {
			// Destroyed before the next tree is built, so objects of two trees never stand side by
			// side.
			Engine::Object::DestroyImmediate(built);
		}
	}
}
} // namespace BrenkTests
