#pragma once

#include "devtools/sample_game_demo/SampleGameScenes.h"

namespace Engine {
class Transform;
}

namespace Quennel::GameTemplate::Snippets::Demo::Detail {
/// The sample's seven canvases under canvas, all hidden until the first state shows them, given to screens; the
/// coin display goes on the screen manager's own object. The buttons are noted in parts.
void BuildCanvases(InterfaceManager& screens, Engine::Transform& canvas, SampleGameScenes::GameParts& parts);
} // namespace Quennel::GameTemplate::Snippets::Demo::Detail
