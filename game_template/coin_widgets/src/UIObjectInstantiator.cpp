/*
 * Hands the four scene references of a copied instantiator to the clone map, which remaps each in
 * place.
 */
#include "game_template/coin_widgets/UIObjectInstantiator.h"

#include "engine/core/CloneMap.h"

namespace Quennel::UI::Widgets {
void UIObjectInstantiator::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_UIHolder);
	map.Remap(m_Instanciator);
	map.Remap(m_ObjectInstantiator);
	map.Remap(m_Template);
}
} // namespace Quennel::UI::Widgets
