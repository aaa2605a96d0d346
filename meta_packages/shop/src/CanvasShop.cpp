/*
 * Gathers the shop's tabs and tween animators when it awakes, binds the tabs once, and shows one
 * tab at a time by telling each whether it is the chosen one. Initialization has to come before a
 * tab is shown, since the tabs find their cells and previews there. _Show therefore calls it
 * itself, and m_TabsInitialized turns any further call into a no-op.
 */
#include "meta_packages/shop/CanvasShop.h"

#include "meta_packages/shop/BaseShopTab.h"

#include "meta_packages/template_core/BaseGameManager.h"

#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/tween_animators/TweenAnimatorExtensions.h"

#include "foundations/core/Debug.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::Shop {
void CanvasShop::Awake() {
	BaseCanvas::Awake();
	m_BaseTabs.clear();
	for (BaseShopTab* const tab : GetComponentsInChildren<BaseShopTab>()) {
		m_BaseTabs.emplace_back(tab);
	}
	m_Tweeners.clear();
	for (TweenAnimators::TweenAnimator* const animator : GetComponentsInChildren<TweenAnimators::TweenAnimator>()) {
		m_Tweeners.emplace_back(animator);
	}
}

void CanvasShop::OnDestroy() {
	BaseCanvas::OnDestroy();
	// The listener captures this, so it must not stay on a button that outlives the canvas.
	if (Engine::Button* const close = m_CloseButton.Get(); close != nullptr && m_CloseClick) {
		close->onClick.RemoveListener(*m_CloseClick);
	}
	m_CloseClick.reset();
}

void CanvasShop::Initialization() {
	if (m_TabsInitialized) {
		return;
	}
	m_TabsInitialized = true;
	if (Engine::Button* const close = m_CloseButton.Get(); close != nullptr && !m_CloseClick) {
		m_CloseClick = close->onClick.AddListener([this] { Close(); });
	}
	for (const Engine::Handle<BaseShopTab>& tab : m_BaseTabs) {
		if (BaseShopTab* const live = tab.Get()) {
			live->Initialize(*this);
		}
	}
}

void CanvasShop::ChangeTab(const BaseShopTab& tab) {
	for (const Engine::Handle<BaseShopTab>& each : m_BaseTabs) {
		if (BaseShopTab* const live = each.Get()) {
			live->ShowVisuals(live == &tab);
		}
	}
}

void CanvasShop::Close() {
	if (Templates::Core::BaseGameManager* const states = Templates::Core::BaseGameManager::Instance()) {
		states->InMenu();
	} else {
		Debug::LogError("[Shop] No state holder to go back to the menu with");
	}
}

void CanvasShop::BumpFeedbackVisualization(int /*value*/) {
	Engine::RawImage* const image = m_RawImage.Get();
	if (image == nullptr) {
		return;
	}
	Engine::Transform& transform = image->transform();
	// A bump during an earlier shake finds the image at some in-between scale. The reset gives
	// each shake the same base of one, and the kill keeps two tweens from driving one scale
	// together.
	transform.SetLocalScale(Engine::Vector3::one);
	Engine::Tweens::Kill(transform);
	Engine::Tweens::ShakeScale(transform, 1.0f, 0.05f, 10, 90.0f, true);
}

Engine::Routine CanvasShop::_Show() {
	// Tabs bound at the first frame: a show asked for before then binds them first.
	Initialization();
	// Each show starts on the first tab, whichever was open before.
	if (!m_BaseTabs.empty() && m_BaseTabs.front()) {
		ChangeTab(*m_BaseTabs.front().Get());
	}
	return TweenAnimators::TweenAnimatorExtensions::WaitForCompletion(m_Tweeners);
}

Engine::Routine CanvasShop::_Hide() {
	return TweenAnimators::TweenAnimatorExtensions::WaitForCompletion(m_Tweeners);
}
} // namespace Tarvo::Shop
