/*
 * Shows and hides a canvas by switching its UI component while the scene object stays active. Show
 * and Hide pass a static coroutine to Start, which runs it on the interface manager and records it
 * for OnDestroy. The enabled component and the in-progress flag together decide whether a request
 * is accepted; a request made during a sequence is dropped, not queued. Initialize belongs before
 * the first Show, since it leaves the component disabled.
 */
#include "meta_packages/template_core/BaseCanvas.h"

#include "meta_packages/template_core/CoreInterfaceManager.h"
#include "meta_packages/template_core/InputLockGuard.h"

#include "foundations/core/Debug.h"

#include "engine/core/NamedMessages.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Tarvo::Templates::Core {
/// The state one running sequence holds: however the routine ends, finished or stopped with its host or its canvas,
/// the canvas is no longer in a sequence and the lock is released, in that order.
class BaseCanvas::Sequence {
public:
	explicit Sequence(Engine::Handle<BaseCanvas> canvas) : m_Canvas(canvas) {
		if (m_Canvas.Get()->m_LockInputsDuringSequence) {
			m_Lock.Take(m_Canvas.Get()->sceneObject().name());
		}
	}
	// The canvas may already be gone when the routine's frame is destroyed, so the handle is
	// tested before the flag is cleared; the lock is released either way.
	~Sequence() {
		if (m_Canvas) {
			m_Canvas.Get()->m_SequenceInProgress = false;
		}
		m_Lock.Release();
	}
	Sequence(const Sequence&) = delete;
	Sequence& operator=(const Sequence&) = delete;

private:
	Engine::Handle<BaseCanvas> m_Canvas;
	InputLockGuard m_Lock;
};

namespace {
void SetCanvasEnabled(BaseCanvas& canvas, const bool enabled) {
	if (Engine::Canvas* const component = canvas._Canvas()) {
		component->SetEnabled(enabled);
	}
}
} // namespace

// Looks the component up once and remembers a missing one too, so a component added after the
// first call is not found.
Engine::Canvas* BaseCanvas::_Canvas() {
	if (!m_CanvasLookedUp) {
		m_CanvasLookedUp = true;
		m_Canvas = Engine::Handle<Engine::Canvas>(GetComponent<Engine::Canvas>());
	}
	return m_Canvas.Get();
}

bool BaseCanvas::_Shown() {
	const Engine::Canvas* const component = _Canvas();
	return component != nullptr && component->enabled();
}

void BaseCanvas::Initialize() {
	if (m_Initialized) {
		return;
	}
	if (!sceneObject().activeSelf()) {
		sceneObject().SetActive(true);
	}
	SetCanvasEnabled(*this, false);
	m_Initialized = true;
}

void BaseCanvas::Show() {
	if (_Shown() || m_SequenceInProgress) {
		return;
	}
	Start(&Co_Show);
}

void BaseCanvas::Hide() {
	if (!_Shown() || m_SequenceInProgress) {
		return;
	}
	Start(&Co_Hide);
}

void BaseCanvas::Start(Engine::Routine (*sequence)(Engine::Handle<BaseCanvas>)) {
	CoreInterfaceManager* const host = CoreInterfaceManager::Instance();
	if (host == nullptr) {
		Debug::LogErrorCat("[BaseCanvas] ", sceneObject().name(), ": no interface manager runs the sequence");
		return;
	}
	// Set before the routine starts: one that finishes within StartRoutine clears the flag through
	// Sequence, and setting it afterwards would leave the canvas refusing every later request.
	m_SequenceInProgress = true;
	m_SequenceHost = Engine::Handle<CoreInterfaceManager>(host);
	m_Sequence = host->StartRoutine(sequence(Engine::Handle<BaseCanvas>(this)));
	if (!m_Sequence) {
		// The routine never ran, so nothing would end the sequence.
		m_SequenceInProgress = false;
	}
}

// The routine runs on another object, so destroying the canvas does not by itself end it; left
// running, it would go on to use an empty handle.
void BaseCanvas::OnDestroy() {
	if (m_SequenceHost && m_Sequence.IsRunning()) {
		m_SequenceHost.Get()->StopRoutine(m_Sequence);
	}
}

Engine::Routine BaseCanvas::_Show() {
	co_return;
}

Engine::Routine BaseCanvas::_Hide() {
	co_return;
}

Engine::Routine BaseCanvas::Co_Show(const Engine::Handle<BaseCanvas> canvas) {
	const Sequence sequence(canvas);
	SetCanvasEnabled(*canvas.Get(), true);
	if (canvas.Get()->m_BroadcastMessages) {
		Engine::NamedMessages::Broadcast(canvas.Get()->sceneObject(), "OnShow");
		// A receiver of the message may destroy the canvas, so the handle is tested again before
		// _Show is called through it.
		if (!canvas) {
			co_return;
		}
	}
	// A canvas destroyed meanwhile stops this routine from its OnDestroy.
	co_await canvas.Get()->_Show();
}

Engine::Routine BaseCanvas::Co_Hide(const Engine::Handle<BaseCanvas> canvas) {
	const Sequence sequence(canvas);
	co_await canvas.Get()->_Hide();
	// Disabled only after _Hide has finished, so an override's closing animation stays visible;
	// Co_Show enables first for the same reason.
	SetCanvasEnabled(*canvas.Get(), false);
	if (canvas.Get()->m_BroadcastMessages) {
		Engine::NamedMessages::Broadcast(canvas.Get()->sceneObject(), "OnHide");
	}
}
} // namespace Tarvo::Templates::Core
