#pragma once

#include "game/brenk/MaterialSkinPart.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// Base of every skin component: the accessory parts instantiated for the current look.
class Skin : public Engine::Behaviour {
public:
	/// Destroys the object of every instantiated part (at the end of the frame), in list order, and empties the list.
	void ClearObjects();
	/// Places the template as a child of root at local (0, 0, 0) with no rotation and keeps its MaterialSkinPart; an
	/// empty template name adds nothing, and a missing root, an unknown template or a root object without a
	/// MaterialSkinPart adds nothing with a warning.
	void AddObject(std::string_view skinPart, Engine::Transform* root);
	/// Every part takes the Library's GeneralMaterial; nothing without a Library.
	void ResetAnotherSkinPartMaterial();
	void SetAnotherSkinPartMaterial(const std::shared_ptr<Engine::Material>& material);
	static void SetSkinPartAllMaterials(const std::vector<Engine::Handle<MaterialSkinPart>>& skinPart,
	                                    const std::shared_ptr<Engine::Material>& material);

	[[nodiscard]] const std::vector<Engine::Handle<MaterialSkinPart>>& InstantiatedSkinParts() const {
		return m_InstantiatedSkinParts;
	}

protected:
	Skin() = default;
	/// A copy starts with no parts of its own: the original's parts stay the original's.
	Skin(const Skin& other);
	Skin& operator=(const Skin&) = delete;

	std::vector<Engine::Handle<MaterialSkinPart>> m_InstantiatedSkinParts;
};
} // namespace Mirrowick::Brenk
