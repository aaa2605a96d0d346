/*
 * Extends the skin world with the pieces that screen tests share: an interface manager with its
 * group, running analytics and a game manager. The constructor starts analytics first and ends by
 * stepping past its start delay, so a test body begins with events being recorded. The helpers
 * read those events back and build child objects for screens.
 */
#pragma once

#include "SkinWorld.h"

#include "game/brenk/InterfaceManager.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "engine/ui/UIGroup.h"

#include <string>
#include <vector>

namespace BrenkTests {
/// The skin world with its screen manager (interface group free), game analytics started and the game manager.
class ScreenWorld : public SkinWorld {
protected:
	ScreenWorld() {
		Sdks::GameAnalytics::GameAnalyticsSdk::Initialize();
		Engine::SceneObject& screens = Engine::SceneObject::Create("Interface");
		Screens = &screens.AddComponent<Mirrowick::Brenk::InterfaceManager>();
		Group = &screens.AddComponent<Engine::UIGroup>();
		Screens->m_MainCanvasGroup = Engine::Handle<Engine::UIGroup>(Group);
		Game = &CreateGame();
		// The extra 0.1 puts the clock past the delay rather than on it.
		Sdk.StepSeconds(Sdks::GameAnalytics::GameAnalyticsSdk::Settings().InitializationDelaySeconds + 0.1);
		Loop->Step();
	}

	// A value is marked but its number dropped, so a bare name in the result means the event was
	// sent without one.
	[[nodiscard]] static std::vector<std::string> DesignEvents() {
		std::vector<std::string> events;
		for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
		         Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewDesignEvent")) {
			events.push_back(event.GetString("eventName") + (event.Find("value") != nullptr ? " with value" : ""));
		}
		return events;
	}

	// Returns a handle so that the result can go straight into a component's field.
	static Engine::Handle<Engine::SceneObject> Child(Engine::SceneObject& parent, const std::string& name,
	                                                 const bool active = true) {
		Engine::SceneObject& child = Engine::SceneObject::Create(name);
		child.transform().SetParent(&parent.transform());
		child.SetActive(active);
		return Engine::Handle<Engine::SceneObject>(&child);
	}

	Mirrowick::Brenk::InterfaceManager* Screens = nullptr;
	Engine::UIGroup* Group = nullptr;
	Mirrowick::Brenk::GameManager* Game = nullptr;
};
} // namespace BrenkTests
