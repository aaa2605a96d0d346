/*
 * Gives UI tests a sized screen, a canvas and a short way to place images on it. The screen is
 * sized before the canvas is created, and Element then hangs each image under that canvas or under
 * a given parent.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {
/// A fresh engine with a portrait screen and one overlay canvas.
class UiFixture : public ::testing::Test {
protected:
	explicit UiFixture(const int width = 1080, const int height = 1920) {
		Screen::Device().SetSize(width, height);
		m_Canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
	}

	// Tests fill this by position, so the field order is part of its use. Left at the defaults, an
	// element is 100 x 100 and centred in its parent.
	struct Placement {
		Vector2 AnchorMin{0.5f, 0.5f};
		Vector2 AnchorMax{0.5f, 0.5f};
		Vector2 Pivot{0.5f, 0.5f};
		Vector2 Size{100.0f, 100.0f};
		Vector2 Position;
	};
	/// An image element placed under parent (the canvas when null).
	RectTransform& Element(const std::string& name, const Placement& placement, Transform* parent = nullptr) {
		SceneObject& object = SceneObject::Create(name);
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(parent != nullptr ? parent : &m_Canvas->transform(), false);
		rect.SetAnchorMin(placement.AnchorMin);
		rect.SetAnchorMax(placement.AnchorMax);
		rect.SetPivot(placement.Pivot);
		rect.SetSizeDelta(placement.Size);
		rect.SetAnchoredPosition(placement.Position);
		object.AddComponent<Image>();
		return rect;
	}

	TestLoop m_Loop{0.02f};
	Canvas* m_Canvas = nullptr;
};

// Only x and y are compared, and a miss doesn't end the test.
inline void ExpectPoint(const Vector3& actual, const float x, const float y) {
	EXPECT_NEAR(actual.x, x, 1e-3f);
	EXPECT_NEAR(actual.y, y, 1e-3f);
}
} // namespace Engine::Testing
