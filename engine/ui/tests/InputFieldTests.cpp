/*
 * Types into a field through scripted input and checks the resulting text together with the change
 * and end events. A tap gives the field focus, Type feeds it characters or editing keys, and the
 * listeners append to m_Events in the order they fire. Every helper schedules its input for the
 * next frame and then steps the loop, so the effects are in place when it returns.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {
// A field of 400x60 at the middle of a 1080x1920 screen, recording its events as "change:" and "end:" lines.
class UiInputField : public UiFixture {
protected:
	UiInputField() {
		SceneObject::Create("EventSystem").AddComponent<EventSystem>();
		m_Field.onValueChanged.AddListener([this](const std::string& text) { m_Events.push_back("change:" + text); });
		m_Field.onEndEdit.AddListener([this](const std::string& text) { m_Events.push_back("end:" + text); });
	}

	// Press and release fall on successive frames, hence two steps.
	void Tap(const Vector2& point) {
		const int frame = m_Loop.Frame() + 1;
		m_Script.Press(frame, 0, point);
		m_Script.Release(frame + 1, 0, point);
		m_Loop.Step(2);
	}

	/// A typed text, or an editing key when Text is null.
	struct Stroke {
		const char* Text = nullptr;
		KeyCode Key = KeyCode::None;
	};
	// All strokes given in one call land in the same frame; callers wanting one frame per stroke
	// make separate calls.
	void Type(const std::vector<Stroke>& strokes) {
		const int frame = m_Loop.Frame() + 1;
		for (const Stroke& stroke : strokes) {
			if (stroke.Text != nullptr) {
				m_Script.Type(frame, stroke.Text);
			} else {
				m_Script.TapKey(frame, stroke.Key);
			}
		}
		m_Loop.Step();
	}

	ScriptedInput& m_Script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
	InputField& m_Field = Element("Field", {.Size = {400, 60}}).sceneObject().AddComponent<InputField>();
	std::vector<std::string> m_Events;
};

TEST_F(UiInputField, TypingIsEditedByContentTypeLimitAndEditingKeys) {
	using K = KeyCode;
	// In the first case Backspace leaves "h\xC3\xA9ll", two steps left put the caret after the
	// accented letter, and Delete removes the next l. Return ends the edit, so the last stroke is
	// lost. The limit of three counts characters, not bytes: the accented letter takes two bytes
	// but uses one place, so b and c still fit. In the number cases unfit characters are dropped
	// one by one, and nothing may go before a leading minus.
	const struct Case {
		const char* Name;
		InputField::ContentType Type;
		int Limit;
		std::vector<Stroke> Strokes;
		std::string Text;
		std::vector<std::string> Events;
	} cases[] = {
	    {"editing keys",
	     InputField::ContentType::Standard,
	     0,
	     {{"h\xC3\xA9llo"},
	      {nullptr, K::Backspace},
	      {nullptr, K::LeftArrow},
	      {nullptr, K::LeftArrow},
	      {nullptr, K::Delete},
	      {nullptr, K::Home},
	      {"\xC2\xA1"},
	      {nullptr, K::End},
	      {"!"},
	      {nullptr, K::Return},
	      {"after the edit"}},
	     "\xC2\xA1h\xC3\xA9l!",
	     {"change:h\xC3\xA9llo", "change:h\xC3\xA9ll", "change:h\xC3\xA9l", "change:\xC2\xA1h\xC3\xA9l",
	      "change:\xC2\xA1h\xC3\xA9l!", "end:\xC2\xA1h\xC3\xA9l!"}},
	    {"a limit of three characters",
	     InputField::ContentType::Standard,
	     3,
	     {{"\xC3\xA9"
	       "bcd"},
	      {"e"},
	      {nullptr, K::Backspace},
	      {"xyz"}},
	     "\xC3\xA9"
	     "bx",
	     {"change:\xC3\xA9"
	      "bc",
	      "change:\xC3\xA9"
	      "b",
	      "change:\xC3\xA9"
	      "bx"}},
	    {"a whole number",
	     InputField::ContentType::IntegerNumber,
	     0,
	     {{"-12a.3"}, {nullptr, K::Home}, {"5-"}, {nullptr, K::Return}},
	     "-123",
	     {"change:-123", "end:-123"}},
	    {"a decimal number",
	     InputField::ContentType::DecimalNumber,
	     0,
	     {{"1.2.3,4"}, {nullptr, K::Home}, {"-"}},
	     "-1.234",
	     {"change:1.234", "change:-1.234"}},
	    {"control characters", InputField::ContentType::Standard, 0, {{"a\tb\nc"}}, "abc", {"change:abc"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Field.SetContentType(c.Type);
		m_Field.SetCharacterLimit(c.Limit);
		Tap({540, 960});
		// An assert, because without focus the strokes below would go nowhere and the comparisons
		// would mean little.
		ASSERT_TRUE(m_Field.isFocused());
		// Drops the events left by the previous case's clean-up, so the list starts at the first
		// stroke.
		m_Events.clear();
		for (const Stroke& stroke : c.Strokes) {
			// One frame per stroke, so each can raise its own change event.
			Type({stroke});
		}
		EXPECT_EQ(m_Field.text(), c.Text);
		EXPECT_EQ(m_Events, c.Events);
		// Ends the edit before the text is emptied, so that the next case starts unfocused and
		// blank.
		m_Field.DeactivateInputField();
		m_Field.SetText("");
	}
}

TEST_F(UiInputField, OnlyAFocusedFieldTakesTypingAndNothingGrowsPastTheLimit) {
	Text& label = Element("Label", {.Size = {400, 60}}, &m_Field.transform()).sceneObject().AddComponent<Text>();
	m_Field.SetTextComponent(&label);
	// No tap has happened yet, so the field has no focus and must ignore this.
	Type({{"lost"}});
	EXPECT_EQ(m_Field.text(), "");
	// Typed in the very frame of the press: meant for whatever had the keyboard before.
	const int frame = m_Loop.Frame() + 1;
	m_Script.Press(frame, 0, {540, 960});
	m_Script.Type(frame, "early");
	m_Script.Release(frame + 1, 0, {540, 960});
	m_Loop.Step(2);
	EXPECT_EQ(m_Field.text(), "");
	m_Field.SetCharacterLimit(4);
	// The limit counts the characters of a tag like any others: three for the tag and one letter
	// make four.
	Type({{"<b>kept"}});
	EXPECT_EQ(label.text(), "<b>k");
	// A press anywhere else ends the edit; typing after it goes nowhere.
	Tap({100, 100});
	EXPECT_FALSE(m_Field.isFocused());
	Type({{"x"}});
	// The limit also holds for text set from code, so only "set " with its trailing space remains.
	m_Field.SetText("set from code");
	EXPECT_EQ(m_Field.text(), "set ");
	// Setting text from code reports a change but no end, since no edit was under way.
	EXPECT_EQ(m_Events, (std::vector<std::string>{"change:<b>k", "end:<b>k", "change:set "}));
}
} // namespace
} // namespace Engine::Testing
