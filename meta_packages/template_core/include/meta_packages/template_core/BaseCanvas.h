#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class Canvas;
}

namespace Tarvo::Templates::Core {
class CoreInterfaceManager;

/// A UI canvas that shows and hides through sequences run on CoreInterfaceManager, input locked under the canvas
/// object's name meanwhile. While a sequence runs both Show and Hide are refused, never queued.
class BaseCanvas : public Engine::Behaviour {
public:
	bool m_LockInputsDuringSequence = true;
	/// Sends "OnShow" / "OnHide" to the canvas object and everything below it (the tween animators answer them).
	bool m_BroadcastMessages = false;

	/// Once: activates the object when inactive and hides the canvas.
	void Initialize();
	/// Starts the show sequence unless shown or a sequence runs.
	void Show();
	/// Starts the hide sequence when shown and no sequence runs.
	void Hide();

	/// The canvas component of this object, looked up on first use; nullptr when the object has none.
	[[nodiscard]] Engine::Canvas* _Canvas();
	/// Whether the canvas component is enabled.
	[[nodiscard]] bool _Shown();
	[[nodiscard]] bool SequenceInProgress() const { return m_SequenceInProgress; }

protected:
	void Awake() override { Initialize(); }
	/// Stops a sequence of this canvas still running, which releases its lock.
	void OnDestroy() override;
	/// What shows the canvas once it is enabled; ends at once by default.
	virtual Engine::Routine _Show();
	/// What hides the canvas before it is disabled; ends at once by default.
	virtual Engine::Routine _Hide();

private:
	class Sequence;

	static Engine::Routine Co_Show(Engine::Handle<BaseCanvas> canvas);
	static Engine::Routine Co_Hide(Engine::Handle<BaseCanvas> canvas);
	void Start(Engine::Routine (*sequence)(Engine::Handle<BaseCanvas>));

	bool m_SequenceInProgress = false;
	bool m_Initialized = false;
	Engine::Handle<Engine::Canvas> m_Canvas;
	bool m_CanvasLookedUp = false;
	Engine::Handle<CoreInterfaceManager> m_SequenceHost;
	Engine::RoutineHandle m_Sequence;
};
} // namespace Tarvo::Templates::Core
