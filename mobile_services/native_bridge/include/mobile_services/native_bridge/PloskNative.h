#pragma once

#include "mobile_services/native_bridge/INativePlatform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Tarvo::MobileToolkit::Native {
/// The one entry point to the phone's own facilities: forwards to the active native platform. Without a live bridge
/// or an active platform (a scene run without the splash) every feature warns once and does nothing.
class PloskNative : public Engine::Behaviour {
public:
	/// The live bridge, or nullptr.
	[[nodiscard]] static PloskNative* Instance() { return s_Instance.Get(); }
	/// Makes platform (a component) the active one of the live bridge; nothing without a bridge.
	static void SetActivePlatform(INativePlatform& platform);

	[[nodiscard]] static IDialogs& Dialogs();
	[[nodiscard]] static ISocialSharing& SocialSharing();
	[[nodiscard]] static ILocalNotifications& LocalNotifications();
	[[nodiscard]] static IVibrations& Vibrations();
	[[nodiscard]] static ITrackingAuthorization& TrackingAuthorization();

protected:
	void Awake() override;

private:
	/// The active platform, or the silent stand-in when there is none.
	[[nodiscard]] static INativePlatform& Active();

	static inline Engine::Handle<PloskNative> s_Instance;
	Engine::Handle<Engine::Component> m_ActivePlatform;
};
} // namespace Tarvo::MobileToolkit::Native
