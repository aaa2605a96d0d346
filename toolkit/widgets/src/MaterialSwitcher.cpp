/*
 * Switches the materials of a set of renderers through a linker component on each, and can put
 * them back after a delay. Waking or SetRendererListToChildren builds the list of linkers, which
 * later switches and resets walk through. A switch with a reset delay starts a routine that locks
 * out unforced switches for a time.
 */
#include "toolkit/widgets/MaterialSwitcher.h"

#include "toolkit/widgets/RendererLinker.h"

#include "engine/core/SceneObject.h"

namespace Tarvo::Widgets {
void MaterialSwitcher::Switch(const MaterialSwitcherParameters& parameters) {
	Switch(parameters.Material, parameters.UseResetDelay ? std::optional<float>(parameters.ResetDelay) : std::nullopt,
	       parameters.UseRetriggerableDelay ? std::optional<float>(parameters.RetriggerableDelay) : std::nullopt,
	       parameters.ForceSwitch);
}

void MaterialSwitcher::Switch(const std::shared_ptr<Engine::Material>& material, const std::optional<float> resetDelay,
                              const std::optional<float> retriggerableDelay, const bool forceSwitch) {
	if (!forceSwitch && m_Lock) {
		return;
	}
	StopRoutine(m_SwitchRoutine);
	m_SwitchRoutine = {};
	// The stopped routine can no longer release the lock itself, so it is released here.
	m_Lock = false;
	const std::shared_ptr<Engine::Material>& shown = material != nullptr ? material : m_DefaultParameters.Material;
	for (const Engine::Handle<RendererLinker>& linker : m_RendererLinkers) {
		if (RendererLinker* live = linker.Get()) {
			live->SwitchMaterial(shown);
		}
	}
	// Without a reset delay no lock is taken, and the material stays until a later switch or
	// reset.
	if (resetDelay) {
		m_SwitchRoutine = StartRoutine(WaitTimeToReset(*resetDelay, retriggerableDelay.value_or(0.0f)));
	}
}

// With a reset delay of 1 and a retriggerable delay of 0.5, the materials return after 1 second
// and the lock opens after 1.5. The waits run in real time, so the game's time scale does not
// stretch them.
Engine::Routine MaterialSwitcher::WaitTimeToReset(const float resetDelay, const float retriggerableDelay) {
	m_Lock = true;
	if (resetDelay > 0.0f) {
		co_await Engine::Wait::SecondsRealtime(resetDelay);
	}
	if (retriggerableDelay > 0.0f) {
		ResetMaterials();
		co_await Engine::Wait::SecondsRealtime(retriggerableDelay);
		m_Lock = false;
	} else {
		// Unlocked before the frame ends, so that a switch in the same frame can stop this routine
		// and change straight to its own material, without the old one showing in between.
		m_Lock = false;
		co_await Engine::Wait::EndOfFrame();
		ResetMaterials();
	}
}

void MaterialSwitcher::ResetMaterials() {
	for (const Engine::Handle<RendererLinker>& linker : m_RendererLinkers) {
		if (RendererLinker* live = linker.Get()) {
			live->ResetMaterial();
		}
	}
}

// Cancels a pending reset and opens the lock, but leaves the current materials in place.
void MaterialSwitcher::StopSwitchRoutine() {
	StopRoutine(m_SwitchRoutine);
	m_SwitchRoutine = {};
	m_Lock = false;
}

void MaterialSwitcher::SetRendererListToChildren() {
	m_Renderers.clear();
	for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>(true)) {
		m_Renderers.emplace_back(renderer);
	}
	LinkRenderers();
}

void MaterialSwitcher::Awake() {
	LinkRenderers();
}

void MaterialSwitcher::LinkRenderers() {
	m_RendererLinkers.clear();
	for (const Engine::Handle<Engine::Renderer>& entry : m_Renderers) {
		Engine::Renderer* renderer = entry.Get();
		if (renderer == nullptr) {
			continue;
		}
		// A linker already on the renderer is reused, so relinking does not pile up components.
		RendererLinker* linker = renderer->GetComponent<RendererLinker>();
		if (linker == nullptr) {
			linker = &renderer->sceneObject().AddComponent<RendererLinker>();
		}
		// Taken now, so a reset gives back the materials seen when the switcher woke.
		linker->GetReferences();
		m_RendererLinkers.emplace_back(linker);
	}
}
} // namespace Tarvo::Widgets
