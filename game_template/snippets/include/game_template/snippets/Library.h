#pragma once

#include "foundations/core/SingletonComponent.h"

#include <string>
#include <vector>

namespace Quennel::GameTemplate::Snippets {
/// The sample game's content: its hand-made levels.
class Library : public Tarvo::Core::Singletons::SingletonComponent<Library> {
public:
	/// Registered templates of the levels, in play order; the sample cycles through them.
	std::vector<std::string> m_Levels;
};
} // namespace Quennel::GameTemplate::Snippets
