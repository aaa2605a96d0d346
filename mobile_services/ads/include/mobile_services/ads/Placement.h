#pragma once

#include "foundations/serializable_dictionaries/SerializableDictionaryV1.h"

#include "engine/json/Json.h"

#include <string>

namespace Tarvo::MobileToolkit::Ads {
/// The provider ids of one placement; the running program reads only the international one.
struct Placement {
	Placement() = default;
	Placement(std::string internationalPlacementID, std::string chinesePlacementID)
	    : InternationalPlacementID(std::move(internationalPlacementID)),
	      ChinesePlacementID(std::move(chinesePlacementID)) {}

	/// Members of the same names; a missing one keeps its value.
	static void FromJson(const Engine::Json& json, Placement& placement);

	std::string InternationalPlacementID;
	std::string ChinesePlacementID;
};

/// Placement name to placement.
class PlacementDictionary final : public SerializableDictionaries::V1::SerializableDictionary<std::string, Placement> {
};
} // namespace Tarvo::MobileToolkit::Ads
