#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo::Widgets {
class RendererLinker;

/// One authored switch.
struct MaterialSwitcherParameters {
	std::shared_ptr<Engine::Material> Material;
	bool UseResetDelay = false;
	/// Real-time seconds.
	float ResetDelay = 1.0f;
	bool UseRetriggerableDelay = false;
	/// Real-time seconds.
	float RetriggerableDelay = 0.0f;
	bool ForceSwitch = false;
};

/// Swaps every material of a set of renderers for one (a hit flash), back after an optional delay in real time;
/// while the swap lasts, and for a further optional pause after it, only forced switches pass.
class MaterialSwitcher : public Engine::Behaviour {
public:
	MaterialSwitcherParameters m_DefaultParameters;
	/// Authored; set before the component wakes, or call SetRendererListToChildren.
	std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;

	void DefaultSwitch() { Switch(m_DefaultParameters); }
	void Switch(const MaterialSwitcherParameters& parameters);
	/// At once, unless locked and not forced; a null material means the default parameters' one. With a reset delay
	/// the materials come back after it (real time), else they stay until reset or switched again.
	void Switch(const std::shared_ptr<Engine::Material>& material, std::optional<float> resetDelay,
	            std::optional<float> retriggerableDelay, bool forceSwitch);
	void ResetMaterials();
	/// Stops the pending reset and clears the lock.
	void StopSwitchRoutine();
	/// Every renderer on the object and below it, each with its linker.
	void SetRendererListToChildren();
	[[nodiscard]] bool IsLocked() const { return m_Lock; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;

private:
	Engine::Routine WaitTimeToReset(float resetDelay, float retriggerableDelay);
	void LinkRenderers();

	Engine::RoutineHandle m_SwitchRoutine;
	bool m_Lock = false;
	std::vector<Engine::Handle<RendererLinker>> m_RendererLinkers;
};
} // namespace Tarvo::Widgets
