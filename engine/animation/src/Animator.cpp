/*
 * Stores named animator parameters with their current values and hands out the attached state
 * behaviours. Definitions and values sit in two vectors that share an index, and the setters and
 * getters go through Find, which matches name and type together. A miss goes to WarnMissing and
 * yields null, on which a setter does nothing and a getter returns 0 or false.
 */
#include "engine/animation/Animator.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {
void Animator::AddParameter(const AnimatorControllerParameter& parameter) {
	const bool taken =
	    std::any_of(m_Parameters.begin(), m_Parameters.end(),
	                [&](const AnimatorControllerParameter& other) { return other.name == parameter.name; });
	// Only names are compared, so a Float called like an existing Int is refused too, and the
	// first definition keeps its value.
	if (taken) {
		Log::Write(LogType::Warning, "[Animator] Parameter '" + parameter.name + "' already exists.");
		return;
	}
	m_Parameters.push_back(parameter);
	// Must be pushed together with the definition above, since Find uses the definition's index to
	// pick the value.
	m_Values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
}

Animator::Value* Animator::Find(const std::string_view name, const AnimatorControllerParameterType type) {
	// Runs the const overload and strips const from its result, which points into this non-const
	// object.
	return const_cast<Value*>(std::as_const(*this).Find(name, type));
}

const Animator::Value* Animator::Find(const std::string_view name, const AnimatorControllerParameterType type) const {
	for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
		// A right name with the wrong type counts as missing: GetFloat on an Int parameter warns
		// and returns 0.
		if (m_Parameters[i].name == name && m_Parameters[i].type == type) {
			// Points into m_Values, so it must not be kept across AddParameter, which may move the
			// elements.
			return &m_Values[i];
		}
	}
	WarnMissing(name);
	return nullptr;
}

void Animator::WarnMissing(const std::string_view name) const {
	// A game asking every frame for a parameter its controller lacks logs once, not sixty times a second.
	if (std::find(m_WarnedNames.begin(), m_WarnedNames.end(), name) != m_WarnedNames.end()) {
		return;
	}
	// The name is remembered without its type, so a later miss of the same name under another type
	// stays silent. The list is mutable because const getters end up here as well.
	m_WarnedNames.emplace_back(name);
	Log::Write(LogType::Warning, "[Animator] Parameter '" + std::string(name) + "' does not exist.");
}

void Animator::SetFloat(const std::string_view name, const float value) {
	if (Value* parameter = Find(name, AnimatorControllerParameterType::Float)) {
		parameter->Float = value;
	}
}

float Animator::GetFloat(const std::string_view name) const {
	const Value* parameter = Find(name, AnimatorControllerParameterType::Float);
	return parameter != nullptr ? parameter->Float : 0.0f;
}

void Animator::SetInteger(const std::string_view name, const int value) {
	if (Value* parameter = Find(name, AnimatorControllerParameterType::Int)) {
		parameter->Int = value;
	}
}

int Animator::GetInteger(const std::string_view name) const {
	const Value* parameter = Find(name, AnimatorControllerParameterType::Int);
	return parameter != nullptr ? parameter->Int : 0;
}

void Animator::SetBool(const std::string_view name, const bool value) {
	if (Value* parameter = Find(name, AnimatorControllerParameterType::Bool)) {
		parameter->Bool = value;
	}
}

bool Animator::GetBool(const std::string_view name) const {
	const Value* parameter = Find(name, AnimatorControllerParameterType::Bool);
	return parameter != nullptr && parameter->Bool;
}

bool Animator::IsTriggerSet(const std::string_view name) const {
	const Value* parameter = Find(name, AnimatorControllerParameterType::Trigger);
	return parameter != nullptr && parameter->Bool;
}

void Animator::SetTrigger(const std::string_view name) {
	if (Value* parameter = Find(name, AnimatorControllerParameterType::Trigger)) {
		// A trigger keeps its state in the Bool field but has its own type, so SetBool on a
		// trigger's name misses.
		parameter->Bool = true;
	}
}

void Animator::ResetTrigger(const std::string_view name) {
	if (Value* parameter = Find(name, AnimatorControllerParameterType::Trigger)) {
		parameter->Bool = false;
	}
}

std::vector<AnimatorStateBehaviour*> Animator::GetBehaviours() const {
	std::vector<AnimatorStateBehaviour*> behaviours;
	behaviours.reserve(m_Behaviours.size());
	for (const std::shared_ptr<AnimatorStateBehaviour>& behaviour : m_Behaviours) {
		// Ownership stays with the shared pointers, so callers must not delete these or use them
		// after the last animator sharing them is gone.
		behaviours.push_back(behaviour.get());
	}
	return behaviours;
}

std::unique_ptr<Component> Animator::Clone() const {
	return CloneAs(*this);
}
} // namespace Engine
