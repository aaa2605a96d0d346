#pragma once

namespace Tarvo::Analytics {
/// Announces the analytics and attribution adapters to the type registry, in the order the start-up registers them
/// (GameAnalytics, Facebook, Adjust, FirebaseAmbergate), and appends the GameAnalytics, app-events and
/// mobile-analytics backends to the facade, in that order. Call before the start-up initialises; calling again
/// changes nothing (after an engine reset it lists the backends again).
void RegisterAnalyticsAdapterTypes();
} // namespace Tarvo::Analytics
