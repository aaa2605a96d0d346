/*
 * Moves an object toward a target plus an offset, on all axes or on a chosen few. Update builds a
 * goal position from the mode flags and steps toward it at a limited speed; rotation follows as
 * well when no axis flag is set. ReadSettings fills the tuning values from JSON, accepting two
 * names for a setting and keeping the present value when neither is found.
 */
#include "toolkit/widgets/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <string_view>

namespace Tarvo::Widgets {
namespace {
// The current name first, then the one older scenes stored.
const Engine::Json* Setting(const Engine::Json& json, const std::string_view name, const std::string_view earlier) {
	const Engine::Json* found = json.Find(name);
	return found != nullptr ? found : json.Find(earlier);
}

void ReadFloat(const Engine::Json& json, const std::string_view name, const std::string_view earlier, float& value) {
	// A value of the wrong type is ignored. The earlier name is tried when the current one is
	// absent, not when its value has the wrong type.
	if (const Engine::Json* found = Setting(json, name, earlier); found != nullptr && found->IsNumber()) {
		value = found->AsFloat();
	}
}

void ReadBool(const Engine::Json& json, const std::string_view name, const std::string_view earlier, bool& value) {
	if (const Engine::Json* found = Setting(json, name, earlier); found != nullptr && found->IsBool()) {
		value = found->AsBool();
	}
}
} // namespace

void SmoothFollow::ResetPosition() {
	transform().SetPosition(Engine::Vector3::zero);
	transform().SetRotation(Engine::Quaternion::identity);
}

void SmoothFollow::ReadSettings(const Engine::Json& json) {
	ReadFloat(json, "m_SmoothPosition", "smoothPosition", m_SmoothPosition);
	ReadFloat(json, "m_SmoothRotation", "smoothRotation", m_SmoothRotation);
	ReadBool(json, "m_OnlyY", "OnlyY", m_OnlyY);
	ReadBool(json, "m_OnlyX", "OnlyX", m_OnlyX);
	ReadBool(json, "m_Follow_X_and_Z", "m_Follow_X_and_Z", m_Follow_X_and_Z);
	if (const Engine::Json* offset = Setting(json, "m_Offset", "offset"); offset != nullptr && offset->IsObject()) {
		const auto axis = [offset](const std::string_view key, const float fallback) {
			const Engine::Json* value = offset->Find(key);
			// Axes are read one by one, so an offset holding just y 2 changes (1, 0, 3) to (1, 2,
			// 3).
			return value != nullptr ? value->AsFloat(fallback) : fallback;
		};
		m_Offset = {axis("x", m_Offset.x), axis("y", m_Offset.y), axis("z", m_Offset.z)};
	}
}

void SmoothFollow::Update() {
	const Engine::Transform* target = m_Target.Get();
	if (target == nullptr) {
		return;
	}
	Engine::Transform& own = transform();
	const Engine::Vector3 here = own.position();
	const Engine::Vector3 there = target->position();
	Engine::Vector3 goal = there + m_Offset;
	// The flags have an order: following x and z wins over x alone, which wins over y alone. Axes
	// that are not followed take the object's own coordinate, so they neither move nor use up any
	// of the step.
	if (m_Follow_X_and_Z) {
		goal = {there.x + m_Offset.x, here.y, there.z + m_Offset.z};
	} else if (m_OnlyX) {
		goal = {there.x + m_Offset.x, here.y, here.z};
	} else if (m_OnlyY) {
		goal = {here.x, there.y + m_Offset.y, here.z};
	}
	// m_SmoothPosition is a speed in units per second: 5 with a frame of 0.02 seconds moves at
	// most 0.1, and the step stops at the goal.
	own.SetPosition(Engine::Vector3::MoveTowards(here, goal, Engine::Time::DeltaTime() * m_SmoothPosition));
	if (!m_Follow_X_and_Z && !m_OnlyX && !m_OnlyY) {
		// m_SmoothRotation is the share of the remaining turn made in one update: at 0.1, a gap of
		// 90 degrees shrinks to 81.
		own.SetRotation(Engine::Quaternion::Slerp(own.rotation(), target->rotation(), m_SmoothRotation));
	}
}
} // namespace Tarvo::Widgets
