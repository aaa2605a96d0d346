/*
 * Runs the manager against the SDK test environment and compares the calls recorded by the haptics
 * library, in order, with an expected text. One test walks through the four pairs of switch and
 * device support; the other loads no record and expects the request to throw before any call
 * reaches the library.
 */
#include "game_template/vibration/VibrationManager.h"

#include "game_template/save_system/LevelBasedData.h"
#include "game_template/save_system/Save.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/haptics/HapticsSdk.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Quennel::SaveSystem::LevelBasedData;
using Quennel::SaveSystem::Save;
using Quennel::Vibration::HapticType;
using Quennel::Vibration::VibrationManager;
using Sdks::Haptics::HapticsSdk;

namespace {
// What reached the haptics library, one "call[ type][=answer]" entry per request.
std::string Haptics() {
	// Two entries, a support test answered true and a Success preset, read
	// "DeviceSupportsHaptics=yes, PlayPreset Success"; no entries give an empty text.
	std::string calls;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(HapticsSdk::RECORD)) {
		calls += (calls.empty() ? "" : ", ") + entry.GetString("call");
		if (entry.Contains("type")) {
			calls += " " + entry.GetString("type");
		}
		if (entry.Contains("supported")) {
			calls += entry.GetBool("supported") ? "=yes" : "=no";
		}
	}
	return calls;
}
} // namespace

TEST(VibrationManager, PlaysThroughTheSwitchAndTheDevicesSupport) {
	const struct Case {
		const char* Name;
		bool Vibrations;
		bool Supported;
		const char* Expected;
	} cases[] = {
	    {"off", false, true, ""},
	    {"off on a device without haptics", false, false, ""},
	    {"on, supported", true, true, "DeviceSupportsHaptics=yes, PlayPreset Success"},
	    {"on, unsupported", true, false, "DeviceSupportsHaptics=no, PlayVibration"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Sdks::Testing::SdkTestEnvironment sdk;
		Engine::PreferenceStore::ReloadForTests();
		// The manager reads its switch from the loaded record, so the load has to come before
		// Vibration; writing through the returned reference changes that same record.
		Save::Load<LevelBasedData>(nullptr, Save::KEYNAME).vibrations = c.Vibrations;
		HapticsSdk::Settings().DeviceSupportsHaptics = c.Supported;
		const VibrationManager& manager = Engine::SceneObject::Create("Vibration").AddComponent<VibrationManager>();
		manager.Vibration(HapticType::Success);
		EXPECT_EQ(Haptics(), c.Expected);
		EXPECT_EQ(manager.HasVibration(), c.Vibrations);
		Engine::PreferenceStore::ReloadForTests();
	}
}

TEST(VibrationManager, NeedsALoadedRecord) {
	Sdks::Testing::SdkTestEnvironment sdk;
	const VibrationManager& manager = Engine::SceneObject::Create("Vibration").AddComponent<VibrationManager>();
	// The switch is read before anything else and that read throws, so the list of calls stays
	// empty.
	EXPECT_THROW(manager.Vibration(HapticType::LightImpact), std::logic_error);
	EXPECT_EQ(Haptics(), "");
}
