#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Engine {
/// Fades and locks a whole UI subtree: its alpha multiplies the alpha of every graphic below it, and it can take the
/// subtree out of interaction or out of hit tests. Groups multiply up the hierarchy until one ignores its parents.
class UIGroup : public Behaviour {
public:
	[[nodiscard]] float alpha() const { return m_Alpha; }
	/// Clamped to [0, 1].
	void SetAlpha(float alpha);
	[[nodiscard]] bool interactable() const { return m_Interactable; }
	void SetInteractable(const bool interactable) { m_Interactable = interactable; }
	[[nodiscard]] bool blocksRaycasts() const { return m_BlocksRaycasts; }
	void SetBlocksRaycasts(const bool blocks) { m_BlocksRaycasts = blocks; }
	[[nodiscard]] bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
	void SetIgnoreParentGroups(bool ignore);

	/// What the enabled groups at and above transform say together.
	struct Effect {
		float Alpha = 1.0f;
		bool Interactable = true;
		bool BlocksRaycasts = true;
	};
	[[nodiscard]] static Effect EffectAt(const Transform& transform);
	/// Moves on whenever any group's alpha could read differently: an alpha or ignore flag set, a group enabled,
	/// disabled, added or destroyed.
	[[nodiscard]] static std::uint64_t AlphaVersion();

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	float m_Alpha = 1.0f;
	bool m_Interactable = true;
	bool m_BlocksRaycasts = true;
	bool m_IgnoreParentGroups = false;
};
} // namespace Engine
