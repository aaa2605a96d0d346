#include "game/brenk/RemoteConfigSetActive.h"

#include "AuthoredLinks.h"
#include "ScreenHelpers.h"

#include "mobile_services/remote_settings/RemoteSettings.h"

namespace Mirrowick::Brenk {
void RemoteConfigSetActive::FromJson(const Engine::Json& json, RemoteConfigSetActive& remote) {
	AuthoredLinks::Link(json, "m_Object", remote, remote.m_Object);
}

void RemoteConfigSetActive::Start() {
	using Tarvo::Analytics::RemoteSettings;
	if (!RemoteSettings::Initialized()) {
		// Which remote value should drive the object is not settled: the handler does nothing on purpose.
		m_InitializeSubscription = RemoteSettings::OnInitialize().Subscribe([] {});
	}
}

void RemoteConfigSetActive::ActiveObject(const bool active) {
	ScreenHelpers::SetActive(m_Object, active);
}
} // namespace Mirrowick::Brenk
