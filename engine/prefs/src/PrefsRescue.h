#pragma once

#include "PrefsSqlite.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Detail {
/// The rows of a damaged preference file that can still be read, in rowid order, each key once. Works on a scratch
/// copy with a mended header, so the damaged file itself is never written.
PrefsRows ReadRescuableRows(const std::filesystem::path& file);

/// Writes rows into a complete rescued file beside file: committed first, then renamed into place as a whole, so a
/// kill leaves either no rescued file or a whole one. False, with problem filled, when it cannot.
bool WriteRescuedFile(const std::filesystem::path& file, const PrefsRows& rows, std::string& problem);

[[nodiscard]] bool HasRescuedFile(const std::filesystem::path& file);
/// Drops what a killed rescue left half written.
void DropUnfinishedRescue(const std::filesystem::path& file);

/// Moves the damaged file (and its logs) aside and puts the waiting rescued file in its place. Each step may be
/// repeated after a kill. The path the damaged file went to; nullopt, with problem filled, when a step failed.
std::optional<std::filesystem::path> FinishRescue(const std::filesystem::path& file, std::string& problem);
} // namespace Engine::Detail
