#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Tarvo::Bezier::Demo {
/// Marks the evenly spaced points of the Bezier path on its object with small spheres, at its first frame.
class BezierCurveDemo : public Engine::Behaviour {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	float m_Spacing = 0.1f;
	float m_Resolution = 10.0f;

protected:
	void Start() override;
};
} // namespace Tarvo::Bezier::Demo

namespace Quennel::Demos {
/// The same sample under its other name.
class DEMO_BezierCurve : public Tarvo::Bezier::Demo::BezierCurveDemo {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Quennel::Demos
