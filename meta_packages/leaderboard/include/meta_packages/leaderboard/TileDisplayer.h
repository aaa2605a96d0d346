#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::Leaderboard {
/// One row of the leaderboard: rank, score, name, flag and climb arrow.
class TileDisplayer : public Engine::Behaviour {
public:
	static constexpr std::string_view PREFIX_RANK = "#";

	void Initialization(int rank, int score, std::string_view pseudonym, std::string_view flag);
	/// A rank of 0 or less hides the row's visible part for good: the row never shows it again itself.
	void SetRank(int rank);
	/// Negative scores are kept and shown as 0.
	void SetScore(int score);
	void SetPseudonym(std::string_view pseudonym);
	void SetFlag(std::string_view flag);
	void SetArrow(std::string_view arrow);

	[[nodiscard]] bool IsActive() const { return m_IsActive; }
	[[nodiscard]] int RankPosition() const { return m_RankPosition; }
	[[nodiscard]] int Score() const { return m_Score; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::Text> m_RankText;
	Engine::Handle<Engine::Text> m_ScoreText;
	Engine::Handle<Engine::Text> m_Pseudonym;
	Engine::Handle<Engine::Image> m_ClimbArrow;
	Engine::Handle<Engine::Image> m_Flag;
	Engine::Handle<Engine::SceneObject> m_Visual;

private:
	int m_RankPosition = 0;
	int m_Score = 0;
	bool m_IsActive = true;
};
} // namespace Tarvo::Leaderboard
