#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Tarvo::Widgets {
/// Keeps its camera's horizontal view fixed across screen shapes, down to a reference shape when asked. Applies when
/// created and on Refresh; later screen changes wait for a Refresh. Needs a camera on its object.
class HorizontalFOVLock : public Engine::Behaviour {
public:
	/// Degrees, 1 to 175.
	float m_HorizontalFoV = 45.0f;
	bool m_UseReferenceRatio = false;
	/// Width and height of the reference screen.
	Engine::Vector2 m_ReferenceRatio{1080.0f, 1920.0f};

	[[nodiscard]] float HorizontalSize() const { return m_HorizontalSize; }
	/// Stores the size and refreshes at once.
	void SetHorizontalSize(float size);
	/// Sets the camera's orthographic size or vertical field of view from the horizontal setting.
	void Refresh();

protected:
	void Awake() override;

private:
	float m_HorizontalSize = 10.0f;
};
} // namespace Tarvo::Widgets
