/*
 * Builds a small procedural-level world in code and reduces what the creator makes to names and
 * hashes. The constructor writes a Library with two hand-made levels, registers the templates and
 * sets up the game, the level manager and the creator. A test then fills in the creator's
 * catalogue and calls Build, which sets the level numbers, seeds the creator and has it make the
 * level. Templates are factories that run when a level is instantiated, so the bricks a level
 * names must be registered by then. The hashes walk the finished tree, so any change in a name,
 * pose, activity or count they cover shows up.
 */
#pragma once

#include "BrenkWorld.h"

#include "game/brenk/BaseStackingBrick.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/ProceduralLevelCreator.h"
#include "game/brenk/RandomObjectsEnabler.h"
#include "game/brenk/StackingBrick.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BrenkTests {
using Quennel::Programming::ProceduralGeneration::FlipType;
using Quennel::Programming::ProceduralGeneration::LevelBrick;
using Quennel::Programming::ProceduralGeneration::LevelBrickType;
using Quennel::Programming::ProceduralGeneration::LevelBuilder;

/// A passenger count the creator may set: stands for a station in the creator's tests.
class CounterBrick : public Mirrowick::Brenk::BaseStackingBrick {
public:
	[[nodiscard]] int32_t GetCount() const override { return m_Count; }
	void SetCount(const int32_t count) override {
		m_Count = count;
		// Counts the calls, not the changes: setting the same value again adds one too.
		++m_Sets;
	}
	[[nodiscard]] int Sets() const { return m_Sets; }
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	int32_t m_Count = 0;

private:
	int m_Sets = 0;
};

/// The game scene with a level manager and a creator, two hand-made models in the Library, and brick and level
/// templates built in code; hashes what a build made.
class ProceduralWorld : public BrenkWorld {
protected:
	ProceduralWorld() {
		// Written before the game is created, so the library finds it. Two hand-made levels make
		// index 2, shown as level 3, the first procedural one.
		WriteResource("Library", R"({"m_Levels": ["Levels/HandA", "Levels/HandB"]})");
		RegisterFixtureBricks();
		Game = &CreateGame();
		Levels = &Engine::SceneObject::Create("Levels").AddComponent<Mirrowick::Brenk::LevelManager>();
		Creator = &Engine::SceneObject::Create("Creator").AddComponent<Mirrowick::Brenk::ProceduralLevelCreator>();
		Parent = &Engine::SceneObject::Create("LevelParent").transform();
	}

	/// What the level manager does for a procedural level index: the shown number, the seed, the creation.
	Mirrowick::Brenk::LevelInfo_Brenk* Build(const int index, const bool keyRecovered = false) {
		// The saved level counts from 0 and the shown one from 1: index 2 is shown as 3.
		Game->data()->level = index;
		Game->data()->KeyRecovered = keyRecovered;
		Levels->m_Level = index + 1; // as the level manager's build sets it
		// Must follow the shown number, because seed overrides are looked up by it: with an
		// override for 12, index 11 takes the override's seed only if m_Level is already 12.
		Creator->SetSeed(static_cast<uint32_t>(index));
		return Creator->CreateNewLevel(Parent);
	}

	[[nodiscard]] static std::vector<std::string> BrickNames(const Mirrowick::Brenk::LevelInfo_Brenk& level) {
		std::vector<std::string> names;
		// Follows the builder's list, which is the order along the track, and not the order of the
		// scene's children.
		for (const Engine::Handle<LevelBrick>& brick : level.LevelBuilder.Get()->LevelBricks()) {
			names.push_back(brick.Get()->name());
		}
		return names;
	}

	// These four point at objects that the scene owns; the fixture never deletes them.
	Mirrowick::Brenk::GameManager* Game = nullptr;
	Mirrowick::Brenk::LevelManager* Levels = nullptr;
	Mirrowick::Brenk::ProceduralLevelCreator* Creator = nullptr;
	Engine::Transform* Parent = nullptr;

