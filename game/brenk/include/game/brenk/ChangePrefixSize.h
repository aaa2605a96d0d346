#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"

#include <string>

namespace Mirrowick::Brenk {
/// Draws the first character of a label at its font size times m_PrefixRatio (a multiplier sign before a number),
/// once, at its first frame.
class ChangePrefixSize : public Engine::Behaviour {
public:
	/// Authored: "m_PrefixRatio".
	static void FromJson(const Engine::Json& json, ChangePrefixSize& prefix);

	/// "<size=N>" + the first character + "</size>" + the rest; N in the invariant culture, the shortest form that
	/// reads back. An empty label stays as it is.
	void ChangeSizePrefix();
	/// The text with its first character (a whole UTF-8 sequence) at size.
	[[nodiscard]] static std::string WithPrefixSize(const std::string& text, float size);

	Engine::Handle<Engine::Text> m_Text;
	float m_PrefixRatio = 1.0f;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override { ChangeSizePrefix(); }
};
} // namespace Mirrowick::Brenk
