#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds::Detail {
/// A copy of the template, kept across scene loads; null (logged by the engine) when no template has the name.
Engine::SceneObject* MakeOverlay(std::string_view templateName);
/// Adds pressed to the first button on the object, or on the child of that name when one is given.
void OnButton(Engine::SceneObject& overlay, std::string_view childName, std::function<void()> pressed);
/// pressed wrapped so it runs only while the unit's manager lives (an overlay may outlive it).
template <typename Manager>
std::function<void()> WhileAlive(const Engine::Handle<Manager>& manager, std::function<void()> pressed) {
	return [manager, pressed = std::move(pressed)] {
		if (manager.Get() != nullptr) {
			pressed();
		}
	};
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds::Detail