	/// A brick 10 long with parts Part0.. as its transforms to flip and one rail.
	static Engine::SceneObject& MakeBrick(const std::string& name, const LevelBrickType type, const FlipType flip,
	                                      const int parts) {
		Engine::SceneObject& root = Engine::SceneObject::Create(name);
		LevelBrick& brick = root.AddComponent<LevelBrick>();
		brick.SetLevelBrickType(type);
		brick.SetFlipType(flip);
		// The end lies 10 along z, so brick i of a finished level is expected at z = 10 x i.
		brick.SetEndBrickPosition(Engine::Vector3(0, 0, 10));
		std::vector<Engine::Handle<Engine::Transform>> transforms;
		for (int i = 0; i < parts; ++i) {
			Engine::SceneObject& part = Engine::SceneObject::Create("Part" + std::to_string(i));
			part.transform().SetParent(&root.transform(), false);
			// Each part gets its own x, so that parts differ in pose as well as in name.
			part.transform().SetLocalPosition(Engine::Vector3(static_cast<float>(i), 0, 0));
			transforms.emplace_back(&part.transform());
		}
		brick.SetTransformsToFlip(std::move(transforms));
		Engine::SceneObject& rail = Engine::SceneObject::Create("Rail");
		rail.transform().SetParent(&root.transform(), false);
		// One rail per brick, so the number of the builder's paths equals the number of bricks
		// laid.
		brick.SetPaths({Engine::Handle<Tarvo::Bezier::BezierPath>(&rail.AddComponent<Tarvo::Bezier::BezierPath>())});
		return root;
	}

	// The flags decide the counter's part in the creator's sum. With canAdd its count may be
	// raised to reach the target; with canRemove it is left out of the sum; with neither it is a
	// fixed amount that is counted. For example, a fixed 3, a left-out 5 and two stations of 1 sum
	// to 5, so a target of 12 leaves 7 to share.
	static CounterBrick& AddCounter(Engine::SceneObject& brick, const int32_t count, const bool canAdd,
	                                const bool canRemove = false) {
		CounterBrick& counter = brick.AddComponent<CounterBrick>();
		counter.m_Count = count;
		counter.SetCanAddStickman(canAdd);
		counter.SetCanRemoveStickman(canRemove);
		return counter;
	}

	/// A template level: root with its level info, a builder below it and, under the builder, the bricks made by
	/// the templates named, in that order.
	static void RegisterLevel(const std::string& name, const std::vector<std::string>& bricks) {
		// Name and list are captured by value because the factory runs later, when the caller's
		// arguments may be gone.
		Engine::Templates::Register(name, [name, bricks]() -> Engine::SceneObject& {
			// Cuts the two characters of the T_ prefix, so T_Level_Loop makes an object called
			// Level_Loop. A name shorter than two characters would make substr throw.
			Engine::SceneObject& root = Engine::SceneObject::Create(name.substr(2));
			Mirrowick::Brenk::LevelInfo_Brenk& info = root.AddComponent<Mirrowick::Brenk::LevelInfo_Brenk>();
			Engine::SceneObject& builderObject = Engine::SceneObject::Create("Builder");
			builderObject.transform().SetParent(&root.transform(), false);
			LevelBuilder& builder = builderObject.AddComponent<LevelBuilder>();
			for (const std::string& brickName : bricks) {
				Engine::SceneObject* const brick = Engine::Object::Instantiate(brickName, &builderObject.transform());
				// The current size as the index appends the brick, which keeps the list in the
				// order of the names given.
				builder.InsertLevelBrick(Engine::Handle<LevelBrick>(brick->GetComponent<LevelBrick>()),
				                         static_cast<int>(builder.LevelBricks().size()));
			}
			info.LevelBuilder = Engine::Handle<LevelBuilder>(&builder);
			return root;
		});
	}

