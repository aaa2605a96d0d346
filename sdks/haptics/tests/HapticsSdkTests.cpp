#include "sdks/haptics/HapticsSdk.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "sdks/common/SdkRecord.h"

#include "engine/core/EngineState.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using Sdks::Haptics::HapticsSdk;
using Sdks::Haptics::HapticType;

TEST(HapticsSdk, TheDesktopHasNoHapticsUntilASettingSaysSoAndAResetTakesItBack) {
	Sdks::Testing::SdkTestEnvironment sdk;
	EXPECT_FALSE(HapticsSdk::DeviceSupportsHaptics());
	HapticsSdk::Settings().DeviceSupportsHaptics = true;
	EXPECT_TRUE(HapticsSdk::DeviceSupportsHaptics());
	// The reset discards the changed setting, so support is off again without the test clearing
	// it.
	Engine::EngineState::Reset();
	EXPECT_FALSE(HapticsSdk::DeviceSupportsHaptics());
}

TEST(HapticsSdk, PresetsAreRecordedByNameAndNumberWithWhetherTheyPlayed) {
	// One request and the entry expected for it, as JSON text without its frame. The last two
	// cases use numbers outside the enumeration, which keep their value but are named "Unknown".
	struct Case {
		HapticType Type;
		bool Supported;
		const char* Expected;
	};
	const Case cases[] = {
	    {HapticType::Selection, true, R"({"call":"PlayPreset","type":"Selection","value":0,"played":true})"},
	    {HapticType::SoftImpact, true, R"({"call":"PlayPreset","type":"SoftImpact","value":8,"played":true})"},
	    {HapticType::Success, false, R"({"call":"PlayPreset","type":"Success","value":1,"played":false})"},
	    {static_cast<HapticType>(42), true, R"({"call":"PlayPreset","type":"Unknown","value":42,"played":true})"},
	    {static_cast<HapticType>(-1), true, R"({"call":"PlayPreset","type":"Unknown","value":-1,"played":true})"},
	};
	for (const Case& testCase : cases) {
		SCOPED_TRACE(testCase.Expected);
		// Made per case, so the single entry expected below is this case's own.
		Sdks::Testing::SdkTestEnvironment sdk;
		HapticsSdk::Settings().DeviceSupportsHaptics = testCase.Supported;
		HapticsSdk::PlayPreset(testCase.Type);
		const std::vector<Engine::Json> played = sdk.Recorded(HapticsSdk::RECORD, "PlayPreset");
		ASSERT_EQ(played.size(), 1u);
		// The frame depends on when the call ran, so it is left out of the comparison. The other
		// members are copied in the order they are stored, which the text comparison relies on.
		Engine::Json withoutFrame = Engine::Json::MakeObject();
		for (const auto& [key, value] : played[0].Items()) {
			if (key != "frame") {
				withoutFrame.Set(key, value);
			}
		}
		EXPECT_EQ(withoutFrame.Dump(), testCase.Expected);
	}
}

TEST(HapticsSdk, VibrationsAndPresetsAreRecordedInTheOrderPlayedOnTheirFrame) {
	Sdks::Testing::SdkTestEnvironment sdk;
	HapticsSdk::PlayVibration();
	// Moves the frame count on, so the first vibration's frame differs from that of the two later
	// calls.
	sdk.Loop.Step(2);
	const int laterFrame = Engine::Time::FrameCount();
	HapticsSdk::PlayPreset(HapticType::HeavyImpact);
	HapticsSdk::PlayVibration();
	// Reads the whole record instead of filtering by call, since the order between different calls
	// is what is checked.
	const std::vector<Engine::Json> all = Sdks::Common::SdkRecord::ReadAll(HapticsSdk::RECORD);
	ASSERT_EQ(all.size(), 3u);
	EXPECT_EQ(all[0].GetString("call"), "PlayVibration");
	EXPECT_EQ(all[1].GetString("type"), "HeavyImpact");
	EXPECT_EQ(all[2].GetString("call"), "PlayVibration");
	EXPECT_LT(all[0].GetInt("frame"), laterFrame);
	EXPECT_EQ(all[2].GetInt("frame"), laterFrame);
}

TEST(HapticsSdk, EverySupportTestIsRecordedWithItsAnswerAndPlayingAPresetAsksNone) {
	Sdks::Testing::SdkTestEnvironment sdk;
	EXPECT_FALSE(HapticsSdk::DeviceSupportsHaptics());
	HapticsSdk::Settings().DeviceSupportsHaptics = true;
	EXPECT_TRUE(HapticsSdk::DeviceSupportsHaptics());
	HapticsSdk::PlayPreset(HapticType::Warning);
	const std::vector<Engine::Json> all = Sdks::Common::SdkRecord::ReadAll(HapticsSdk::RECORD);
	// Two support tests and one preset make three entries; a fourth would mean that PlayPreset had
	// asked for support through the recorded test.
	ASSERT_EQ(all.size(), 3u);
	EXPECT_EQ(all[0].GetString("call"), "DeviceSupportsHaptics");
	EXPECT_FALSE(all[0].GetBool("supported"));
	EXPECT_EQ(all[1].GetString("call"), "DeviceSupportsHaptics");
	EXPECT_TRUE(all[1].GetBool("supported"));
	EXPECT_EQ(all[2].GetString("call"), "PlayPreset");
}
