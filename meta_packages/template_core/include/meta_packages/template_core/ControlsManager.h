#pragma once

#include "toolkit/controls/SimpleGameControls.h"

#include "foundations/core/SingletonComponent.h"

#include <memory>

namespace Tarvo::Templates::Core {
/// Pumps the input hub once per frame into one SimpleGameControls, its exclusive receiver.
class ControlsManager : public Tarvo::Core::Singletons::SingletonComponent<ControlsManager> {
public:
	[[nodiscard]] Controls::SimpleGameControls* GameControls() const { return m_GameControls.get(); }

protected:
	void Awake() override { InitializeControls(); }
	void Update() override;
	void InitializeControls();

private:
	std::unique_ptr<Controls::SimpleGameControls> m_GameControls;
};
} // namespace Tarvo::Templates::Core
