#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
class MultiplierPart;
class MultiplierPartController;

/// The platform of a multiplier container: its pad pairs in running order, numbered along the run-out; pad number n
/// carries start + offset x n and the n-th material, cycled.
class MultiplierPlatform : public Engine::Behaviour {
public:
	using PadPairs = std::vector<Engine::Handle<MultiplierPartController>>;

	int32_t m_MultiplierCount = 0;
	float m_MultiplierStartValue = 1.0f;
	float m_MultiplierOffsetValue = 0.5f;
	// Layout data of the authoring tool that lays the pads out.
	float m_ZPositionOffset = 0.0f;
	float m_XPositionOffset = 0.0f;
	Engine::Handle<Engine::Transform> m_MultiplierParent;
	std::string m_MultiplierTemplate;
	std::vector<std::shared_ptr<Engine::Material>> m_Materials;
	PadPairs m_MultiplierControllers;

	[[nodiscard]] int32_t MultiplierCount() const { return m_MultiplierCount; }
	[[nodiscard]] float ZPositionOffset() const { return m_ZPositionOffset; }
	[[nodiscard]] float XPositionOffset() const { return m_XPositionOffset; }
	[[nodiscard]] Engine::Transform* MultiplierParent() const { return m_MultiplierParent.Get(); }
	[[nodiscard]] const std::string& MultiplierTemplate() const { return m_MultiplierTemplate; }
	[[nodiscard]] const PadPairs& MultiplierControllers() const { return m_MultiplierControllers; }

	/// Gives pad the value and material of pad number number; without materials the pad stays as authored.
	void ChangeMultiplierPartVisual(MultiplierPart& pad, int32_t number) const;

	/// Reads the authored values; references are wired by the templates.
	static void FromJson(const Engine::Json& json, MultiplierPlatform& component);
	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
