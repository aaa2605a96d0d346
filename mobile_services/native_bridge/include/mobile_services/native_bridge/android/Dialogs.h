#pragma once

#include "mobile_services/native_bridge/IDialogs.h"
#include "mobile_services/native_bridge/android/ANFeature.h"

namespace Tarvo::MobileToolkit::Native::Android {
/// The plugin's dialogs. The callbacks of the last dialog stay stored until the next one, so a late reply to an
/// older dialog reaches the newer one's callbacks.
class Dialogs : public ANFeature, public IDialogs {
public:
	[[nodiscard]] std::optional<std::string_view> m_FeatureName() const override { return "Dialogs"; }

	void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                Action callback0) override;
	void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text, Action callback0,
	                std::string_view button1Text, Action callback1) override;
	void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                std::string_view button1Text, IndexAction callback) override;
	void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text, Action callback0,
	                std::string_view button1Text, Action callback1, std::string_view button2Text,
	                Action callback2) override;
	void ShowDialog(std::string_view title, std::string_view message, std::string_view button0Text,
	                std::string_view button1Text, std::string_view button2Text, IndexAction callback) override;
	void ShowLoaderDialog(std::string_view title, std::string_view message) override;
	void HideLoaderDialog() override;
	void ShowRateDialog() override;

	/// The plugin's reply: the pressed button's index as decimal text. Text that is no number is warned about and
	/// calls nothing.
	void DialogCallback(std::string_view message);

private:
	Action m_DialogResultCallback0;
	Action m_DialogResultCallback1;
	Action m_DialogResultCallback2;
	IndexAction m_DialogResultCallback;
};
} // namespace Tarvo::MobileToolkit::Native::Android
