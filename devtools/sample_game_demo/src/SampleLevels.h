#pragma once

namespace Quennel::GameTemplate::Snippets::Demo::Detail {
/// Registers the sample's two level templates: a green field of cubes and a blue field of pillars.
void RegisterSampleLevels();
} // namespace Quennel::GameTemplate::Snippets::Demo::Detail
