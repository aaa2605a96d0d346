/*
 * Turns the argument list into a CommandLine in one pass from left to right, ending at the first
 * argument it cannot accept. Parse applies plain flags itself; for the options TakesValue lists it
 * consumes the next argument too and hands the pair to TakeValue, which stores the text or passes
 * it to a number parser. The helpers share one convention: false means the error text is filled
 * in. Parse turns that into an empty result, so a half-filled line never reaches the caller.
 */
#include "CommandLine.h"

#include <charconv>

namespace Brenk::App {
namespace {
bool ChooseBackend(CommandLine& line, const Engine::DisplayBackend backend, bool& chosen, std::string& error) {
	// The flag is needed because Backend already holds a default before any option is seen.
	// Repeating --headless passes, while --headless followed by --offscreen fails.
	if (chosen && line.Backend != backend) {
		error = "--headless and --offscreen exclude each other";
		return false;
	}
	line.Backend = backend;
	chosen = true;
	return true;
}

bool ParseFrames(const std::string_view text, CommandLine& line, std::string& error) {
	int frames = 0;
	const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), frames);
	// from_chars stops at the first character that is no digit, so the end comparison is what
	// refuses "10x". "0" and "-5" do parse and fall to the lower bound.
	if (status != std::errc() || end != text.data() + text.size() || frames < 1) {
		error = "--frames needs a whole number of at least 1, got \"" + std::string(text) + "\"";
		return false;
	}
	line.Frames = frames;
	return true;
}

bool ParseSeed(const std::string_view text, CommandLine& line, std::string& error) {
	uint32_t seed = 0;
	const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), seed);
	// For an unsigned type from_chars takes no minus sign, so "-1" fails, and 4294967296 is out of
	// range. 0 is a real seed, distinct from an absent one.
	if (status != std::errc() || end != text.data() + text.size()) {
		error = "--seed needs a whole number from 0 to 4294967295, got \"" + std::string(text) + "\"";
		return false;
	}
	line.Seed = seed;
	return true;
}

// The value of an option that takes one; false with the error when it does not parse.
bool TakeValue(const std::string_view option, const std::string_view value, CommandLine& line, std::string& error) {
	if (option == "--screenshot") {
		line.ScreenshotPath = value;
	} else if (option == "--scene") {
		line.Scene = value;
	} else if (option == "--replay") {
		line.ReplayPath = value;
	} else if (option == "--seed") {
		return ParseSeed(value, line, error);
	} else {
		// Reached for every option not named above, so an option added to TakesValue without its
		// own branch here would be read as a frame count.
		return ParseFrames(value, line, error);
	}
	return true;
}

bool TakesValue(const std::string_view option) {
	return option == "--frames" || option == "--screenshot" || option == "--scene" || option == "--replay" ||
	       option == "--seed";
}
} // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string_view>& arguments, std::string& error) {
	CommandLine line;
	bool backendChosen = false;
	for (std::size_t i = 0; i < arguments.size(); ++i) {
		const std::string_view argument = arguments[i];
		const bool hasValue = i + 1 < arguments.size();
		if (argument == "--help" || argument == "-h") {
			line.ShowHelp = true;
		} else if (argument == "--headless") {
			if (!ChooseBackend(line, Engine::DisplayBackend::Null, backendChosen, error)) {
				return std::nullopt;
			}
		} else if (argument == "--offscreen") {
			if (!ChooseBackend(line, Engine::DisplayBackend::Offscreen, backendChosen, error)) {
				return std::nullopt;
			}
		} else if (TakesValue(argument)) {
			if (!hasValue) {
				error = std::string(argument) + " needs a value";
				return std::nullopt;
			}
			// The increment steps over the value, so it is never looked at as an option itself,
			// even when it starts with dashes.
			if (!TakeValue(argument, arguments[++i], line, error)) {
				return std::nullopt;
			}
		} else {
			error = "Unknown option \"" + std::string(argument) + "\"";
			return std::nullopt;
		}
	}
	return line;
}

std::string_view CommandLine::Usage() {
	return "Usage: brenk [options]\n"
	       "  --headless         run without a window or graphics\n"
	       "  --offscreen        render with OpenGL into an offscreen frame, no window\n"
	       "  --frames N         stop after N frames\n"
	       "  --screenshot PATH  save the last presented frame as PNG before exiting\n"
	       "  --scene NAME       open that registered scene (a sample) instead of the game\n"
	       "  --replay FILE      play the input recorder's file into the input from the first frame on\n"
	       "  --seed N           seed the shared random generators, so runs repeat\n"
	       "  --help             show this text\n"
	       "Without a display (DISPLAY and WAYLAND_DISPLAY unset) it runs headless.\n";
}
} // namespace Brenk::App
