#pragma once

#include "game_template/core/State.h"

/// A screen manager: shows and hides the screens that belong to a state. Declared outside any namespace, as the
/// screen managers that implement it expect.
class IUILoader {
public:
	virtual ~IUILoader() = default;
	virtual void Load(Quennel::GameTemplate::State state) = 0;
};
