#pragma once

#include "game/brenk/PassengerSkin.h"

namespace Mirrowick::Brenk {
/// The skin of a passenger on the track: a start character (or every passenger while the Library forces it) wears
/// the equipped skin, any other passenger a skin drawn among the unlocked ones, drawn again on every passenger-skin
/// event.
class InGamePassengerSkin final : public PassengerSkin {
public:
	/// Authored as PassengerSkin, plus "m_IsStartCharacter".
	static void FromJson(const Engine::Json& json, InGamePassengerSkin& skin);

	/// The equipped skin for a start character or when forced; else a uniform draw of the shared generator among the
	/// unlocked skins, and the equipped skin (with one warning) when the record unlocks none.
	[[nodiscard]] const PassengerSkinDataAsset* GetPassengerSkin() const;

	/// The start-character flag of the passenger; the passenger's behaviour sets it when it places itself.
	bool m_IsStartCharacter = false;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;
	void GameManager_OnPassengerSkinUpdated(const PassengerSkinDataAsset* skin) override;
};
} // namespace Mirrowick::Brenk
