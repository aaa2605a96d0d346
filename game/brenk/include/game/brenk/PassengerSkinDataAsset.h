#pragma once

#include "game/brenk/SkinDataAsset.h"

#include "engine/json/Json.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// One passenger skin, a data asset found by resource name: the body material and up to six accessory parts, each
/// the name of a registered template whose root carries a MaterialSkinPart (empty: no part). JSON:
/// {"m_ShopSprite": ..., "m_CharacterMaterial": "<material resource>", "m_Helmet": "<template>", "m_GlovesRight",
/// "m_GlovesLeft", "m_ShoesRight", "m_ShoesLeft", "m_Bag"}.
class PassengerSkinDataAsset final : public SkinDataAsset {
public:
	/// A material that does not load leaves the body's materials as they are, with a warning.
	static void FromJson(const Engine::Json& json, PassengerSkinDataAsset& asset);

	[[nodiscard]] const std::shared_ptr<Engine::Material>& CharacterMaterial() const { return m_CharacterMaterial; }
	[[nodiscard]] const std::string& Helmet() const { return m_Helmet; }
	[[nodiscard]] const std::string& GlovesRight() const { return m_GlovesRight; }
	[[nodiscard]] const std::string& GlovesLeft() const { return m_GlovesLeft; }
	[[nodiscard]] const std::string& ShoesRight() const { return m_ShoesRight; }
	[[nodiscard]] const std::string& ShoesLeft() const { return m_ShoesLeft; }
	[[nodiscard]] const std::string& Bag() const { return m_Bag; }

	// Shared with the resource cache and every renderer wearing it; never copied.
	std::shared_ptr<Engine::Material> m_CharacterMaterial;
	std::string m_Helmet;
	std::string m_GlovesRight;
	std::string m_GlovesLeft;
	std::string m_ShoesRight;
	std::string m_ShoesLeft;
	std::string m_Bag;
};
} // namespace Mirrowick::Brenk
