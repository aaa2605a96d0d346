#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Tarvo::Widgets {
/// Shows "V " and the application's version in the label of its object, from its first frame.
class VersionText : public Engine::Behaviour {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Start() override;

private:
	Engine::Handle<Engine::Text> m_Label;
};
} // namespace Tarvo::Widgets
