/*
 * Connects the plugin to the game: Awake starts the plugin and adds the features, OnMessage passes
 * dialog replies on, and OnDestroy ends the delivery.
 */
#include "mobile_services/native_bridge/android/AndroidNative.h"

#include "sdks/android_bridge/JavaClass.h"
#include "sdks/android_bridge/MessageReceivers.h"

#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Native::Android {

void AndroidNative::Awake() {
	m_ReceiverName = sceneObject().name();
	const Sdks::AndroidBridge::JavaClass plugin(PLUGIN_PACKAGE);
	plugin.CallStatic("Initialize", {m_ReceiverName});
	m_NativeInstance = plugin.GetStaticObject("Instance");
	// The callback captures a handle and not the bare pointer, so a message that comes after
	// destruction is dropped.
	Sdks::AndroidBridge::MessageReceivers::Register(
	    m_ReceiverName,
	    [handle = Engine::Handle<AndroidNative>(this)](std::string_view method, std::string_view message) {
		    if (const AndroidNative* native = handle.Get()) {
			    native->OnMessage(method, message);
		    }
	    });
	// Must follow the fetch of m_NativeInstance, from which the features take their Java objects.
	AddFeatures([this](ANFeature& feature) { feature.Initialize(m_NativeInstance); });
}

void AndroidNative::OnDestroy() {
	// Uses the name stored in Awake, so renaming the scene object later still removes the right
	// receiver.
	Sdks::AndroidBridge::MessageReceivers::Unregister(m_ReceiverName);
}

void AndroidNative::OnMessage(const std::string_view method, const std::string_view message) const {
	if (method != "DialogCallback") {
		Debug::LogWarningCat("[AndroidNative] Unknown message from the plugin: ", method);
		return;
	}
	// The reply is dropped if the dialogs feature is already gone.
	if (Android::Dialogs* dialogs = m_DialogsFeature.Get()) {
		dialogs->DialogCallback(message);
	}
}
} // namespace Tarvo::MobileToolkit::Native::Android
