#pragma once

#include "foundations/extensions/TimeExtensions.h"

#include <cstdint>
#include <string_view>

namespace Tarvo::MobileToolkit::Native {
/// Local notifications; before Initialize every other call logs an error and does nothing.
class ILocalNotifications {
public:
	virtual ~ILocalNotifications() = default;
	/// Only the first call acts.
	virtual void Initialize(std::string_view channelID, std::string_view channelName,
	                        std::string_view channelDescription) = 0;
	/// Shown seconds from now.
	virtual void ScheduleNotification(int32_t notificationID, std::string_view title, std::string_view content,
	                                  std::string_view icon, int32_t seconds) = 0;
	/// Shown at the local date and time, to the whole second.
	virtual void ScheduleNotification(int32_t notificationID, std::string_view title, std::string_view content,
	                                  std::string_view icon, TimeExtensions::DateTime dateTime) = 0;
	virtual void CancelNotification(int32_t notificationID) = 0;
};
} // namespace Tarvo::MobileToolkit::Native
