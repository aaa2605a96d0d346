/*
 * Serves as the null object behind PloskNative: one object implements the platform and its five
 * feature interfaces, so callers get a usable reference even when no bridge or platform is alive.
 * Each accessor returns that same object, and the feature calls end in Warn, which logs on the
 * first one only. Callers therefore need no null checks.
 */
#pragma once

#include "mobile_services/native_bridge/INativePlatform.h"

namespace Tarvo::MobileToolkit::Native::Detail {
/// What the bridge answers without a live native platform: every feature warns once per run and does nothing.
class NoBridgePlatform final : public INativePlatform,
                               IDialogs,
                               ISocialSharing,
                               ILocalNotifications,
                               IVibrations,
                               ITrackingAuthorization {
public:
	// One object made on first use and shared by all callers; it has no data members, so sharing
	// it carries no state between them.
	[[nodiscard]] static NoBridgePlatform& Get();

	// The feature interfaces are inherited privately, the default for a class, so outside code
	// reaches them through these accessors, which convert inside the class.
	IDialogs& Dialogs() override;
	ISocialSharing& SocialSharing() override;
	ILocalNotifications& LocalNotifications() override;
	IVibrations& Vibrations() override;
	ITrackingAuthorization& TrackingAuthorization() override;

private:
	// Static because the once-only flag lives beside its definition and not in this object.
	static void Warn();

	// Dialog callbacks are dropped without being run, unlike the standalone dialogs, which answer
	// at once.
	void ShowDialog(std::string_view, std::string_view, std::string_view, Action) override { Warn(); }
	void ShowDialog(std::string_view, std::string_view, std::string_view, Action, std::string_view, Action) override {
		Warn();
	}
	void ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view, IndexAction) override {
		Warn();
	}
	void ShowDialog(std::string_view, std::string_view, std::string_view, Action, std::string_view, Action,
	                std::string_view, Action) override {
		Warn();
	}
	void ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
	                IndexAction) override {
		Warn();
	}
	void ShowLoaderDialog(std::string_view, std::string_view) override { Warn(); }
	void HideLoaderDialog() override { Warn(); }
	void ShowRateDialog() override { Warn(); }
	// Returns after the warning, where the standalone version throws.
	std::string GetShareImageLocation() override {
		Warn();
		return {};
	}
	void ShareText(std::string_view, std::string_view) override { Warn(); }
	void ShareImageWithCaption(std::string_view, std::string_view, const Engine::Texture2D&) override { Warn(); }
	// No initialised state is kept, so scheduling without this call leads to the shared warning
	// and not to the not-initialised error.
	void Initialize(std::string_view, std::string_view, std::string_view) override { Warn(); }
	void ScheduleNotification(int32_t, std::string_view, std::string_view, std::string_view, int32_t) override {
		Warn();
	}
	void ScheduleNotification(int32_t, std::string_view, std::string_view, std::string_view,
	                          TimeExtensions::DateTime) override {
		Warn();
	}
	void CancelNotification(int32_t) override { Warn(); }
	bool HasVibration() override {
		Warn();
		return false;
	}
	void VibrateShort() override { Warn(); }
	void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)>) override { Warn(); }
	TrackingAuthorizationStatus GetTrackingAuthorizationStatus() override {
		Warn();
		// Differs from the Android and standalone features, which report Authorized: with no
		// platform, no authorization is reported.
		return TrackingAuthorizationStatus::ShouldBeAsked;
	}
};
} // namespace Tarvo::MobileToolkit::Native::Detail
