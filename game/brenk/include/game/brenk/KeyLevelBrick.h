#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// Marks the brick that carries a level's key pickup.
class KeyLevelBrick : public Engine::Behaviour {
public:
	/// "m_Key": the path of child names from the brick to the pickup's object.
	static void FromJson(const Engine::Json& json, KeyLevelBrick& brick);
	/// Destroys the key pickup's object at the end of the frame; nothing when there is none.
	void RemoveKey();

	/// The key pickup's object.
	Engine::Handle<Engine::SceneObject> m_Key;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	std::string m_KeyPath;
};
} // namespace Mirrowick::Brenk
