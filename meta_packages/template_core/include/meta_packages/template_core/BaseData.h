#pragma once

#include "engine/serialization/IXmlSerializable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Templates::Core {
class BaseSkin;

/// The saved record of a game on the packaged template; a game derives its own and registers it with Save. The
/// current record is the one Save::Load returned: constructing or copying a record does not make it current.
class BaseData : public Engine::IXmlSerializable {
public:
	BaseData() = default;
	BaseData(const BaseData&) = default;
	BaseData& operator=(const BaseData&) = default;
	~BaseData() override = default;

	/// The current record; nullptr before the first Save::Load.
	[[nodiscard]] static BaseData* Instance();

	[[nodiscard]] std::string_view XmlTypeName() const override { return "BaseData"; }
	/// The base fields in stored order; a derived record visits them first, then its own.
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override;

	/// Whether UnlockedSkins holds the skin's id.
	[[nodiscard]] bool HasUnlockedSkin(const BaseSkin& skin) const;
	/// Appends the skin's id unless held, then raises SkinManager::OnSkinUnlocked when the scene has a skin manager;
	/// stores nothing.
	void UnlockSkin(const BaseSkin& skin);

	// System
	std::string Version = "0.0.0";
	/// Use SoftCurrency instead (the only coin balance there is here: read and written by BaseDataManager).
	int32_t Coins = 0;
	double SoftCurrency = 0;
	double HardCurrency = 0;
	// Settings
	bool FirstConnection = false;
	bool Haptics = true;
	bool Sounds = true;
	bool Music = true;
	int32_t CurrentSkinId = 0;
	std::vector<int32_t> UnlockedSkins;
};
} // namespace Tarvo::Templates::Core
