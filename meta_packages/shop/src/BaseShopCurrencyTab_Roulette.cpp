#include "meta_packages/shop/BaseShopCurrencyTab.h"

#include "meta_packages/shop/SkinButton.h"

#include "ShopFeedback.h"

#include "meta_packages/template_core/InputLockGuard.h"

#include "engine/core/Time.h"
#include "engine/random/SharedRandom.h"

namespace Tarvo::Shop {
/// What a running roulette holds: "ShopLock", and the paid-for skin of the highlighted cell. However the routine
/// ends, stopped with its tab or its scene included, the lock is released and the skin is unlocked: the coins are
/// already spent.
class BaseShopCurrencyTab::Roulette {
public:
	explicit Roulette(BaseShopCurrencyTab& tab) : m_Tab(tab) {
		tab.m_RouletteRunning = true;
		m_Lock.Take(CONTROL_LOCK_ID);
	}
	~Roulette() {
		if (!m_Finished) {
			// No feedback: the tab may be going, with its scene.
			if (SkinButton* const cell = m_Current.Get()) {
				cell->RandomUnlockPicked();
			} else if (m_Skin != nullptr) {
				m_Skin->Unlock();
			}
		}
		if (BaseShopCurrencyTab* const tab = m_Tab.Get()) {
			tab->m_RouletteRunning = false;
		}
		m_Lock.Release();
	}
	Roulette(const Roulette&) = delete;
	Roulette& operator=(const Roulette&) = delete;

	void Highlight(const Engine::Handle<SkinButton>& cell) {
		m_Current = cell;
		m_Skin = cell ? cell.Get()->Skin() : nullptr;
	}
	[[nodiscard]] SkinButton* Current() const { return m_Current.Get(); }
	/// The regular end: the tab unlocks with feedback, then the lock goes.
	void Finish(BaseShopCurrencyTab& tab) {
		m_Finished = true;
		if (SkinButton* const cell = m_Current.Get()) {
			tab.UnlockSkin(*cell);
		} else if (m_Skin != nullptr) {
			m_Skin->Unlock();
		}
	}

private:
	Engine::Handle<BaseShopCurrencyTab> m_Tab;
	Engine::Handle<SkinButton> m_Current;
	const Templates::Core::BaseSkin* m_Skin = nullptr;
	Templates::Core::InputLockGuard m_Lock;
	bool m_Finished = false;
};

Engine::Routine BaseShopCurrencyTab::CO_UnlockRandomSkin(std::vector<Engine::Handle<SkinButton>> skinSelectors) {
	Roulette roulette(*this);
	roulette.Highlight(skinSelectors.front());
	std::vector<int32_t> randomIndex = CreateRandomIndexList(skinSelectors, roulette.Current());
	float deltaTime = 0.0f;
	float currentChangerValue = 0.0f;
	float currentOffset = m_UnlockRandomDefaultOffset;
	while (deltaTime < m_UnlockRandomDuration) {
		const float a = currentChangerValue + currentOffset;
		if (deltaTime > a) {
			if (randomIndex.empty()) {
				randomIndex = CreateRandomIndexList(skinSelectors, roulette.Current());
			}
			const int k = Engine::SharedRandom::Range(0, static_cast<int>(randomIndex.size()));
			const int32_t value = randomIndex[static_cast<std::size_t>(k)];
			randomIndex.erase(randomIndex.begin() + k);
			roulette.Highlight(skinSelectors[static_cast<std::size_t>(value)]);
			if (SkinButton* const cell = roulette.Current()) {
				SkinButtonClicked(*cell);
			}
			currentChangerValue = a;
			currentOffset += m_UnlockRandomOffsetCurve.Evaluate(deltaTime / m_UnlockRandomDuration);
		}
		deltaTime += Engine::Time::DeltaTime();
		co_await Engine::Wait::NextFrame();
	}
	roulette.Finish(*this);
}
} // namespace Tarvo::Shop
