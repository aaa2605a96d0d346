#pragma once

#include "mobile_services/toolkit_manager/IInstantiablePlatform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Tarvo::Facebook {
/// The app-events adapter: starts the SDK at its first frame with the consent switches the profile allows.
class FacebookManager : public Engine::Behaviour, public MobileToolkit::IInstantiablePlatform {
public:
	/// Raised once the SDK is initialised (never when its initialisation failed).
	[[nodiscard]] static Engine::Event<FacebookManager>& OnInit();

	/// Ends at once; the SDK starts at this component's first frame.
	Engine::Routine Instantiate(Engine::SceneObject& platformObject) override;
	[[nodiscard]] std::string GetName() override { return "Facebook"; }
	/// Registers this adapter with the toolkit manager (its static initialiser).
	static void RegisterPlatform();

protected:
	void Start() override;

private:
	/// Nothing when the SDK is not initialised; otherwise the consent switches, the codeless UI events off, the
	/// app activation, then OnInit.
	void InitCallback();
};
} // namespace Tarvo::Facebook
