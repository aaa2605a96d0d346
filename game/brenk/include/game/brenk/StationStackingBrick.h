#pragma once

#include "game/brenk/BaseStackingBrick.h"
#include "game/brenk/StationBehaviour.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// The passengers waiting at a station of the brick.
class StationStackingBrick : public BaseStackingBrick {
public:
	/// Reads the base fields and m_StationBehaviour, the path of the station's object below this one ("Station").
	static void FromJson(const Engine::Json& json, StationStackingBrick& brick);

	/// The station's passenger count; 0 with an error line when there is no station.
	[[nodiscard]] int32_t GetCount() const override;
	/// The station gets count passengers; nothing but an error line when there is no station.
	void SetCount(int32_t count) override;

	// Authoring.
	void SetStationBehaviour(const Engine::Handle<StationBehaviour>& station) { m_StationBehaviour = station; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	/// The station at path below this brick's object, or null with an error line naming the path.
	[[nodiscard]] Engine::Handle<StationBehaviour> FindStation(const std::string& path) const;
	/// The first station, its authored path resolved on first use.
	[[nodiscard]] StationBehaviour* GetStation() const;

private:
	// An authored path becomes the handle on first use, once the tree below the brick exists.
	mutable Engine::Handle<StationBehaviour> m_StationBehaviour;
	mutable std::string m_StationPath;
};
} // namespace Mirrowick::Brenk
