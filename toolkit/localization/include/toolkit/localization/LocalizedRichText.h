/*
 * Declares the component that ties a text id, its variables and a letter case to a label. The
 * setters only store their values, so after changing them a caller runs a refresh to update the
 * label. Start asks for the first refresh, which lets code that runs earlier set the id
 * beforehand.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "toolkit/localization/LocalizationEngine.h"

#include <string>
#include <vector>

namespace Tarvo::Localization {
/// Keeps the label on its object showing one text id in the active language.
class LocalizedRichText : public Engine::Behaviour {
public:
	LocalizedRichText() = default;
	LocalizedRichText(const LocalizedRichText& other);
	LocalizedRichText& operator=(const LocalizedRichText&) = delete;

	[[nodiscard]] const std::string& TextID() const { return m_TextID; }
	// The label keeps its old text until the next refresh.
	void SetTextID(std::string textID) { m_TextID = std::move(textID); }
	[[nodiscard]] const std::vector<std::string>& Variables() const { return m_Variables; }
	void SetVariables(std::vector<std::string> variables) { m_Variables = std::move(variables); }
	[[nodiscard]] LocalizationEngine::Case Case() const { return m_Case; }
	void SetCase(const LocalizationEngine::Case casing) { m_Case = casing; }

	void RefreshText();
	void RefreshTextIfNeeded();
	void RefreshTextIfNeeded(LocalizationEngine::Language language);

	/// "/Canvas/Panel/Title" for Title under Panel under the root Canvas.
	[[nodiscard]] static std::string GetObjectPath(const Engine::SceneObject& object);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Start() override { RefreshTextIfNeeded(); }
	// The language event is static and outlives this component, so the subscription is given up
	// here rather than left to call into a destroyed object.
	void OnDestroy() override { m_LanguageChanged.Reset(); }

private:
	std::string m_TextID;
	std::vector<std::string> m_Variables;
	LocalizationEngine::Case m_Case = LocalizationEngine::Case::Keep;
	bool m_Initialized = false;
	LocalizationEngine::Language m_Language = LocalizationEngine::Language::ENG;
	Engine::Handle<Engine::Text> m_Text;
	Engine::Subscription m_LanguageChanged;
};
} // namespace Tarvo::Localization
