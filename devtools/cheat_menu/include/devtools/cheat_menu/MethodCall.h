#pragma once

#include "engine/reflection/StaticOperation.h"

namespace Tarvo::Cheats {
/// One discovered cheat: the static operation with its declaration, name and parameter list.
struct MethodCall {
	Engine::Reflection::StaticOperation Method;
};
} // namespace Tarvo::Cheats
