#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "toolkit/localization/LocalizationEngine.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvo::Localization {
/// Swaps the image on its object to the sprite of the active language, or the image's own sprite when none is given.
class LocalizedUIImage : public Engine::Behaviour {
public:
	struct LocalizationData {
		LocalizationEngine::Language Language = LocalizationEngine::Language::ENG;
		std::string Sprite;
	};

	LocalizedUIImage() = default;
	LocalizedUIImage(const LocalizedUIImage& other);
	LocalizedUIImage& operator=(const LocalizedUIImage&) = delete;

	/// One entry per language, authored; of two entries for one language the later wins.
	std::vector<LocalizationData> m_Data;

	void RefreshImage();
	void RefreshImageIfNeeded();
	void RefreshImageIfNeeded(LocalizationEngine::Language language);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnDestroy() override { m_LanguageChanged.Reset(); }

private:
	bool m_Initialized = false;
	LocalizationEngine::Language m_Language = LocalizationEngine::Language::ENG;
	Engine::Handle<Engine::Image> m_ImageComponent;
	std::map<LocalizationEngine::Language, std::string> m_Sprites;
	std::string m_DefaultSprite;
	Engine::Subscription m_LanguageChanged;
};
} // namespace Tarvo::Localization
