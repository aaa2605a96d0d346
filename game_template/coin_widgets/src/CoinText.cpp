/*
 * Keeps a coin label in step with the saved balance. A wallet change schedules a tick, and each
 * tick reads the number back from the label's own text, compares it with the record and
 * reschedules itself while it is behind. The label text is therefore the counter's state, and
 * anything else that writes to it changes where the climb continues.
 */
#include "game_template/coin_widgets/CoinText.h"

#include "game_template/core/Coins.h"
#include "game_template/save_system/BaseData.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "foundations/core/Debug.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace Quennel::GameTemplate::UIWidget {
namespace {
int32_t RecordCoins() {
	const SaveSystem::BaseData* record = SaveSystem::BaseData::GetInstance<SaveSystem::BaseData>();
	return record != nullptr ? record->coins : 0;
}
} // namespace

void CoinText::Start() {
	if (const Engine::Image* icon = m_Settings.CoinImage.Get()) {
		// The icon's resting scale is taken before any punch, as UIAnimation returns to it each
		// time.
		m_Scale = icon->transform().localScale();
	}
	m_Text = Engine::Handle<Engine::Text>(GetComponent<Engine::Text>());
	if (Engine::Text* label = m_Text.Get()) {
		label->SetText("");
	}
	m_CoinsSubscription = Coins::onChanged.Subscribe(
	    [this](int32_t) { ScheduleCall(m_Settings.WaitingTimeBeforeUpdateCoin, [this] { UpdateValue(); }); });
	// Until this runs the label is empty, which UpdateValue cannot parse. The default wait of 0.1
	// s puts the first tick after it.
	ScheduleCall(0.01f, [this] { LoadCoins(); });
}

void CoinText::LoadCoins() {
	ShowCoins();
}

void CoinText::ShowCoins() {
	if (Engine::Text* label = m_Text.Get()) {
		label->SetText(std::to_string(RecordCoins()));
	}
}

void CoinText::UpdateValue() {
	Engine::Text* label = m_Text.Get();
	if (label == nullptr) {
		return;
	}
	const std::string& text = label->text();
	int32_t shown = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
	// Parsing stops at the first character that is no digit, so "12k" yields 12 without an error;
	// comparing the end rejects it. An empty or out-of-range text fails through the error code.
	if (error != std::errc() || end != text.data() + text.size()) {
		if (!m_ReportedUnreadable) {
			m_ReportedUnreadable = true;
			Debug::LogWarningCat("[CoinText] ", name(), ": the label is no whole number, showing the balance");
		}
		ShowCoins();
		return;
	}
	// Read afresh at each tick, so a running climb follows later changes. From 5 with a balance of
	// 8 the label shows 6, 7 and 8, and one last tick finds them equal and stops.
	const int32_t coins = RecordCoins();
	if (shown < coins) {
		label->SetText(std::to_string(shown + 1));
		ScheduleCall(m_Settings.UpdateCoinDelay, [this] { UpdateValue(); });
	} else {
		label->SetText(std::to_string(coins));
	}
}

void CoinText::UIAnimation(double /*value*/) {
	Engine::Image* icon = m_Settings.CoinImage.Get();
	if (icon == nullptr) {
		return;
	}
	Engine::Transform& target = icon->transform();
	// Back to the resting scale first, so that punches in quick succession do not add up.
	target.SetLocalScale(m_Scale);
	Engine::Tweens::Kill(target);
	Engine::Tweens::PunchScale(target, m_Scale * 0.8f, 0.2f, 10, 1.0f);
}

void CoinText::RemapReferences(const Engine::CloneMap& map) {
	// m_Text needs no remapping, since Start looks it up on the component's own object.
	map.Remap(m_Settings.CoinImage);
}
} // namespace Quennel::GameTemplate::UIWidget
