#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/SingletonComponent.h"
#include "toolkit/widgets/FlashEffect.h"
#include "toolkit/widgets/Shaker.h"

#include <cstdint>
#include <vector>

namespace Quennel::GameTemplate {
namespace Detail {
/// Waits seconds of scaled time (a timed wait even for 0), then sets target active or inactive; a target destroyed
/// meanwhile is logged and skipped.
Engine::Routine SetActiveAfterRoutine(Engine::Handle<Engine::SceneObject> target, bool active, float seconds);
/// Logs that the manager has no widget assigned for the operation.
void ReportMissingWidget(const char* operation);
} // namespace Detail

/// Base of a game's screen manager, its own scene singleton (T): the standard canvases, two ad-pacing settings and a
/// delayed show and hide.
template <typename T> class BaseInterfaceManager : public Tarvo::Core::Singletons::SingletonComponent<T> {
public:
	/// Sets obj active or inactive after time seconds of scaled game time, never within the calling frame (the
	/// next frame at the earliest, even for 0). Calls run independently, so the last one to end wins. The change is
	/// lost when this manager's object is deactivated or destroyed first; a destroyed obj is logged and skipped.
	void SetActiveAfter(const Engine::Handle<Engine::SceneObject> obj, const bool active, const float time) {
		this->StartRoutine(Detail::SetActiveAfterRoutine(obj, active, time));
	}
	/// One full-screen flash of m_Flash lasting time seconds, every other setting at the widget's defaults; logged
	/// and skipped without a flash widget.
	void Flash(const float time) {
		if (Tarvo::Widgets::FlashEffect* const flash = m_Flash.Get()) {
			flash->Flash(time);
			return;
		}
		Detail::ReportMissingWidget("Flash");
	}
	/// One shake of m_Shaker with the widget's default parameters; logged and skipped without a shaker.
	void Shake() {
		if (Tarvo::Widgets::Shaker* const shaker = m_Shaker.Get()) {
			shaker->Shake();
			return;
		}
		Detail::ReportMissingWidget("Shake");
	}

	// SETTINGS
	float m_DelayBetweenNextAd = 1.0f;
	/// An interstitial is considered only past this saved level index.
	int32_t m_LevelBeforeFirstAd = 2;
	bool m_SecurityOnNextClicked = false;
	// WIDGET
	Engine::Handle<Tarvo::Widgets::FlashEffect> m_Flash;
	Engine::Handle<Tarvo::Widgets::Shaker> m_Shaker;
	// REFERENCES
	Engine::Handle<Engine::SceneObject> m_CNV_MENU;
	Engine::Handle<Engine::SceneObject> m_CNV_INGAME;
	Engine::Handle<Engine::SceneObject> m_CNV_WIN;
	Engine::Handle<Engine::SceneObject> m_CNV_LOSE;
	Engine::Handle<Engine::SceneObject> m_CNV_SETTINGS;
	Engine::Handle<Engine::SceneObject> m_CNV_LEVEL;
	Engine::Handle<Engine::SceneObject> m_CNV_COINS;

protected:
	BaseInterfaceManager() = default;

	/// SetActiveAfter for every canvas that is set; the missing ones are skipped.
	void Switch(const std::vector<Engine::Handle<Engine::SceneObject>>& canvases, const bool active,
	            const float delay = 0.0f) {
		for (const Engine::Handle<Engine::SceneObject>& canvas : canvases) {
			if (canvas) {
				SetActiveAfter(canvas, active, delay);
			}
		}
	}
};
} // namespace Quennel::GameTemplate
