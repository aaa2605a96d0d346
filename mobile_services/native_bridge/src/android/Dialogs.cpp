/*
 * Shows the plugin's dialogs and turns its text reply into a callback. Each ShowDialog sends its
 * texts to Java and then stores its callbacks; later AndroidNative hands the reply to
 * DialogCallback, which picks among the stored ones. There is one set of callbacks for all
 * dialogs, and a stored index callback wins over the three plain ones. The loader and rating
 * dialogs store nothing.
 */
#include "mobile_services/native_bridge/android/Dialogs.h"

#include "mobile_services/toolkit_manager/BuildSettings.h"

#include "foundations/core/Debug.h"

#include <charconv>
#include <optional>
#include <string>

namespace Tarvo::MobileToolkit::Native::Android {
namespace {
using Sdks::AndroidBridge::JavaArguments;

// Copies each text into a string of its own, so the argument list does not depend on the caller's
// memory.
JavaArguments Texts(std::initializer_list<std::string_view> texts) {
	JavaArguments arguments;
	for (const std::string_view text : texts) {
		arguments.emplace_back(std::string(text));
	}
	return arguments;
}

// A decimal int with optional sign and surrounding white space, as the plugin's replies are read.
std::optional<int> ParseIndex(std::string_view text) {
	const auto isSpace = [](const char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
	while (!text.empty() && isSpace(text.front())) {
		text.remove_prefix(1);
	}
	while (!text.empty() && isSpace(text.back())) {
		text.remove_suffix(1);
	}
	// std::from_chars accepts a minus sign but no plus, so a plus is taken off first: " +2 " is
	// trimmed to "+2", cut to "2" and read as 2.
	if (!text.empty() && text.front() == '+') {
		text.remove_prefix(1);
	}
	int value = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	// Reading must reach the end of the text: for "1a" from_chars stops after the 1 and reports
	// success, and only the end check refuses it. A number too large for int is refused through
	// the error code.
	if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
		return std::nullopt;
	}
	return value;
}
} // namespace

void Dialogs::ShowDialog(const std::string_view title, const std::string_view message,
                         const std::string_view button0Text, Action callback0) {
	m_Object.Call("DisplayOneButtonDialog", Texts({title, message, button0Text}));
	m_DialogResultCallback0 = std::move(callback0);
	// Slots without a button are cleared, so a reply of 1 or 2 cannot run a callback left from an
	// older dialog.
	m_DialogResultCallback1 = nullptr;
	m_DialogResultCallback2 = nullptr;
	// DialogCallback asks the index callback first, so one left from an earlier dialog would take
	// this dialog's reply if it were not cleared.
	m_DialogResultCallback = nullptr;
}

void Dialogs::ShowDialog(const std::string_view title, const std::string_view message,
                         const std::string_view button0Text, Action callback0, const std::string_view button1Text,
                         Action callback1) {
	m_Object.Call("DisplayTwoButtonDialog", Texts({title, message, button0Text, button1Text}));
	m_DialogResultCallback0 = std::move(callback0);
	m_DialogResultCallback1 = std::move(callback1);
	m_DialogResultCallback2 = nullptr;
	m_DialogResultCallback = nullptr;
}

// The index forms leave the plain callbacks as they were; the index callback takes precedence over them.
void Dialogs::ShowDialog(const std::string_view title, const std::string_view message,
                         const std::string_view button0Text, const std::string_view button1Text, IndexAction callback) {
	m_Object.Call("DisplayTwoButtonDialog", Texts({title, message, button0Text, button1Text}));
	m_DialogResultCallback = std::move(callback);
}

void Dialogs::ShowDialog(const std::string_view title, const std::string_view message,
                         const std::string_view button0Text, Action callback0, const std::string_view button1Text,
                         Action callback1, const std::string_view button2Text, Action callback2) {
	m_Object.Call("DisplayThreeButtonDialog", Texts({title, message, button0Text, button1Text, button2Text}));
	// All three plain slots are overwritten here, which leaves only the index callback to clear.
	m_DialogResultCallback0 = std::move(callback0);
	m_DialogResultCallback1 = std::move(callback1);
	m_DialogResultCallback2 = std::move(callback2);
	m_DialogResultCallback = nullptr;
}

void Dialogs::ShowDialog(const std::string_view title, const std::string_view message,
                         const std::string_view button0Text, const std::string_view button1Text,
                         const std::string_view button2Text, IndexAction callback) {
	m_Object.Call("DisplayThreeButtonDialog", Texts({title, message, button0Text, button1Text, button2Text}));
	m_DialogResultCallback = std::move(callback);
}

void Dialogs::ShowLoaderDialog(const std::string_view title, const std::string_view message) {
	// The stored callbacks stay as they are, so a dialog's reply can still be delivered after a
	// loader is shown.
	m_Object.Call("DisplayLoaderDialog", Texts({title, message}));
}

void Dialogs::HideLoaderDialog() {
	m_Object.Call("HideLoaderDialog");
}

void Dialogs::ShowRateDialog() {
	// Playtest builds return before the plugin is called, so no rating dialog appears in them.
	if (BuildSettings::GetSettings().IsPlaytestBuild) {
		return;
	}
	m_Object.Call("DisplayRateDialog");
}

void Dialogs::DialogCallback(const std::string_view message) {
	const std::optional<int> index = ParseIndex(message);
	if (!index) {
		Debug::LogWarningCat("[Dialogs] The dialog reply \"", message, "\" is not a button index; nothing is called");
		return;
	}
	// Copies: a callback may show the next dialog, which replaces the stored ones while this one runs.
	if (const IndexAction callback = m_DialogResultCallback) {
		// The index is passed on as parsed, without a range limit: a reply of "-1" reaches the
		// callback as -1.
		callback(*index);
		return;
	}
	const Action* const plain[] = {&m_DialogResultCallback0, &m_DialogResultCallback1, &m_DialogResultCallback2};
	// The range is tested before the array is read, and an empty slot calls nothing. After a
	// two-button dialog with plain callbacks, 1 runs callback1, while 2 finds the cleared third
	// slot and 3 fails the range test.
	if (*index >= 0 && *index < 3 && *plain[*index]) {
		const Action callback = *plain[*index];
		callback();
	}
}
} // namespace Tarvo::MobileToolkit::Native::Android
