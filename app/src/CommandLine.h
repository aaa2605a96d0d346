#pragma once

#include "engine/render/Display.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brenk::App {
/// What the command line asked for.
struct CommandLine {
	Engine::DisplayBackend Backend = Engine::DisplayBackend::Window;
	/// Stop after this many presented frames; run until closed when absent.
	std::optional<int> Frames;
	/// Where to save the last presented frame as PNG before exiting; empty for none.
	std::string ScreenshotPath;
	/// The registered scene to open instead of the game; empty for the game.
	std::string Scene;
	/// The input recorder's file to play into the input device from the first frame on; empty for none.
	std::string ReplayPath;
	/// The seed of the engine's shared generators, set before the first scene loads; the clock's when absent.
	std::optional<uint32_t> Seed;
	bool ShowHelp = false;

	/// The options of the arguments after the program name; an error text instead when they make no sense.
	[[nodiscard]] static std::optional<CommandLine> Parse(const std::vector<std::string_view>& arguments,
	                                                      std::string& error);
	[[nodiscard]] static std::string_view Usage();
};
} // namespace Brenk::App
