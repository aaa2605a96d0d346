#pragma once

#include "game/brenk/StationStackingBrick.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// Two stations on one brick: the second takes a share of the passengers set on the first.
class DoubleStationStackingBrick : public StationStackingBrick {
public:
	/// Reads the station fields, m_SecondStationBehaviour (a path like the first) and m_SecondStationRatio
	/// (clamped to 0..100).
	static void FromJson(const Engine::Json& json, DoubleStationStackingBrick& brick);

	/// SetOtherStationCount(count), then the first station gets count.
	void SetCount(int32_t count) override;
	/// The second station gets max(1, count x m_SecondStationRatio / 100), the division truncating.
	virtual void SetOtherStationCount(int32_t count);

	// Authoring.
	void SetSecondStationBehaviour(const Engine::Handle<StationBehaviour>& station) {
		m_SecondStationBehaviour = station;
	}
	void SetSecondStationRatio(int32_t ratio);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	Engine::Handle<StationBehaviour> m_SecondStationBehaviour;
	std::string m_SecondStationPath;
	int32_t m_SecondStationRatio = 30;
};
} // namespace Mirrowick::Brenk
