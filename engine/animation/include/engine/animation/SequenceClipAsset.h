#pragma once

#include "engine/animation/SequenceClipBehaviour.h"
#include "engine/animation/SequenceReferences.h"
#include "engine/json/Json.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
/// The authored part of a clip of some registered kind: its fields, and the prototype of its behaviours.
class SequenceClipAsset {
public:
	SequenceClipAsset() = default;
	SequenceClipAsset(const SequenceClipAsset&) = default;
	SequenceClipAsset& operator=(const SequenceClipAsset&) = default;
	virtual ~SequenceClipAsset() = default;

	/// Reads the clip's "fields" object; raises std::invalid_argument naming the field for a bad value.
	virtual void ReadFields(const Json& /*fields*/) {}
	/// A fresh behaviour for one graph, its scene references resolved through references.
	[[nodiscard]] virtual std::unique_ptr<SequenceClipBehaviour>
	CreateBehaviour(const SequenceReferences& references) const = 0;
	/// The length a clip of this kind has when neither the clip nor its track gives one.
	[[nodiscard]] virtual std::optional<double> OwnLength() const { return std::nullopt; }
};
} // namespace Engine
