#pragma once

#include "game/brenk/ObstacleEjection.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/SkinType.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "foundations/core/SingletonComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// The train game's tuning and content, authored in the data asset "Library" and read when the component wakes.
/// Main thread only.
class Library : public Tarvo::Core::Singletons::SingletonComponent<Library> {
public:
	/// The inline coin sprite of the rich-text labels, put in front of prices and rewards.
	static constexpr std::string_view SHOP_COINS_PREFIX = "<sprite name=\xE2\x80\x9C"
	                                                      "Coins\xE2\x80\x9D> ";
	static constexpr std::string_view RESOURCE_NAME = "Library";

	/// Reads the authored fields; a missing field keeps its value, a skin resource that does not load is left out
	/// with a warning.
	static void FromJson(const Engine::Json& json, Library& library);

	/// (forward x FowardForce + up x UpForce + right x RightForce) x forceMultiplier, in trans's world axes.
	[[nodiscard]] static Engine::Vector3
	ComputeAddForce(const Engine::Transform& trans, const ObstacleEjection& obstacleEjection, float forceMultiplier);
	/// 0 for anything but a passenger skin, and for an index without a price.
	[[nodiscard]] int32_t GetSkinPrice(SkinType skinType, int32_t index) const;
	/// The record's selected ids; 0 when no record was loaded.
	[[nodiscard]] int32_t GetLoadedPassengerSkinID() const;
	[[nodiscard]] int32_t GetLoadedWagonSkinID() const;
	/// The skin of id; an id outside the skins gives skin 0 with a warning, and nullptr when there is no skin.
	[[nodiscard]] const PassengerSkinDataAsset* GetPassengerSkin(int32_t id) const;
	[[nodiscard]] const WagonSkinDataAsset* GetWagonSkin(int32_t id) const;
	[[nodiscard]] const PassengerSkinDataAsset* GetLoadedPassengerSkin() const;
	[[nodiscard]] const WagonSkinDataAsset* GetLoadedWagonSkin() const;
	/// The passenger skins whose flag in the record is set, in index order.
	[[nodiscard]] std::vector<const PassengerSkinDataAsset*> GetUnlockedSkins() const;

	// Levels: resource names of the hand-made level models, in play order.
	std::vector<std::string> m_Levels;
	// Wagon
	float m_AngleValueMax = 0.0f;
	Engine::Vector2 MinMaxForwardSpeed{0.0f, 30.0f};
	Engine::Vector2 MinMaxEffectSpeed{15.0f, 30.0f};
	bool m_CameraWithFirstWagon = true;
	int32_t WagonDetectionIndex = 3;
	float SpeedMultiplier = 1.0f;
	float ObstacleSpeedDecreased = 10.0f;
	// Shop
	int32_t ShopCoinsRewarded = 0;
	std::vector<int32_t> ShopPassengerSkinPrices;
	// Skins: resources owned by the resource cache, index = skin id in the record.
	std::vector<const PassengerSkinDataAsset*> PassengerSkins;
	std::vector<const WagonSkinDataAsset*> WagonSkins;
	/// Given to every accessory part of a passenger skin ("GeneralMaterial": a material resource); shared.
	std::shared_ptr<Engine::Material> GeneralMaterial;
	/// The silhouette of locked skins in the shop's previews ("DarkMaterial": a material resource); shared.
	std::shared_ptr<Engine::Material> DarkMaterial;
	/// Only the cheat sets it: every passenger wears the selected skin.
	bool ForceSelectedSkin = false;
	// Currency
	int32_t Collectible_Amount = 5;
	// Run-out: registered templates of the brick models, indexed by pattern number (the last one repeats).
	std::vector<std::string> m_LoopingList;
	std::vector<std::string> m_MultiplierContainerList;
	/// The registered template of a repeated end pattern.
	std::string EndLevelPatternRepeat;
	// Character: only the cheat sets it.
	bool ForceIdleMovement = false;
	// Rails: template names of the rail-mesh holder (a mesh filter drawn with the rail's two materials) and of the
	// rail link set along the paths.
	std::string PathMesh = "PathMesh";
	std::string RailsLinker = "RailsLinker";

protected:
	/// Reads the data asset "Library"; without it the defaults stay, with a warning.
	void Awake() override;
};
} // namespace Mirrowick::Brenk
