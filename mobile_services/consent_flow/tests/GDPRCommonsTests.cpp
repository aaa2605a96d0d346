/*
 * Checks how a device language leads to a set of consent texts and what happens when texts are
 * missing. The path runs from the system language through LanguageCode to the dictionary, then to
 * a lookup by section and key. Gaps give empty strings and a warning instead of stopping the
 * consent screen, so LogCapture is used to count those warnings.
 */
#include "ConsentWorld.h"

#include "mobile_services/consent_flow/GDPRCommons.h"
#include "mobile_services/consent_flow/advertising_support/ContextScreenManager.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

using ConsentTesting::ConsentWorld;
using Tarvo::MobileToolkit::GDPRCommons;
using Tarvo::MobileToolkit::ProjectType;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;

// Both Chinese variants share the code "cn", while German and Unknown fall back to "en": a German
// device therefore reads "ACCEPT".
TEST(GDPRCommons, DeviceLanguagesPickTheirTexts) {
	const struct Case {
		Engine::Language Language;
		const char* Code;
		const char* Accept;
	} cases[] = {
	    {Engine::Language::ChineseTraditional, "cn", "接受"}, {Engine::Language::ChineseSimplified, "cn", "接受"},
	    {Engine::Language::German, "en", "ACCEPT"},           {Engine::Language::French, "fr", "ACCEPTER"},
	    {Engine::Language::Unknown, "en", "ACCEPT"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Code);
		// Built anew for each case, which resets the loaded resources, so no case relies on texts
		// read by the one before.
		ConsentWorld world;
		Engine::Application::SetSystemLanguage(c.Language);
		EXPECT_EQ(GDPRCommons::LanguageCode(c.Language), c.Code);
		for (const ProjectType type : {ProjectType::Production, ProjectType::VZero}) {
			EXPECT_EQ(GDPRCommons::GetText(GDPRCommons::GetLocalizationDictionary(type), "privacypolicy", "accept"),
			          c.Accept);
		}
		Engine::Application::ResetSystemLanguage();
	}
}

TEST(GDPRCommons, EveryResourceHoldsEveryKeyOfTheFirstScreen) {
	ConsentWorld world;
	// One world serves all three languages, so the dictionary has to follow the language without a
	// reset in between.
	for (const Engine::Language language :
	     {Engine::Language::English, Engine::Language::French, Engine::Language::Chinese}) {
		Engine::Application::SetSystemLanguage(language);
		Engine::Testing::LogCapture log;
		const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(ProjectType::Production);
		for (const char* key : {"header", "termofuse", "termofusecustomize", "privacypolicy", "legalage", "text",
		                        "accept", "interest", "partnerslist"}) {
			EXPECT_FALSE(GDPRCommons::GetText(texts, "privacypolicy", key).empty()) << key;
		}
		// A missing key would warn, so an empty log confirms that each lookup found its entry.
		EXPECT_TRUE(log.Entries().empty());
	}
	Engine::Application::ResetSystemLanguage();
}

TEST(GDPRCommons, AMissingKeyWarnsAndGivesAnEmptyText) {
	ConsentWorld world;
	Engine::Application::SetSystemLanguage(Engine::Language::English);
	Engine::Testing::LogCapture log;
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(ProjectType::Production);
	EXPECT_EQ(GDPRCommons::GetText(texts, "privacypolicy", "nosuchkey"), "");
	// An unknown section behaves like an unknown key: an empty text and one warning naming the
	// pair asked for.
	EXPECT_EQ(GDPRCommons::GetText(texts, "nosection", "header"), "");
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[GDPR] The consent texts have no \"privacypolicy\".\"nosuchkey\""),
	          1);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[GDPR] The consent texts have no \"nosection\".\"header\""), 1);
	Engine::Application::ResetSystemLanguage();
}

TEST(GDPRCommons, WithoutTheTextResourceTheFirstScreenStillAnswers) {
	// Passing false leaves the text files out of the assets folder, so no dictionary can be
	// loaded.
	ConsentWorld world(false);
	Engine::Application::SetSystemLanguage(Engine::Language::English);
	Engine::Testing::LogCapture log;
	Engine::SceneObject& holder = Engine::SceneObject::Create("ContextScreenManager");
	holder.AddComponent<AdvertisingSupport::ContextScreenManager>().AskPermissions();
	world.Sdk.Loop.Step(2);
	EXPECT_EQ(ConsentTesting::LabelText("Header"), "");
	// Several labels ask for their texts, yet the missing resource is reported once.
	EXPECT_EQ(
	    log.Count(Engine::LogType::Warning, "[GDPR] The consent texts \"gdpr_en\" are missing, the labels stay empty"),
	    1);
	// Empty labels must not block the answer: Accept still works and is stored.
	ASSERT_TRUE(ConsentTesting::Press("Accept"));
	EXPECT_EQ(MobileToolkitProfile::Instance().AskConsent(), MobileToolkitProfile::AskConsentBehaviour::HasAsked);
	Engine::Application::ResetSystemLanguage();
}
