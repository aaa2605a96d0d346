#pragma once

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// Sets copies of the library's rail link along a rail path, once, when it starts: one every fourth sample at a
/// spacing of 0.5, as children of its own object.
class BezierPathSpawner : public Engine::Behaviour {
public:
	/// Reads the authored fields; "m_BezierPath" names the path's object under this one ("" for itself).
	static void FromJson(const Engine::Json& json, BezierPathSpawner& spawner);

	/// Places the links now; without a path or a library nothing is placed, with a warning.
	void SpawnLinks();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	int32_t m_BezierPathResolution = 20;
	Engine::Handle<Tarvo::Bezier::BezierPath> m_BezierPath;

protected:
	void Start() override;

private:
	std::string m_BezierPathName;
};
} // namespace Mirrowick::Brenk
