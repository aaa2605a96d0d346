#pragma once

namespace Mirrowick::Brenk {
/// Registers the authored types and templates of the coins, the keys and the end-of-level run-out, and the
/// run-out's cheat; calling it again changes nothing.
void RegisterCurrencyAndRunOutTypes();
} // namespace Mirrowick::Brenk
