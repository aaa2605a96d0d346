#pragma once

namespace Quennel::GameTemplate {
/// A level-based game manager seen without its concrete types: what the end of a level asks of it.
class ILevelGameManager {
public:
	virtual void Win() = 0;
	virtual void Lose() = 0;

	/// The first one on an object active in the hierarchy, in creation order; null when there is none.
	[[nodiscard]] static ILevelGameManager* Find();

protected:
	ILevelGameManager() = default;
	ILevelGameManager(const ILevelGameManager&) = default;
	ILevelGameManager& operator=(const ILevelGameManager&) = default;
	~ILevelGameManager() = default;
};
} // namespace Quennel::GameTemplate
