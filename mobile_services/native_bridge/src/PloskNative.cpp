/*
 * Routes the static feature calls to the active platform. Awake publishes the bridge,
 * SetActivePlatform stores the platform on it, and Active looks both up again on each call,
 * falling back to the warning platform when either is gone. Use a returned feature at once, since
 * a kept reference does not follow a change of platform.
 */
#include "mobile_services/native_bridge/PloskNative.h"

#include "NoBridgePlatform.h"

#include "engine/core/EngineState.h"
#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Native {
namespace Detail {
namespace {
// The hook is added on first use and clears the flag at an engine reset, so the next run can warn
// again. It is held in a static so that it outlives this call.
bool& Warned() {
	static bool warned = false;
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { warned = false; });
	return warned;
}
} // namespace

NoBridgePlatform& NoBridgePlatform::Get() {
	static NoBridgePlatform platform;
	return platform;
}

void NoBridgePlatform::Warn() {
	if (!Warned()) {
		Warned() = true;
		Debug::LogWarning("[PloskNative] No native bridge is running: native features do nothing");
	}
}

IDialogs& NoBridgePlatform::Dialogs() {
	return *this;
}
ISocialSharing& NoBridgePlatform::SocialSharing() {
	return *this;
}
ILocalNotifications& NoBridgePlatform::LocalNotifications() {
	return *this;
}
IVibrations& NoBridgePlatform::Vibrations() {
	return *this;
}
ITrackingAuthorization& NoBridgePlatform::TrackingAuthorization() {
	return *this;
}
} // namespace Detail

void PloskNative::Awake() {
	// A later bridge takes the place of an earlier one; the platform set on the earlier one is not
	// carried over.
	s_Instance = Engine::Handle<PloskNative>(this);
}

void PloskNative::SetActivePlatform(INativePlatform& platform) {
	PloskNative* const bridge = Instance();
	if (bridge == nullptr) {
		Debug::LogWarning("[PloskNative] No native bridge to make a platform active on");
		return;
	}
	// The handle needs a Component, so the interface is cast across; a platform that is not a
	// Component becomes null here.
	bridge->m_ActivePlatform = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(&platform));
}

INativePlatform& PloskNative::Active() {
	if (const PloskNative* bridge = Instance()) {
		if (auto* platform = dynamic_cast<INativePlatform*>(bridge->m_ActivePlatform.Get())) {
			return *platform;
		}
	}
	return Detail::NoBridgePlatform::Get();
}

IDialogs& PloskNative::Dialogs() {
	return Active().Dialogs();
}
ISocialSharing& PloskNative::SocialSharing() {
	return Active().SocialSharing();
}
ILocalNotifications& PloskNative::LocalNotifications() {
	return Active().LocalNotifications();
}
IVibrations& PloskNative::Vibrations() {
	return Active().Vibrations();
}
ITrackingAuthorization& PloskNative::TrackingAuthorization() {
	return Active().TrackingAuthorization();
}
} // namespace Tarvo::MobileToolkit::Native
