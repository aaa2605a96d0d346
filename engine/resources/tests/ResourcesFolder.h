#pragma once

#include "engine/resources/Resources.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Engine::Testing {
/// A fresh assets root in a temporary folder for each test.
class ResourcesFolder : public ::testing::Test {
protected:
	void SetUp() override {
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		Engine::Resources::ResetForTests();
	}
	void TearDown() override { Engine::Resources::ResetForTests(); }

	/// Writes a file below the assets root.
	void Write(const std::string& relativePath, const std::string& content) const {
		const std::filesystem::path file = m_Folder.Path() / "assets" / relativePath;
		std::filesystem::create_directories(file.parent_path());
		std::ofstream(file, std::ios::binary) << content;
	}

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};
} // namespace Engine::Testing
