#pragma once

#include "foundations/core/SingletonComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Leaderboard {
/// The three climb-arrow sprites of the rows.
class LeaderboardArrow : public Core::Singletons::SingletonComponent<LeaderboardArrow> {
public:
	[[nodiscard]] const std::string& UpArrow() const { return m_UpArrow; }
	[[nodiscard]] const std::string& NullArrow() const { return m_NullArrow; }
	[[nodiscard]] const std::string& DownArrow() const { return m_DownArrow; }
	/// One of up, null and down drawn from the engine's shared generator.
	[[nodiscard]] const std::string& GetRandomArrow() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	std::string m_UpArrow;
	std::string m_NullArrow;
	std::string m_DownArrow;

protected:
	void Awake() override;

private:
	std::vector<std::string> m_Arrows;
};
} // namespace Tarvo::Leaderboard
