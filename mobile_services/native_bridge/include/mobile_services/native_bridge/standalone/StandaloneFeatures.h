/*
 * Implements the feature interfaces without any Java object, so the same game calls can run off
 * the phone. Dialogs finish inside the call that shows them, sharing and vibration have empty
 * bodies, and notifications only track whether Initialize came first. That flag is the one piece
 * of state kept here.
 */
#pragma once

#include "mobile_services/native_bridge/INativePlatform.h"
#include "mobile_services/native_bridge/standalone/StandaloneNativeFeature.h"

namespace Tarvo::MobileToolkit::Native::Standalone {
/// Answers at once as if the first button were pressed; loader and rating dialogs do nothing.
class Dialogs : public StandaloneNativeFeature, public IDialogs {
public:
	// The callback runs before ShowDialog returns, so a caller must have its own state ready
	// before it asks.
	void ShowDialog(std::string_view, std::string_view, std::string_view, Action callback0) override;
	void ShowDialog(std::string_view, std::string_view, std::string_view, Action callback0, std::string_view,
	                Action) override;
	// The index forms hand 0 to their callback.
	void ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view,
	                IndexAction callback) override;
	void ShowDialog(std::string_view, std::string_view, std::string_view, Action callback0, std::string_view, Action,
	                std::string_view, Action) override;
	void ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
	                IndexAction callback) override;
	void ShowLoaderDialog(std::string_view, std::string_view) override {}
	void HideLoaderDialog() override {}
	void ShowRateDialog() override {}
};

/// Shares nothing; there is no share image location off the phone.
class SocialSharing : public StandaloneNativeFeature, public ISocialSharing {
public:
	/// Raises std::logic_error.
	std::string GetShareImageLocation() override;
	void ShareText(std::string_view, std::string_view) override {}
	void ShareImageWithCaption(std::string_view, std::string_view, const Engine::Texture2D&) override {}
};

// Keeps the initialise-first rule of the phone's version, so a forgotten Initialize is logged here
// too, although nothing is scheduled.
class LocalNotifications : public StandaloneNativeFeature, public ILocalNotifications {
public:
	// The channel texts are dropped; a repeated call changes nothing.
	void Initialize(std::string_view, std::string_view, std::string_view) override { m_Initialized = true; }
	void ScheduleNotification(int32_t, std::string_view, std::string_view, std::string_view, int32_t) override;
	void ScheduleNotification(int32_t, std::string_view, std::string_view, std::string_view,
	                          TimeExtensions::DateTime) override;
	void CancelNotification(int32_t) override;

private:
	bool m_Initialized = false;
};

class Vibrations : public StandaloneNativeFeature, public IVibrations {
public:
	// Agrees with the empty VibrateShort below: callers that ask first skip vibrating.
	bool HasVibration() override { return false; }
	void VibrateShort() override {}
};

class TrackingAuthorization : public StandaloneNativeFeature, public ITrackingAuthorization {
public:
	// The callback is dropped without being run, so code must read the status below instead of
	// waiting for an answer.
	void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)>) override {}
	TrackingAuthorizationStatus GetTrackingAuthorizationStatus() override {
		return TrackingAuthorizationStatus::Authorized;
	}
};
} // namespace Tarvo::MobileToolkit::Native::Standalone
