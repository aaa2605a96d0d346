/*
 * Shows a sprite per language on an image, falling back to the sprite the image had at Awake.
 * Awake turns the authored list into a map and subscribes to language events; each refresh then
 * goes through MarkShown, which records the language that RefreshImage looks up.
 */
#include "toolkit/localization/LocalizedUIImage.h"

#include "ShownLanguage.h"

namespace Tarvo::Localization {
LocalizedUIImage::LocalizedUIImage(const LocalizedUIImage& other) : Behaviour(other), m_Data(other.m_Data) {}

void LocalizedUIImage::Awake() {
	m_ImageComponent = Engine::Handle<Engine::Image>(GetComponent<Engine::Image>());
	// Must be read before the first refresh below, which may replace the sprite.
	if (const Engine::Image* image = m_ImageComponent.Get()) {
		m_DefaultSprite = image->sprite();
	}
	for (const LocalizationData& data : m_Data) {
		// Assignment lets a later entry for the same language win.
		m_Sprites[data.Language] = data.Sprite;
	}
	m_LanguageChanged = LocalizationEngine::OnLanguageChanged.Subscribe(
	    [this](const LocalizationEngine::Language language) { RefreshImageIfNeeded(language); });
	RefreshImageIfNeeded();
}

void LocalizedUIImage::RefreshImage() {
	Engine::Image* image = m_ImageComponent.Get();
	if (image == nullptr) {
		return;
	}
	const auto sprite = m_Sprites.find(m_Language);
	image->SetSprite(sprite != m_Sprites.end() ? sprite->second : m_DefaultSprite);
}

void LocalizedUIImage::RefreshImageIfNeeded() {
	RefreshImageIfNeeded(LocalizationEngine::ActiveLanguage());
}

void LocalizedUIImage::RefreshImageIfNeeded(const LocalizationEngine::Language language) {
	if (Detail::MarkShown(m_Initialized, m_Language, language)) {
		RefreshImage();
	}
}
} // namespace Tarvo::Localization
