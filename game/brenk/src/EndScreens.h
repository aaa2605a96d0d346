#pragma once

#include "game/brenk/InterfaceManager.h"

#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk::Detail {
/// The win screen under root: the coins of the level, the multiplier wheel and its rewarded button, the plain next
/// button; handed to the screen manager (its canvas and its m_BonusMultiplier).
void BuildWinScreen(Engine::Transform& root, InterfaceManager& screens);
/// The lose screen under root: the rewarded skip button beside retry; handed to the screen manager (its canvas and
/// its m_SkipRewardedAdButton).
void BuildLoseScreen(Engine::Transform& root, InterfaceManager& screens);
} // namespace Mirrowick::Brenk::Detail