	/// The fixture's catalogue: two stations, three rocks with decorations, one key brick; a start with a fixed
	/// group of 3 and a left-out group of 5; an end that turns.
	static void RegisterFixtureBricks() {
		Engine::Templates::Register("T_Start", []() -> Engine::SceneObject& {
			Engine::SceneObject& brick = MakeBrick("Start", LevelBrickType::Start, FlipType::None, 0);
			Mirrowick::Brenk::StackingBrick& group = brick.AddComponent<Mirrowick::Brenk::StackingBrick>();
			Mirrowick::Brenk::StackingBrick::FromJson(*Engine::Json::Parse(R"({"m_Count": 3})"), group);
			AddCounter(brick, 5, false, true);
			return brick;
		});
		Engine::Templates::Register("T_End", []() -> Engine::SceneObject& {
			return MakeBrick("End", LevelBrickType::End, FlipType::Rotate, 1);
		});
		// The plain Station and Rock are placeholders in the level templates; the catalogue's
		// variants of the same type take their place.
		Engine::Templates::Register("T_Station", []() -> Engine::SceneObject& {
			return MakeBrick("Station", LevelBrickType::Station, FlipType::None, 0);
		});
		Engine::Templates::Register("T_Rock", []() -> Engine::SceneObject& {
			return MakeBrick("Rock", LevelBrickType::ObstacleSmall, FlipType::None, 0);
		});
		Engine::Templates::Register("T_Station_A", []() -> Engine::SceneObject& {
			// The two stations differ in flip type and in count, 1 against 2, so a result shows
			// which variant was drawn.
			Engine::SceneObject& brick = MakeBrick("Station_A", LevelBrickType::Station, FlipType::Rotate, 1);
			AddCounter(brick, 1, true);
			return brick;
		});
		Engine::Templates::Register("T_Station_B", []() -> Engine::SceneObject& {
			Engine::SceneObject& brick = MakeBrick("Station_B", LevelBrickType::Station, FlipType::NegativeScale, 1);
			AddCounter(brick, 2, true);
			return brick;
		});
		for (const char* rock : {"Rock_A", "Rock_B", "Rock_C"}) {
			// Capturing the pointer is enough here, as it points at a string literal, which lives
			// as long as the program.
			Engine::Templates::Register(std::string("T_") + rock, [rock]() -> Engine::SceneObject& {
				// With Enable the flip leaves one of the three parts active, so the active part
				// shows which one was drawn.
				Engine::SceneObject& brick = MakeBrick(rock, LevelBrickType::ObstacleSmall, FlipType::Enable, 3);
				std::vector<Engine::Handle<Engine::SceneObject>> decorations;
				for (const char* decoration : {"Deco0", "Deco1"}) {
					Engine::SceneObject& object = Engine::SceneObject::Create(decoration);
					object.transform().SetParent(&brick.transform(), false);
					// Decorations start switched off, so an active one must have been picked by
					// the creator.
					object.SetActive(false);
					decorations.emplace_back(&object);
				}
				brick.AddComponent<Mirrowick::Brenk::RandomObjectsEnabler>().SetObjects(std::move(decorations));
				return brick;
			});
		}
		Engine::Templates::Register("T_Key", []() -> Engine::SceneObject& {
			return MakeBrick("Key", LevelBrickType::Key, FlipType::Rotate, 1);
		});
		// No template level holds a key brick: on a key level the creator inserts one, and the
		// level grows from five bricks to six.
		RegisterLevel("T_Level_Loop", {"T_Start", "T_Station", "T_Rock", "T_Station", "T_End"});
		RegisterLevel("T_Level_Hill", {"T_Start", "T_Rock", "T_Station", "T_End"});
	}

	static void UseFixtureCatalogue(Mirrowick::Brenk::ProceduralLevelCreator& creator) {
		using BrickData = Mirrowick::Brenk::ProceduralLevelCreator::BrickData;
		// Start and End have no entry, so these bricks stay as the template made them.
		creator.SetBricksData({BrickData{LevelBrickType::Station, {"T_Station_A", "T_Station_B"}},
		                       BrickData{LevelBrickType::ObstacleSmall, {"T_Rock_A", "T_Rock_B", "T_Rock_C"}},
		                       BrickData{LevelBrickType::Key, {"T_Key"}}});
		creator.SetLevels({"T_Level_Loop", "T_Level_Hill"});
	}

