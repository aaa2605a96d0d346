/*
 * Supplies the palette tests with two fixed identifiers, a manager and palettes keyed by them, and
 * a colour comparison. Because the keys match, loading a palette changes the colour behind an
 * identifier that a linker already holds.
 */
#pragma once

#include "toolkit/color_palette/ColorPaletteManager.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarvo::ColorPalette::Testing {
inline const std::string RED_ID = "0b7e4c3a-1d2f-4a5b-8c6d-7e8f9a0b1c2d";
inline const std::string SKY_ID = "5f4e3d2c-1b0a-4988-b776-655443322110";

inline std::shared_ptr<ColorPaletteData> Palette(const Engine::Color& red, const Engine::Color& sky) {
	auto palette = std::make_shared<ColorPaletteData>();
	palette->m_SavedColors->Add(RED_ID, ColorData("Red", red));
	palette->m_SavedColors->Add(SKY_ID, ColorData("Sky", sky));
	return palette;
}

/// A manager whose table holds Red (pure red) and Sky (blue).
inline ColorPaletteManager& AddManager() {
	// The scene object is not returned, so the reference is good only while that object lives.
	ColorPaletteManager& manager = Engine::SceneObject::Create("Palette").AddComponent<ColorPaletteManager>();
	manager.ColorsDictionary()->Add(RED_ID, ColorData("Red", Engine::Color::red));
	manager.ColorsDictionary()->Add(SKY_ID, ColorData("Sky", Engine::Color::blue));
	return manager;
}

inline void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
	// Channels are compared separately with non-fatal checks, so one failure still lets the others
	// report.
	EXPECT_FLOAT_EQ(actual.r, expected.r);
	EXPECT_FLOAT_EQ(actual.g, expected.g);
	EXPECT_FLOAT_EQ(actual.b, expected.b);
	EXPECT_FLOAT_EQ(actual.a, expected.a);
}
} // namespace Tarvo::ColorPalette::Testing
