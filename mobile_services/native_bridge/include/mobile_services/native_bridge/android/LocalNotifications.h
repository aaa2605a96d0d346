/*
 * Schedules and cancels phone notifications through the plugin's Java object. Two steps come
 * first: the inherited Initialize fetches that object, then the three-text Initialize creates the
 * channel. Until the second has run, the other calls log an error and do nothing.
 */
#pragma once

#include "mobile_services/native_bridge/ILocalNotifications.h"
#include "mobile_services/native_bridge/android/ANFeature.h"

namespace Tarvo::MobileToolkit::Native::Android {
class LocalNotifications : public ANFeature, public ILocalNotifications {
public:
	[[nodiscard]] std::optional<std::string_view> m_FeatureName() const override { return "LocalNotifications"; }

	// Declaring this form would hide the inherited Initialize that takes the plugin instance; the
	// using line below keeps both callable on this type.
	void Initialize(std::string_view channelID, std::string_view channelName,
	                std::string_view channelDescription) override;
	using ANFeature::Initialize;
	void ScheduleNotification(int32_t notificationID, std::string_view title, std::string_view content,
	                          std::string_view icon, int32_t seconds) override;
	void ScheduleNotification(int32_t notificationID, std::string_view title, std::string_view content,
	                          std::string_view icon, TimeExtensions::DateTime dateTime) override;
	void CancelNotification(int32_t notificationID) override;

private:
	bool m_Initialized = false;
};
} // namespace Tarvo::MobileToolkit::Native::Android
