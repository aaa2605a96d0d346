/*
 * Creates the notification channel once, then sends schedule and cancel requests to the plugin.
 * Both ScheduleNotification forms end in the same Java call, the date form by turning its time
 * into a number of seconds. m_Initialized is set after the channel call and gates everything else.
 */
#include "mobile_services/native_bridge/android/LocalNotifications.h"

#include "NotInitialized.h"

#include <cmath>
#include <limits>
#include <string>

namespace Tarvo::MobileToolkit::Native::Android {
void LocalNotifications::Initialize(const std::string_view channelID, const std::string_view channelName,
                                    const std::string_view channelDescription) {
	// A repeated call returns here, so different channel texts given later are ignored.
	if (m_Initialized) {
		return;
	}
	m_Object.Call("CreateNotificationChannel",
	              {std::string(channelID), std::string(channelName), std::string(channelDescription)});
	m_Initialized = true;
}

void LocalNotifications::ScheduleNotification(const int32_t notificationID, const std::string_view title,
                                              const std::string_view content, const std::string_view icon,
                                              const int32_t seconds) {
	if (!Detail::RequireInitialized(m_Initialized)) {
		return;
	}
	m_Object.Call("CreateNotification", {notificationID, std::string(title), std::string(content), std::string(icon),
	                                     std::string("app_icon"), seconds});
}

void LocalNotifications::ScheduleNotification(const int32_t notificationID, const std::string_view title,
                                              const std::string_view content, const std::string_view icon,
                                              const TimeExtensions::DateTime dateTime) {
	// Whole seconds, toward zero, held within the int range.
	const double seconds = std::trunc(TimeExtensions::SecondsUntil(dateTime));
	// Limiting must come before the cast, because converting a double outside the int32_t range is
	// undefined. 90.7 seconds is cut to 90 and passes unchanged, while 3000000000 is held at
	// 2147483647.
	const double limited =
	    std::fmin(std::fmax(seconds, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
	// The form called here checks for initialisation, so this one does not repeat the check.
	ScheduleNotification(notificationID, title, content, icon, static_cast<int32_t>(limited));
}

void LocalNotifications::CancelNotification(const int32_t notificationID) {
	// The flag starts false in each new object, so even cancelling a notification from an earlier
	// run needs Initialize first.
	if (!Detail::RequireInitialized(m_Initialized)) {
		return;
	}
	m_Object.Call("CancelNotification", {notificationID});
}
} // namespace Tarvo::MobileToolkit::Native::Android
