/*
 * Checks how tagged label text is split into runs, each with its own text, size, colour, weight
 * and sprite. A table feeds ParseRichText directly with a base size of 40 and white, and a second
 * test goes through a Text component that supplies its own style. Both compare their results with
 * ExpectRuns.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {
struct Expected {
	std::string Text;
	float Size;
	Color Tint;
	bool Bold;
	std::string Sprite;
};

void ExpectRuns(const std::vector<TextRun>& runs, const std::vector<Expected>& expected) {
	// Leaves this function on a length mismatch, so the loop can't index past the shorter list;
	// the calling test carries on.
	ASSERT_EQ(runs.size(), expected.size());
	for (std::size_t i = 0; i < runs.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(runs[i].Text, expected[i].Text);
		EXPECT_FLOAT_EQ(runs[i].Size, expected[i].Size);
		EXPECT_NEAR(runs[i].Color.r, expected[i].Tint.r, 1e-6f);
		EXPECT_NEAR(runs[i].Color.g, expected[i].Tint.g, 1e-6f);
		EXPECT_NEAR(runs[i].Color.a, expected[i].Tint.a, 1e-6f);
		EXPECT_EQ(runs[i].Bold, expected[i].Bold);
		EXPECT_EQ(runs[i].Sprite, expected[i].Sprite);
	}
}

TEST(RichText, ParsesTheTagsLabelsUse) {
	const Color white = Color::white;
	// The first literal is broken before Coins because a hex escape swallows each hex digit that
	// follows, and the C is one. A sprite gives a run with empty text, and tags that can't be
	// applied stay in the text, so the malformed case is a single run.
	const struct Case {
		const char* Name;
		const char* Text;
		std::vector<Expected> Runs;
	} cases[] = {
	    {"inline sprite with typographic quotes",
	     "<sprite name=\xE2\x80\x9C"
	     "Coins\xE2\x80\x9D> 20",
	     {{"", 40, white, false, "Coins"}, {" 20", 40, white, false, ""}}},
	    {"inline sprite with straight quotes", "<sprite name=\"Gem\">", {{"", 40, white, false, "Gem"}}},
	    {"size of the first character",
	     "<size=20>x</size>2",
	     {{"x", 20, white, false, ""}, {"2", 40, white, false, ""}}},
	    {"named colour",
	     "<color=red> Claimed </color>!",
	     {{" Claimed ", 40, Color::red, false, ""}, {"!", 40, white, false, ""}}},
	    {"hex colour with alpha, nested in bold",
	     "<b>a<color=#00FF0080>b</color></b>",
	     {{"a", 40, white, true, ""}, {"b", 40, Color{0, 1, 128.0f / 255.0f, 128.0f / 255.0f}, true, ""}}},
	    {"malformed and unmatched tags stay text", "a<size=x>b</b><c", {{"a<size=x>b</b><c", 40, white, false, ""}}},
	    {"a sprite without a name stays text", "<sprite name=\"\">", {{"<sprite name=\"\">", 40, white, false, ""}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ExpectRuns(ParseRichText(c.Text, 40.0f, white), c.Runs);
	}
}

using TextLabel = Testing::UiFixture;

TEST_F(TextLabel, RunsFollowTheLabelsStyleAndRichTextSwitch) {
	Text& label = SceneObject::Create("Label").AddComponent<Text>();
	label.SetFontSize(30);
	label.SetColor(Color::blue);
	label.SetText("<b>x</b>2");
	EXPECT_EQ(label.GetParsedText(), "x2");
	// Outside the bold tag the label's own 30 and blue apply, as 40 and white do in the table.
	ExpectRuns(label.Runs(), {{"x", 30, Color::blue, true, ""}, {"2", 30, Color::blue, false, ""}});
	// The text isn't set again: the switch alone must bring the stored tags back into view.
	label.SetRichText(false);
	EXPECT_EQ(label.GetParsedText(), "<b>x</b>2");
}
} // namespace
} // namespace Engine
