#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace AdvertisingSupport {
/// Closes the whole screen a layout's component sits in (its canvas root, both layouts with it), after this frame.
inline void DestroyScreen(const Engine::Component& part) {
	Engine::Object::Destroy(&part.transform().root().sceneObject());
}
} // namespace AdvertisingSupport