	/// FNV-1a over the brick's own tree: names, activity, local poses of everything below it, and counts.
	static uint64_t HashBrick(const LevelBrick& brick) {
		uint64_t hash = 14695981039346656037ull;
		// The brick's own pose is left out, so the same brick hashes alike wherever it stands;
		// HashLevel mixes the pose in itself.
		HashTree(brick.transform(), hash, false);
		return hash;
	}

	/// Every brick of the level in list order, with its own place, plus the chain's length.
	static uint64_t HashLevel(const Mirrowick::Brenk::LevelInfo_Brenk& level) {
		uint64_t hash = 14695981039346656037ull;
		Mix(hash, level.sceneObject().name());
		LevelBuilder* const builder = level.LevelBuilder.Get();
		for (const Engine::Handle<LevelBrick>& brick : builder->LevelBricks()) {
			Mix(hash, HashBrick(*brick.Get()));
			MixPose(hash, brick.Get()->transform());
		}
		// The cast picks the integer overload of Mix explicitly, also where size_t is another type
		// than uint64_t.
		Mix(hash, static_cast<uint64_t>(builder->Paths().size()));
		return hash;
	}

private:
	static void Mix(uint64_t& hash, const uint64_t value) {
		for (int byte = 0; byte < 8; ++byte) {
			// Takes the bytes from the lowest up by shifting, so the hash does not depend on the
			// byte order of the machine.
			hash = (hash ^ ((value >> (8 * byte)) & 0xFFu)) * 1099511628211ull;
		}
	}
	static void Mix(uint64_t& hash, const std::string& text) {
		for (const char c : text) {
			// Without the cast a negative char would be sign-extended and flip the upper bits of
			// the hash as well.
			hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
		}
		// The length closes the text, so "ab" then "c" hashes differently from "a" then "bc".
		Mix(hash, static_cast<uint64_t>(text.size()));
	}
	static void Mix(uint64_t& hash, const float value) {
		// Mixes the exact bits, with no tolerance: the smallest difference counts, and 0.0 and
		// -0.0 hash differently.
		Mix(hash, static_cast<uint64_t>(std::bit_cast<uint32_t>(value)));
	}
	static void MixPose(uint64_t& hash, const Engine::Transform& transform) {
		// Position and rotation go in whole, but of the scale only x.
		for (const float value : {transform.localPosition().x, transform.localPosition().y, transform.localPosition().z,
		                          transform.localRotation().x, transform.localRotation().y, transform.localRotation().z,
		                          transform.localRotation().w, transform.localScale().x}) {
			Mix(hash, value);
		}
	}
	static void HashTree(const Engine::Transform& node, uint64_t& hash, const bool withPose) {
		Mix(hash, node.sceneObject().name());
		Mix(hash, static_cast<uint64_t>(node.sceneObject().activeSelf()));
		if (withPose) {
			MixPose(hash, node);
		}
		for (const Mirrowick::Brenk::BaseStackingBrick* stacking :
		     node.sceneObject().GetComponents<Mirrowick::Brenk::BaseStackingBrick>()) {
			// Going through uint32_t keeps a negative count at 32 bits: -1 is mixed as 0xFFFFFFFF,
			// with the upper half zero.
			Mix(hash, static_cast<uint64_t>(static_cast<uint32_t>(stacking->GetCount())));
		}
		for (int i = 0; i < node.childCount(); ++i) {
			// Below the root each node's pose counts. Children are visited by index, so swapping
			// two different siblings changes the hash, and inactive ones are visited too.
			HashTree(*node.GetChild(i), hash, true);
		}
	}
};
} // namespace BrenkTests
