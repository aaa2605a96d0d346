/*
 * Checks how numbers turn into label text and how a count moves over time. Each test builds its
 * widget beside a Text and compares the text shown, stepping 0.1 s a frame where time matters. The
 * current culture is shared by the whole application, so it is put back after each test.
 */
#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SliderText.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;
using Engine::Text;

class CountingTextTest : public ::testing::Test {
protected:
	// Without this the comma of the French case could reach later tests.
	void TearDown() override { Engine::Application::SetCurrentCulture(Engine::Culture::Invariant()); }

	CountingText& Make() {
		// Past the first frame, so a routine started between frames resumes in the next step.
		m_Loop.Step();
		SceneObject& object = SceneObject::Create("Counter");
		m_Label = &object.AddComponent<Text>();
		return object.AddComponent<CountingText>();
	}
	// Needs Make first, since m_Label is null until then.
	[[nodiscard]] std::string Shown() const { return m_Label->text(); }

	Engine::Testing::TestLoop m_Loop{0.1f};
	Text* m_Label = nullptr;
};

TEST_F(CountingTextTest, NumbersShowAtMostTheirDecimalsRoundedHalfAwayFromZeroInTheCulture) {
	// 0.125 gives 0.13 where rounding to even would give 0.12. 1.005 lies just below that value in
	// binary, yet gives 1.01, so its decimal digits are what is rounded. Zeros at the end are
	// dropped even after a carry, as in 999.995 to 1000, and -0.4 loses its sign along with its
	// digits.
	const struct Case {
		int Decimals;
		double Value;
		bool Comma;
		const char* Expected;
	} cases[] = {
	    {2, 3.0, false, "3"},
	    {2, 0.125, false, "0.13"},
	    {0, 1234.5, false, "1235"},
	    {2, 2.5, true, "2,5"},
	    {2, 1234.5, false, "1234.5"},
	    {2, 1.005, false, "1.01"},
	    {2, -2.675, false, "-2.68"},
	    {0, -0.4, false, "0"},
	    {2, 999.995, false, "1000"},
	    {3, 0.0001, false, "0"},
	    {1, 12345678.96, false, "12345679"},
	};
	CountingText& counter = Make();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Expected);
		Engine::Application::SetCurrentCulture(c.Comma ? *Engine::Culture::Find("fr-FR")
		                                               : Engine::Culture::Invariant());
		counter.m_DecimalCount = c.Decimals;
		counter.SetValue(c.Value);
		EXPECT_EQ(Shown(), c.Expected);
	}
}

TEST_F(CountingTextTest, PrefixAndSuffixGoThroughTheModifier) {
	CountingText& counter = Make();
	counter.m_DecimalCount = 2;
	counter.m_Prefix = "x";
	counter.SetValue(2.5);
	EXPECT_EQ(Shown(), "x2.5");
	counter.m_Suffix = " coins";
	// The modifier gets the whole text with prefix and suffix, here "x2.5 coins", not just the
	// number.
	counter.StringModifier([](const std::string& text) {
		std::string upper = text;
		for (char& letter : upper) {
			// The cast to unsigned char is needed because toupper is undefined for negative char
			// values.
			letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
		}
		return upper;
	});
	counter.SetText(2.5);
	EXPECT_EQ(Shown(), "X2.5 COINS");
}

TEST_F(CountingTextTest, HugeMoneyModeShowsTheAbbreviatedForm) {
	CountingText& counter = Make();
	counter.m_HugeMoneyMode = true;
	counter.m_DecimalCount = 1;
	// 1.25 million gives 1.2M, not the 1.3M that rounding half away from zero would give.
	counter.SetValue(1250000.0);
	EXPECT_EQ(Shown(), "1.2M");
}

// A count of 100 over 1 s moves by 10 a step, so five steps show 50. Twelve steps run past the end
// and must stop at exactly 100.
TEST_F(CountingTextTest, ACountShowsItsStartAtOnceStepsEachFrameAndEndsExactly) {
	CountingText& counter = Make();
	counter.CountFromTo(0.0, 100.0, 1.0f);
	EXPECT_EQ(Shown(), "0");
	m_Loop.Step();
	EXPECT_EQ(Shown(), "10");
	m_Loop.Step(4);
	EXPECT_EQ(Shown(), "50");
	m_Loop.Step(7);
	EXPECT_EQ(Shown(), "100");
	EXPECT_EQ(counter.Value(), 100.0);

	counter.CountFromTo(5.0, 9.0, 0.0f);
	EXPECT_EQ(Shown(), "9") << "no time: the end at once";
	counter.CountFromTo(0.0, 1000.0, 1.0f);
	// A negative duration ends at once like zero. If the replaced count were still running, three
	// steps would show 300.
	counter.CountFromTo(20.0, 30.0, -1.0f);
	m_Loop.Step(3);
	EXPECT_EQ(Shown(), "30") << "the replaced count does not come back";
}

// Before a value is set, Value throws while CountTo only logs and leaves the label empty. Later,
// three steps reach 30, three more while inactive change nothing, and CountTo(40) goes on from
// there: 10 over 1 s is 1 a step, so 31.
TEST_F(CountingTextTest, CountToNeedsAValueAndGoesOnFromWhereADeactivatedCountStopped) {
	CountingText& counter = Make();
	EXPECT_THROW(static_cast<void>(counter.Value()), std::logic_error);
	{
		Engine::Testing::LogCapture log;
		counter.CountTo(10.0, 1.0f);
		EXPECT_EQ(
		    log.Count(Engine::LogType::Error, "[CountingText] No value set. Set a value first or use CountFromTo"), 1);
	}
	EXPECT_EQ(Shown(), "");
	m_Loop.Step(2);
	EXPECT_EQ(Shown(), "");

	counter.CountFromTo(0.0, 100.0, 1.0f);
	m_Loop.Step(3);
	counter.sceneObject().SetActive(false);
	m_Loop.Step(3);
	EXPECT_EQ(Shown(), "30");
	EXPECT_NEAR(counter.Value(), 30.0, 1e-4);
	counter.sceneObject().SetActive(true);
	counter.CountTo(40.0, 1.0f);
	EXPECT_EQ(Shown(), "30");
	m_Loop.Step();
	EXPECT_EQ(Shown(), "31");
}

TEST_F(CountingTextTest, ASliderTextShowsItsDecimalsAndNeedsALabel) {
	SceneObject& object = SceneObject::Create("Slider value");
	Text& label = object.AddComponent<Text>();
	SliderText& slider = object.AddComponent<SliderText>();
	// Before m_DecimalCount is set the slider shows one decimal, so 0.25 rounds up to 0.3.
	slider.SetValue(0.25f);
	EXPECT_EQ(label.text(), "0.3");
	slider.m_DecimalCount = 0;
	slider.SetValue(2.5f);
	EXPECT_EQ(label.text(), "3");

	SceneObject& bare = SceneObject::Create("No label");
	Engine::Testing::LogCapture log;
	static_cast<void>(bare.AddComponent<SliderText>());
	EXPECT_EQ(log.CountContaining(Engine::LogType::Exception, "[SliderText] Missing Text Component or "), 1)
	    << "thrown when created; the engine logs it";
}
} // namespace
} // namespace Tarvo::Widgets
