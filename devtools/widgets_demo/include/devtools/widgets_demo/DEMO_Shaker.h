/*
 * Declares a component that shakes one linked shaker with the parameters stored beside it; both
 * are public, so a scene builder can set them before calling Shake.
 */
#pragma once

#include "toolkit/widgets/Shaker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>

namespace Tarvo::Widgets::Demo {
/// Shakes its shaker with the scene's parameters.
class DEMO_Shaker : public Engine::Behaviour {
public:
	void Shake();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Shaker> m_Shaker;
	ShakeParameters m_ShakeParameters;
};
} // namespace Tarvo::Widgets::Demo
