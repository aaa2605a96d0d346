#pragma once

#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/testing/TemporaryFolder.h"

#include <string_view>

namespace Tarvo::MobileToolkit::Testing {
/// A fresh engine stepped by hand (SDK records and the preference store in a temporary folder) with its own
/// assets folder holding only analytics settings that let a development build send.
class ToolkitTestWorld {
public:
	explicit ToolkitTestWorld(float deltaTime = 0.02f);
	~ToolkitTestWorld();
	ToolkitTestWorld(const ToolkitTestWorld&) = delete;
	ToolkitTestWorld& operator=(const ToolkitTestWorld&) = delete;

	/// Writes Resources/<name>.json and forgets the loaded assets, so the next load reads it.
	void WriteAsset(std::string_view name, std::string_view json);
	/// As a new launch sees the store: closed and opened again from its file.
	static void ReopenPreferenceStore();

	Engine::Testing::TemporaryFolder Assets;
	Sdks::Testing::SdkTestEnvironment Sdk;
};
} // namespace Tarvo::MobileToolkit::Testing
