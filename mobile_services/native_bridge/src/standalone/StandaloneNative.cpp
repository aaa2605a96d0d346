/*
 * Answers feature calls off the phone without a plugin. Dialogs run their first callback, or the
 * index callback with 0, before returning to the caller; notification calls only check that
 * Initialize came first; Awake adds the features with nothing to set up.
 */
#include "mobile_services/native_bridge/standalone/StandaloneNative.h"

#include "NotInitialized.h"

#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace Tarvo::MobileToolkit::Native::Standalone {
namespace {
// A missing callback is allowed: the dialog then ends with nothing called.
void Call(const Action& callback) {
	if (callback) {
		callback();
	}
}
void CallFirst(const IndexAction& callback) {
	if (callback) {
		// A caller that branches on the index takes its first-button branch.
		callback(0);
	}
}
} // namespace

void Dialogs::ShowDialog(std::string_view, std::string_view, std::string_view, Action callback0) {
	Call(callback0);
}
void Dialogs::ShowDialog(std::string_view, std::string_view, std::string_view, Action callback0, std::string_view,
                         Action) {
	// The second button's callback is left unnamed and is not run, so only the first button's path
	// is taken off the phone.
	Call(callback0);
}
void Dialogs::ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view, IndexAction callback) {
	CallFirst(callback);
}
void Dialogs::ShowDialog(std::string_view, std::string_view, std::string_view, Action callback0, std::string_view,
                         Action, std::string_view, Action) {
	Call(callback0);
}
void Dialogs::ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                         IndexAction callback) {
	CallFirst(callback);
}

std::string SocialSharing::GetShareImageLocation() {
	// Throws and gives no path, so code that also runs off the phone must catch this or not ask.
	throw std::logic_error("The method or operation is not implemented.");
}

// The result of the check is discarded because nothing follows it; the logged error is the only
// effect.
void LocalNotifications::ScheduleNotification(int32_t, std::string_view, std::string_view, std::string_view, int32_t) {
	(void)Detail::RequireInitialized(m_Initialized);
}
void LocalNotifications::ScheduleNotification(int32_t, std::string_view, std::string_view, std::string_view,
                                              TimeExtensions::DateTime) {
	(void)Detail::RequireInitialized(m_Initialized);
}
void LocalNotifications::CancelNotification(int32_t) {
	(void)Detail::RequireInitialized(m_Initialized);
}

void StandaloneNative::Awake() {
	// The set-up step is empty because these features have no Java object to fetch.
	AddFeatures([](StandaloneNativeFeature&) {});
}
} // namespace Tarvo::MobileToolkit::Native::Standalone
