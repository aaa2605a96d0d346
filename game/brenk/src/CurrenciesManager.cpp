/*
 * Redirects the coin and key manager links to their counterparts when the object is cloned.
 */
#include "game/brenk/CurrenciesManager.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void CurrenciesManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_CoinManager);
	map.Remap(m_KeyManager);
}
} // namespace Mirrowick::Brenk
