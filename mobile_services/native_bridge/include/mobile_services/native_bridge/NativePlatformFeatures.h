/*
 * Implements the platform accessors over five components, whose types are chosen by the template
 * arguments. A derived platform calls AddFeatures, which creates each component on the platform's
 * own scene object and stores a handle to it. The accessors dereference those handles without a
 * check, so AddFeatures has to run before any of them is called.
 */
#pragma once

#include "mobile_services/native_bridge/INativePlatform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::MobileToolkit::Native {
/// A native platform whose five features are components of its own object.
template <typename TDialogs, typename TSharing, typename TNotifications, typename TVibrations, typename TTracking>
class NativePlatformFeatures : public Engine::Behaviour, public INativePlatform {
public:
	IDialogs& Dialogs() override { return *m_DialogsFeature.Get(); }
	ISocialSharing& SocialSharing() override { return *m_SharingFeature.Get(); }
	ILocalNotifications& LocalNotifications() override { return *m_LocalNotificationsFeature.Get(); }
	IVibrations& Vibrations() override { return *m_VibrationsFeature.Get(); }
	ITrackingAuthorization& TrackingAuthorization() override { return *m_TrackingAuthorizationFeature.Get(); }

protected:
	/// Adds the features in the order dialogs, sharing, notifications, vibrations, tracking, each handed to prepare
	/// right after it is added.
	template <typename Prepare> void AddFeatures(const Prepare& prepare) {
		m_DialogsFeature = Add<TDialogs>(prepare);
		m_SharingFeature = Add<TSharing>(prepare);
		m_LocalNotificationsFeature = Add<TNotifications>(prepare);
		m_VibrationsFeature = Add<TVibrations>(prepare);
		m_TrackingAuthorizationFeature = Add<TTracking>(prepare);
	}

	// Empty until AddFeatures fills them.
	Engine::Handle<TDialogs> m_DialogsFeature;
	Engine::Handle<TSharing> m_SharingFeature;
	Engine::Handle<TNotifications> m_LocalNotificationsFeature;
	Engine::Handle<TVibrations> m_VibrationsFeature;
	Engine::Handle<TTracking> m_TrackingAuthorizationFeature;

private:
	// Calls prepare before the handle is returned and stored, so prepare must use the reference it
	// is given; the accessor for this feature is not usable yet, while those for features added
	// earlier are.
	template <typename T, typename Prepare> Engine::Handle<T> Add(const Prepare& prepare) {
		T& feature = sceneObject().template AddComponent<T>();
		prepare(feature);
		return Engine::Handle<T>(feature);
	}
};
} // namespace Tarvo::MobileToolkit::Native
