#pragma once

#include "game_template/core/State.h"

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "foundations/core/SingletonComponent.h"

namespace Quennel::GameTemplate::Snippets {
/// Builds the sample's level on every MENU that does not follow SETTINGS: the previous level goes at once and the
/// Library's level (level index mod their number) is placed under m_Parent at this manager's position. Main thread
/// only.
class LevelManager : public Tarvo::Core::Singletons::SingletonComponent<LevelManager> {
public:
	void OnStateChange(State state);

	/// Where the level is placed.
	Engine::Handle<Engine::Transform> m_Parent;

protected:
	void Awake() override;

private:
	void CreateLevel();

	Engine::Subscription m_StateSubscription;
};
} // namespace Quennel::GameTemplate::Snippets
