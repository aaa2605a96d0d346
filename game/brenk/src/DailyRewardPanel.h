#pragma once

#include "game/brenk/InterfaceManager.h"

#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk::Detail {
/// The daily-reward panel under root, hidden until offered: a week of day boxes, collect and the rewarded
/// collect; its shade takes the presses that fall beside it. Handed to the screen manager (m_DailyRewardController);
/// the rewards of its days are the DailyRewardCalendar's on the same object.
void BuildDailyRewardPanel(Engine::Transform& root, InterfaceManager& screens);
} // namespace Mirrowick::Brenk::Detail
