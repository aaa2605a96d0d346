#pragma once

#include "meta_packages/template_core/SkinUnlockMethod.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tarvo::Templates::Core {
/// A skin of the packaged template, an authored data asset: its number within its unlock method, the sprite of its
/// shop button and the template its 3D preview instantiates. What equipping means belongs to each game.
class BaseSkin {
public:
	virtual ~BaseSkin() = default;

	/// The skin's number within its method, from 0; -1 while unset.
	int32_t m_ID = -1;
	SkinUnlockMethod m_UnlockMethod = SkinUnlockMethod::ByDefault;
	/// Sprite resource name.
	std::string m_PreviewSprite;
	/// Template name of the preview model.
	std::string m_PreviewObject;

	[[nodiscard]] SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
	[[nodiscard]] const std::string& PreviewSprite() const { return m_PreviewSprite; }
	[[nodiscard]] const std::string& PreviewObject() const { return m_PreviewObject; }
	/// Whether the current record holds the id; false without a record.
	[[nodiscard]] bool IsUnlocked() const;

	virtual void Equip() const = 0;
	/// Adds the id to the current record; without a record logs an error.
	virtual void Unlock() const;
	[[nodiscard]] virtual int32_t GetDisplayedIndex() const { return m_ID; }
	/// The number plus the method's offset.
	[[nodiscard]] virtual int32_t GetID() const { return m_ID + static_cast<int32_t>(m_UnlockMethod); }

protected:
	/// Reads "ID", "UnlockMethod" (the method's name or number), "PreviewSprite" and "PreviewObject".
	static void ReadFields(const Engine::Json& json, BaseSkin& skin);
};
} // namespace Tarvo::Templates::Core
