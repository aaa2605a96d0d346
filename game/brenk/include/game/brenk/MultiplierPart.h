#pragma once

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Mirrowick::Brenk {
class MultiplierPartController;
class MultiplierPlatform;

/// One multiplier pad of the run-out: thrown passengers aim at it, and each that lands earns its base value times
/// the whole part of its multiplier.
class MultiplierPart : public Engine::Behaviour {
public:
	static constexpr std::string_view MULTIPLIER_PREFIX = "x";

	Engine::Handle<MultiplierPartController> m_MultiplierPartController;
	Engine::Handle<Engine::Text> m_Multiplier;
	Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
	Engine::Handle<Engine::SceneObject> m_NoReachedBody;
	Engine::Handle<Engine::SceneObject> m_ReachedBody;
	Engine::Handle<Engine::SceneObject> m_StickManTarget;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_ColorLoop;
	float m_Value = 1.0f;
	int32_t m_BaseMultiplierValue = 5;
	Engine::Handle<MultiplierPlatform> m_MultiplierPlatform;

	[[nodiscard]] Engine::SceneObject* StickManTarget() const { return m_StickManTarget.Get(); }
	[[nodiscard]] float Value() const { return m_Value; }
	[[nodiscard]] int32_t BaseMultiplierValue() const { return m_BaseMultiplierValue; }

	/// The label reads "x" and the value in the shortest invariant form (x2, x2.5); the renderer takes material.
	void ChangeVisual(float value, const std::shared_ptr<Engine::Material>& material);
	/// A thrown passenger landed here: the highlight plays.
	void OnStickanReachedMultiplier();
	/// Keeps platform and shows the pad as not reached.
	void Initialization(MultiplierPlatform& platform);

	/// The shown label of value: "x" + the shortest invariant form.
	[[nodiscard]] static std::string Label(float value);

	/// Reads the authored values; references are wired by the templates.
	static void FromJson(const Engine::Json& json, MultiplierPart& component);
	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
