#include "foundations/engine_extensions/Materials.h"
#include "foundations/engine_extensions/Shaders.h"
#include "foundations/engine_extensions/TextureExtensions.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::EngineExtensions {
namespace {
using Engine::ShaderPropertyType;

std::shared_ptr<Engine::Material> Named(const std::string& name) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
	material->SetName(name);
	return material;
}

TEST(Shaders, ListTheColourPropertiesInDeclarationOrder) {
	const Engine::Shader mixed("Mixed", {Engine::Shader::Find("Unlit/Color")->pass(0)}, 2000,
	                           {{"_MainTex", ShaderPropertyType::Texture},
	                            {"_Tint", ShaderPropertyType::Color},
	                            {"_Glow", ShaderPropertyType::Float},
	                            {"_Rim", ShaderPropertyType::Color}});
	EXPECT_EQ(Shaders::GetColorPropertiesNames(mixed), (std::vector<std::string>{"_Tint", "_Rim"}));
	EXPECT_TRUE(Shaders::ContainsColorPropertiesNames(mixed));
	EXPECT_EQ(Shaders::GetColorPropertiesNames(*Engine::Shader::Find("Unlit/Texture")),
	          (std::vector<std::string>{"_Color"}));

	const Engine::Shader plain("Plain", {Engine::Shader::Find("Unlit/Color")->pass(0)}, 2000,
	                           {{"_MainTex", ShaderPropertyType::Texture}});
	std::vector<std::string> names{"stale"};
	EXPECT_FALSE(Shaders::TryGetColorPropertiesNames(plain, names));
	EXPECT_TRUE(names.empty());
	EXPECT_FALSE(Shaders::ContainsColorPropertiesNames(plain));
	EXPECT_TRUE(Shaders::TryGetColorPropertiesNames(mixed, names));
	EXPECT_EQ(names.size(), 2u);
}

TEST(Materials, FindTheOriginalByTheNameWithoutItsSuffix) {
	const std::string suffix = " (ColorPalette)";
	const std::shared_ptr<Engine::Material> oak = Named("Oak");
	const std::shared_ptr<Engine::Material> oakSpace = Named("Oak ");
	const std::shared_ptr<Engine::Material> instance = Named("Oak (ColorPalette)");
	EXPECT_EQ(Materials::FindOriginalMaterial(instance, suffix), oak);
	EXPECT_EQ(Materials::FindOriginalMaterial(oak, suffix), oak);
	// The suffix is cut from the end wherever it occurs: "Oak (ColorPalette)x" loses 15 characters, "Oak " stays.
	EXPECT_EQ(Materials::FindOriginalMaterial(Named("Oak (ColorPalette)x"), suffix), oakSpace);
	EXPECT_EQ(Materials::FindOriginalMaterial(Named("Elm (ColorPalette)"), suffix), nullptr);

	Engine::Testing::LogCapture log;
	EXPECT_EQ(Materials::FindOriginalMaterial(nullptr, suffix), nullptr);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[Materials] No material to find the original of"), 1);
}

TEST(TextureExtensions, ClearingKeepsTheActiveRenderTexture) {
	const auto active = std::make_shared<Engine::RenderTexture>(4, 4);
	const auto cleared = std::make_shared<Engine::RenderTexture>(4, 4, 24);
	Engine::RenderTexture::SetActive(active);
	TextureExtensions::ClearRT(cleared);
	EXPECT_EQ(Engine::RenderTexture::active(), active);
	EXPECT_TRUE(cleared->IsCreated());
	Engine::RenderTexture::SetActive(nullptr);
	TextureExtensions::ClearRT(cleared);
	EXPECT_EQ(Engine::RenderTexture::active(), nullptr);

	Engine::Testing::LogCapture log;
	TextureExtensions::ClearRT(nullptr);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[TextureExtensions] No render texture to clear"), 1);
}
}
}
