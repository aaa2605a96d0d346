/*
 * Reads the two flags for adding and removing a stickman, each keeping its current value when not
 * authored.
 */
#include "game/brenk/BaseStackingBrick.h"

namespace Mirrowick::Brenk {
void BaseStackingBrick::FromJson(const Engine::Json& json, BaseStackingBrick& brick) {
	brick.m_CanAddStickman = json.GetBool("m_CanAddStickman", brick.m_CanAddStickman);
	brick.m_CanRemoveStickman = json.GetBool("m_CanRemoveStickman", brick.m_CanRemoveStickman);
}
} // namespace Mirrowick::Brenk
