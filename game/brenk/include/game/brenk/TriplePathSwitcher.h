#pragma once

#include "game/brenk/PathSwitcher.h"

#include "engine/json/Json.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// A fork of three branches decided once, by the steering at the first entry: above the middle band's top the second
/// paths, below its bottom the third, within it (bounds included) the track stays.
class TriplePathSwitcher : public PathSwitcher {
public:
	/// As the game's switcher, plus "m_ThirdPaths" (names below the brick) and "m_MiddleLateralInputDelta" ([x, y]).
	static void FromJson(const Engine::Json& json, TriplePathSwitcher& switcher);

	/// paths is not used. Decides on the first call; later calls take the chosen branch again.
	void SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) override;
	/// Decided, with branch index (0 keeps the track, 1 the second paths, 2 the third).
	void SetSelectedPath(int32_t index);

	[[nodiscard]] bool PathIsSelected() const { return m_PathIsSelected; }
	[[nodiscard]] int32_t SelectedPathIndex() const { return m_SelectedPathIndex; }

	PathList m_ThirdPaths;
	/// The steering band of the middle branch, in degrees: (bottom, top).
	Engine::Vector2 m_MiddleLateralInputDelta{-1.0f, 1.0f};

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;

private:
	void TakeSelectedBranch(Tarvo::Bezier::PathFollower& pathFollower);

	bool m_PathIsSelected = false;
	int32_t m_SelectedPathIndex = 0;
	std::optional<std::vector<std::string>> m_ThirdPathNames;
};
} // namespace Mirrowick::Brenk
