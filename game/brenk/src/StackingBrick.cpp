#include "game/brenk/StackingBrick.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void StackingBrick::FromJson(const Engine::Json& json, StackingBrick& brick) {
	BaseStackingBrick::FromJson(json, brick);
	brick.m_Count = json.GetInt("m_Count", brick.m_Count);
}

void StackingBrick::SetCount(const int32_t count) {
	// A fixed group keeps its authored count; an error rather than an exception so the level is still built.
	Debug::LogErrorCat("[StackingBrick] SetCount(", count, ") is not implemented: a fixed group keeps its count of ",
	                   m_Count, " on ", name());
}
} // namespace Mirrowick::Brenk
