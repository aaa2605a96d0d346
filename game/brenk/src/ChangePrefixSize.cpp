#include "game/brenk/ChangePrefixSize.h"

#include "AuthoredLinks.h"

#include <charconv>

namespace Mirrowick::Brenk {
namespace {
// The byte length of the UTF-8 sequence starting with lead; a stray byte counts alone.
std::size_t SequenceLength(const unsigned char lead) {
	if (lead >= 0xF0) {
		return 4;
	}
	if (lead >= 0xE0) {
		return 3;
	}
	return lead >= 0xC0 ? 2 : 1;
}
} // namespace

void ChangePrefixSize::FromJson(const Engine::Json& json, ChangePrefixSize& prefix) {
	prefix.m_PrefixRatio = json.GetFloat("m_PrefixRatio", prefix.m_PrefixRatio);
	AuthoredLinks::Link(json, "m_Text", prefix, prefix.m_Text);
}

std::string ChangePrefixSize::WithPrefixSize(const std::string& text, const float size) {
	if (text.empty()) {
		return text;
	}
	// to_chars is locale-independent and gives the shortest text that reads back as the same float.
	char number[32];
	const std::to_chars_result written = std::to_chars(number, number + sizeof number, size);
	const std::size_t first = std::min(text.size(), SequenceLength(static_cast<unsigned char>(text[0])));
	return "<size=" + std::string(number, written.ptr) + ">" + text.substr(0, first) + "</size>" + text.substr(first);
}

void ChangePrefixSize::ChangeSizePrefix() {
	Engine::Text* const label = m_Text.Get();
	if (label == nullptr) {
		return;
	}
	label->SetText(WithPrefixSize(label->text(), label->fontSize() * m_PrefixRatio));
}
} // namespace Mirrowick::Brenk
