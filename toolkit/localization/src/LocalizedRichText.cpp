/*
 * Keeps a text label in step with the active language. A language event passes through the
 * MarkShown rule and, if the language is new to this component, RefreshText looks the text up and
 * writes it to the label. Calling RefreshText directly skips that rule, which is how a changed id
 * or variable shows at once.
 */
#include "toolkit/localization/LocalizedRichText.h"

#include "ShownLanguage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Localization {
LocalizedRichText::LocalizedRichText(const LocalizedRichText& other)
    : Behaviour(other), m_TextID(other.m_TextID), m_Variables(other.m_Variables), m_Case(other.m_Case) {}

void LocalizedRichText::Awake() {
	m_LanguageChanged = LocalizationEngine::OnLanguageChanged.Subscribe(
	    [this](const LocalizationEngine::Language language) { RefreshTextIfNeeded(language); });
}

void LocalizedRichText::RefreshText() {
	// Looked up on first use and not copied by the copy constructor, so a copy finds the label on
	// its own object.
	if (!m_Text) {
		m_Text = Engine::Handle<Engine::Text>(GetComponent<Engine::Text>());
	}
	Engine::Text* label = m_Text.Get();
	if (label == nullptr) {
		return;
	}
	label->SetText(LocalizationEngine::GetText(m_TextID, m_Case, m_Variables));
	// New text can change the label's size, so the enclosing group is laid out again immediately.
	if (const Engine::LayoutGroup* group = GetComponentInParent<Engine::LayoutGroup>()) {
		if (auto* rect = dynamic_cast<Engine::RectTransform*>(&group->transform())) {
			Engine::LayoutRebuilder::RebuildLayoutNow(*rect);
		}
	}
}

void LocalizedRichText::RefreshTextIfNeeded() {
	RefreshTextIfNeeded(LocalizationEngine::ActiveLanguage());
}

void LocalizedRichText::RefreshTextIfNeeded(const LocalizationEngine::Language language) {
	if (Detail::MarkShown(m_Initialized, m_Language, language)) {
		RefreshText();
	}
}

std::string LocalizedRichText::GetObjectPath(const Engine::SceneObject& object) {
	std::string path = "/" + object.name();
	// Walks up to the root, prepending names: "/Title" becomes "/Canvas/Title".
	for (const Engine::Transform* parent = object.transform().parent(); parent != nullptr; parent = parent->parent()) {
		path = "/" + parent->sceneObject().name() + path;
	}
	return path;
}
} // namespace Tarvo::Localization
