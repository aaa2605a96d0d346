#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundations/pooling/ObjectPool.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::Widgets {
class FloatingText;

/// Shows short rising texts from a pool of copies of a template carrying a FloatingText; unless stacking is allowed
/// one floats at a time and the others wait their turn in order.
class FloatingTextSpawner : public Engine::Behaviour {
public:
	/// A request waiting for its turn.
	struct FloatingTextData {
		std::string Text;
		std::optional<Engine::Color> Color;
		Engine::Space Space = Engine::Space::World;
	};

	// Authored settings; set them before the component wakes.
	Engine::Handle<Engine::SceneObject> m_TextTemplate;
	int m_PoolCount = 5;
	bool m_AllowStack = false;
	float m_Duration = 1.0f;
	float m_XTranslation = 0.0f;
	float m_YTranslation = 100.0f;
	/// Full width of the random start offset per axis.
	Engine::Vector2 m_PositionRandomness;
	/// Full width of the random change of the travel per axis.
	Engine::Vector2 m_TranslationRandomness;
	Engine::AnimationCurve m_AlphaCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
	Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
	Engine::AnimationCurve m_XCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	Engine::AnimationCurve m_YCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

	/// Floats text in world space from the spawner's position, or queues it.
	void Spawn(std::string_view text) { Spawn(text, std::nullopt, Engine::Space::World, nullptr); }
	/// Floats text at once, or queues it (without the target) while another floats and stacking is off. With a target
	/// the copy starts at the target's world position.
	void Spawn(std::string_view text, std::optional<Engine::Color> color, Engine::Space space,
	           Engine::Transform* target);
	/// Empties the queue and takes every text back at once, without their end callbacks.
	void Clear();
	/// Takes t back into the pool and floats the oldest waiting request.
	void FreeText(FloatingText& t);

	[[nodiscard]] int WaitingCount() const { return static_cast<int>(m_TextWaitingRoom.size()); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	/// A template inside the copied tree becomes its copy's.
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Awake() override;

private:
	Engine::Handle<Pooling::ObjectPool> m_Pool;
	std::deque<FloatingTextData> m_TextWaitingRoom;
	bool m_Clearing = false;
};
} // namespace Tarvo::Widgets
