#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Quennel::UI::WidgetsText {
/// Shows the prefix and the application's version at its first frame ("V 1.4.2").
class VersionText : public Engine::Behaviour {
public:
	void SetLabel(const Engine::Handle<Engine::Text>& label) { m_Label = label; }
	void SetPrefix(std::string prefix) { m_Prefix = std::move(prefix); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;

private:
	Engine::Handle<Engine::Text> m_Label;
	std::string m_Prefix = "V ";
};
} // namespace Quennel::UI::WidgetsText
