#pragma once

#include "game/brenk/Currency.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Mirrowick::Brenk {
/// The key counter: shows the keys held over 3, and sends one sprite per picked-up key to itself; each landing
/// sprite adds its key to the record. Main thread only.
class KeyManager : public Currency {
public:
	static constexpr std::string_view INDICATOR_KEY_COUNT_SEPARATOR = "/";

	Engine::Handle<Engine::Text> m_KeyCountText;

	/// One sprite per key from worldPosition through the game camera, else from m_SpawnPosition.
	void InstantiateCurrency(int32_t amount, std::optional<Engine::Vector3> worldPosition = std::nullopt);
	/// Writes the keys held, "2/3" for two.
	void ChangeText();

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;
	void SpriteBurstSpawner_OnSpriteReachedDestination(double share) override;
	void Credit(double amount) override;

private:
	Engine::ComponentSubscription m_KeyCountUpdated;
	Engine::ComponentSubscription m_RecoverKey;
};
} // namespace Mirrowick::Brenk
