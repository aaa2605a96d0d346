#pragma once

#include "game/brenk/InterfaceManager.h"

#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk::Detail {
/// The coin counter's screen under root: the coin icon and the counting balance of the coin manager, whose bursts
/// fly over every screen to it; handed to the screen manager (m_CNV_COINS).
void BuildCoinCounter(Engine::Transform& root, InterfaceManager& screens);
/// The key counter's screen under root, its keys flying to it as sprites; handed to the screen manager (m_CNV_Key).
void BuildKeyCounter(Engine::Transform& root, InterfaceManager& screens);
/// The scene's way to both counters, on an object of its own.
void BuildCurrencies(const InterfaceManager& screens);
/// The full-screen flash over everything and the interface's shaker; handed to the screen manager (m_Flash,
/// m_Shaker).
void BuildFlashAndShaker(Engine::Transform& root, InterfaceManager& screens);
} // namespace Mirrowick::Brenk::Detail
