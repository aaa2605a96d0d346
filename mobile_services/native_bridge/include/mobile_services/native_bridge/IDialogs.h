/*
 * Declares the dialogs a native platform offers, with one to three buttons, a loader and the
 * rating dialog. Two- and three-button dialogs come in two styles: a callback for each button, or
 * one callback that receives the index. Texts arrive as views, so an implementation that uses them
 * after the call returns has to copy them.
 */
#pragma once

#include <functional>
#include <string_view>

namespace Tarvo::MobileToolkit::Native {
using Action = std::function<void()>;
/// Called with the index of the pressed button.
using IndexAction = std::function<void(int)>;

/// Native dialogs; every callback may be empty.
class IDialogs {
public:
	virtual ~IDialogs() = default;
	virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                        Action callback0) = 0;
	virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                        Action callback0, std::string_view button1Text, Action callback1) = 0;
	virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                        std::string_view button1Text, IndexAction callback) = 0;
	virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                        Action callback0, std::string_view button1Text, Action callback1,
	                        std::string_view button2Text, Action callback2) = 0;
	// Differs from the other six-argument overload in its fourth argument, which is text here and
	// a callback there. A bare nullptr for both callbacks fits either one, so write an empty
	// callback as Action{}.
	virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                        std::string_view button1Text, std::string_view button2Text, IndexAction callback) = 0;
	// Takes no button and no callback; HideLoaderDialog is its counterpart.
	virtual void ShowLoaderDialog(std::string_view title, std::string_view message) = 0;
	virtual void HideLoaderDialog() = 0;
	/// The store rating dialog; never opened in a playtest build.
	virtual void ShowRateDialog() = 0;
};
} // namespace Tarvo::MobileToolkit::Native
