#pragma once

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {
/// An animation controller's parameters and state behaviours on an object. Parameters are read and written by
/// name; an unknown name logs a warning once per name and reads as the default of its kind.
class Animator : public Behaviour {
public:
	/// Adds a parameter (authoring); a second parameter of the same name is refused with a warning.
	void AddParameter(const AnimatorControllerParameter& parameter);
	/// The parameters in index order.
	[[nodiscard]] const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
	[[nodiscard]] int parameterCount() const { return static_cast<int>(m_Parameters.size()); }

	void SetFloat(std::string_view name, float value);
	[[nodiscard]] float GetFloat(std::string_view name) const;
	void SetInteger(std::string_view name, int value);
	[[nodiscard]] int GetInteger(std::string_view name) const;
	void SetBool(std::string_view name, bool value);
	[[nodiscard]] bool GetBool(std::string_view name) const;
	void SetTrigger(std::string_view name);
	void ResetTrigger(std::string_view name);
	/// Whether the trigger is set (it stays set until reset).
	[[nodiscard]] bool IsTriggerSet(std::string_view name) const;

	/// Playback rate of the controller.
	[[nodiscard]] float speed() const { return m_Speed; }
	void SetSpeed(const float speed) { m_Speed = speed; }

	/// Adds a state behaviour of type T, owned by this animator, and returns it.
	template <typename T> T& AddBehaviour() {
		m_Behaviours.push_back(std::make_shared<T>());
		return static_cast<T&>(*m_Behaviours.back());
	}
	/// The state behaviours in the order they were added.
	[[nodiscard]] std::vector<AnimatorStateBehaviour*> GetBehaviours() const;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override;

private:
	struct Value {
		float Float = 0.0f;
		int Int = 0;
		bool Bool = false;
	};

	[[nodiscard]] Value* Find(std::string_view name, AnimatorControllerParameterType type);
	[[nodiscard]] const Value* Find(std::string_view name, AnimatorControllerParameterType type) const;
	void WarnMissing(std::string_view name) const;

	std::vector<AnimatorControllerParameter> m_Parameters;
	std::vector<Value> m_Values;
	// Shared by the copies Instantiate makes, as the controller asset that holds them is in the original engine.
	std::vector<std::shared_ptr<AnimatorStateBehaviour>> m_Behaviours;
	mutable std::vector<std::string> m_WarnedNames;
	float m_Speed = 1.0f;
};
} // namespace Engine
