#include "engine/animation/Animator.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
void Animator::AddParameter(const AnimatorControllerParameter& parameter) {
	const bool taken = std::any_of(m_Parameters.begin(), m_Parameters.end(),
	                               [&](const AnimatorControllerParameter& other) { return other.name == parameter.name; });
	if (taken) {
		Log::Write(LogType::Warning, "[Animator] Parameter '" + parameter.name + "' already exists.");
		return;
	}
	m_Parameters.push_back(parameter);
	m_Values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
}

int Animator::IndexOf(const std::string_view name, const AnimatorControllerParameterType type) const {
	for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
		if (m_Parameters[i].name == name && m_Parameters[i].type == type) {
			return static_cast<int>(i);
		}
	}
	WarnMissing(name);
	return -1;
}

void Animator::WarnMissing(const std::string_view name) const {
	// A game asking every frame for a parameter its controller lacks logs once, not sixty times a second.
	if (std::find(m_WarnedNames.begin(), m_WarnedNames.end(), name) != m_WarnedNames.end()) {
		return;
	}
	m_WarnedNames.emplace_back(name);
	Log::Write(LogType::Warning, "[Animator] Parameter '" + std::string(name) + "' does not exist.");
}

void Animator::SetFloat(const std::string_view name, const float value) {
	if (const int index = IndexOf(name, AnimatorControllerParameterType::Float); index >= 0) {
		m_Values[static_cast<std::size_t>(index)].Float = value;
	}
}

float Animator::GetFloat(const std::string_view name) const {
	const int index = IndexOf(name, AnimatorControllerParameterType::Float);
	return index >= 0 ? m_Values[static_cast<std::size_t>(index)].Float : 0.0f;
}

void Animator::SetInteger(const std::string_view name, const int value) {
	if (const int index = IndexOf(name, AnimatorControllerParameterType::Int); index >= 0) {
		m_Values[static_cast<std::size_t>(index)].Int = value;
	}
}

int Animator::GetInteger(const std::string_view name) const {
	const int index = IndexOf(name, AnimatorControllerParameterType::Int);
	return index >= 0 ? m_Values[static_cast<std::size_t>(index)].Int : 0;
}

void Animator::SetBool(const std::string_view name, const bool value) {
	if (const int index = IndexOf(name, AnimatorControllerParameterType::Bool); index >= 0) {
		m_Values[static_cast<std::size_t>(index)].Bool = value;
	}
}

bool Animator::GetBool(const std::string_view name) const {
	for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
		const AnimatorControllerParameterType type = m_Parameters[i].type;
		if (m_Parameters[i].name == name &&
		    (type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger)) {
			return m_Values[i].Bool;
		}
	}
	WarnMissing(name);
	return false;
}

void Animator::SetTrigger(const std::string_view name) {
	if (const int index = IndexOf(name, AnimatorControllerParameterType::Trigger); index >= 0) {
		m_Values[static_cast<std::size_t>(index)].Bool = true;
	}
}

void Animator::ResetTrigger(const std::string_view name) {
	if (const int index = IndexOf(name, AnimatorControllerParameterType::Trigger); index >= 0) {
		m_Values[static_cast<std::size_t>(index)].Bool = false;
	}
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours() const {
	std::vector<StateMachineBehaviour*> behaviours;
	behaviours.reserve(m_Behaviours.size());
	for (const std::shared_ptr<StateMachineBehaviour>& behaviour : m_Behaviours) {
		behaviours.push_back(behaviour.get());
	}
	return behaviours;
}

std::unique_ptr<Component> Animator::Clone() const {
	return CloneAs(*this);
}
}
