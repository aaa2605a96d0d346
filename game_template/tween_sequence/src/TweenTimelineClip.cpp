/*
 * Turns a clip's JSON fields into typed parameters and, at play time, into a behaviour bound to
 * scene objects. ReadFields checks and stores the values, keeping scene objects as plain names.
 * CreateBehaviour copies the parameters and resolves those names through the player's references.
 * Bad input is reported by exceptions that name the field, which the tests see logged as a skipped
 * clip.
 */
#include "game_template/tween_sequence/TweenTimelineClip.h"

#include "game_template/tween_sequence/TweenClipBehaviour.h"

#include <array>
#include <stdexcept>

namespace Quennel::TweenSequence {
namespace {
// A name's position is the value cast to TweenTimelineAnimationType, and GetDisplayName indexes
// the list the other way. Reordering entries without the enum would change what existing assets
// mean.
constexpr std::array<std::string_view, 6> TYPE_NAMES = {
    "TranslateOutOfScreen", "TranslateTo", "Rotate", "Scale", "Color", "Fill"};
// The position is cast to TweenScreenDirection, so "Up" at index 2 must be that enum's value 2.
constexpr std::array<std::string_view, 4> DIRECTION_NAMES = {"Left", "Right", "Up", "Down"};

// Matching is exact and case-sensitive. With TYPE_NAMES, "Scale" gives 3, while "Spin" throws with
// the field and value in the message.
template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const std::string& name, const std::string_view field) {
	for (std::size_t i = 0; i < N; ++i) {
		if (names[i] == name) {
			return static_cast<int>(i);
		}
	}
	throw std::invalid_argument(std::string("field ") + std::string(field) + ": unknown value \"" + name + "\"");
}

std::array<float, 4> Floats(const Engine::Json& value, const std::size_t count, const std::string_view field) {
	std::array<float, 4> floats{};
	// The length must match exactly: [3, 3] read as a vector throws "not 3 numbers". With a count
	// of 3 the fourth element stays 0 and ReadVector ignores it.
	if (!value.IsArray() || value.Size() != count) {
		throw std::invalid_argument(std::string("field ") + std::string(field) + ": not " + std::to_string(count) +
		                            " numbers");
	}
	for (std::size_t i = 0; i < count; ++i) {
		if (!value[i].IsNumber()) {
			throw std::invalid_argument(std::string("field ") + std::string(field) + ": not a number");
		}
		floats[i] = value[i].AsFloat();
	}
	return floats;
}

Engine::Vector3 ReadVector(const Engine::Json& value, const std::string_view field) {
	const std::array<float, 4> f = Floats(value, 3, field);
	return {f[0], f[1], f[2]};
}

Engine::Color ReadColor(const Engine::Json& value, const std::string_view field) {
	const std::array<float, 4> f = Floats(value, 4, field);
	return {f[0], f[1], f[2], f[3]};
}
} // namespace

// Fields are applied in the order the JSON yields them, so a throw leaves the earlier ones already
// assigned. An unknown name is an error too, which exposes misspelt fields.
void TweenTimelineClip::ReadFields(const Engine::Json& fields) {
	for (const auto& [name, value] : fields.Items()) {
		const auto expect = [&](const bool ok, const char* what) {
			if (!ok) {
				throw std::invalid_argument("field " + name + ": not " + what);
			}
		};
		if (name == "m_AffectedTransform" || name == "m_TargetTransformParameter" ||
		    name == "m_InitialTransformParameter") {
			expect(value.IsString(), "a name");
			(name == "m_AffectedTransform"          ? m_AffectedTransform
			 : name == "m_TargetTransformParameter" ? m_TargetTransformParameter
			                                        : m_InitialTransformParameter) = value.AsString();
		} else if (name == "m_SetInitialValuesAtStart" || name == "m_BooleanParameter") {
			expect(value.IsBool(), "a bool");
			(name == "m_BooleanParameter" ? m_BooleanParameter : m_SetInitialValuesAtStart) = value.AsBool();
		} else if (name == "m_AnimationType") {
			expect(value.IsString(), "a type name");
			m_AnimationType = static_cast<TweenTimelineAnimationType>(IndexOf(TYPE_NAMES, value.AsString(), name));
		} else if (name == "m_ScreenDirectionParameter") {
			expect(value.IsString(), "a direction name");
			m_ScreenDirectionParameter = static_cast<Tarvo::TweenHelpers::TweenScreenDirection>(
			    IndexOf(DIRECTION_NAMES, value.AsString(), name));
		} else if (name == "m_TargetVector3Parameter" || name == "m_InitialVector3Parameter") {
			(name == "m_TargetVector3Parameter" ? m_TargetVector3Parameter : m_InitialVector3Parameter) =
			    ReadVector(value, name);
		} else if (name == "m_TargetColorParameter" || name == "m_InitialColorParameter") {
			(name == "m_TargetColorParameter" ? m_TargetColorParameter : m_InitialColorParameter) =
			    ReadColor(value, name);
		} else if (name == "m_TargetFloatParameter" || name == "m_InitialFloatParameter") {
			expect(value.IsNumber(), "a number");
			(name == "m_TargetFloatParameter" ? m_TargetFloatParameter : m_InitialFloatParameter) = value.AsFloat();
		} else {
			throw std::invalid_argument("field " + name + ": unknown");
		}
	}
}

std::unique_ptr<Engine::SequenceClipBehaviour>
TweenTimelineClip::CreateBehaviour(const Engine::SequenceReferences& references) const {
	auto behaviour = std::make_unique<TweenClipBehaviour>();
	// The cast limits the assignment to the shared parameter base. The three transforms are set
	// separately because the clip holds names where the behaviour needs resolved objects.
	static_cast<TweenClipParameters&>(*behaviour) = *this;
	behaviour->m_AffectedTransform = references.Resolve(m_AffectedTransform);
	behaviour->m_TargetTransformParameter = references.Resolve(m_TargetTransformParameter);
	behaviour->m_InitialTransformParameter = references.Resolve(m_InitialTransformParameter);
	return behaviour;
}

std::string TweenTimelineClip::GetDisplayName() const {
	return std::string(TYPE_NAMES[static_cast<std::size_t>(m_AnimationType)]);
}
} // namespace Quennel::TweenSequence
