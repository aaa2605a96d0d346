#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// Implemented by a behaviour on a camera's object to replace the camera's image: the camera draws into source,
/// then the hook must fill destination (null: the screen or the camera's target). Hooks chain in component order.
class IRenderImageHook {
public:
	virtual ~IRenderImageHook() = default;
	virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

/// Looks along its transform's forward (Z) with Y up and draws the scene into its viewport, cameras in order of
/// depth. Screen points are pixels from the bottom-left of the viewport's target; z is the distance along forward.
class Camera : public Behaviour {
public:
	/// The first enabled camera on an active object, in creation order; nullptr when there is none.
	[[nodiscard]] static Camera* main();
	/// Enabled cameras on active objects, by depth, then creation order.
	[[nodiscard]] static std::vector<Camera*> allCameras();

	/// Vertical field of view in degrees, clamped to [1, 179].
	[[nodiscard]] float fieldOfView() const { return m_FieldOfView; }
	void SetFieldOfView(float degrees);
	[[nodiscard]] bool orthographic() const { return m_Orthographic; }
	void SetOrthographic(const bool orthographic) { m_Orthographic = orthographic; }
	/// Half the viewport's height in world units.
	[[nodiscard]] float orthographicSize() const { return m_OrthographicSize; }
	void SetOrthographicSize(const float size) { m_OrthographicSize = size; }
	[[nodiscard]] float nearClipPlane() const { return m_Near; }
	void SetNearClipPlane(const float distance) { m_Near = distance; }
	[[nodiscard]] float farClipPlane() const { return m_Far; }
	void SetFarClipPlane(const float distance) { m_Far = distance; }
	/// The viewport as fractions of the target, (0, 0, 1, 1) for all of it.
	[[nodiscard]] const Rect& rect() const { return m_Rect; }
	void SetRect(const Rect& viewport) { m_Rect = viewport; }
	[[nodiscard]] const Color& backgroundColor() const { return m_Background; }
	void SetBackgroundColor(const Color& color) { m_Background = color; }
	/// Skybox clears to the background colour as well (there is no sky).
	[[nodiscard]] CameraClearFlags clearFlags() const { return m_ClearFlags; }
	void SetClearFlags(const CameraClearFlags flags) { m_ClearFlags = flags; }
	/// Lower depths draw first.
	[[nodiscard]] float depth() const { return m_Depth; }
	void SetDepth(const float depth) { m_Depth = depth; }
	/// Layers drawn, one bit per scene object layer.
	[[nodiscard]] int cullingMask() const { return m_CullingMask; }
	void SetCullingMask(const int mask) { m_CullingMask = mask; }
	/// Where the camera draws; null draws to the screen.
	[[nodiscard]] const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
	void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_Target = std::move(texture); }

	/// The viewport in pixels of the target.
	[[nodiscard]] Rect pixelRect() const;
	[[nodiscard]] int pixelWidth() const;
	[[nodiscard]] int pixelHeight() const;
	[[nodiscard]] float aspect() const;
	/// World to camera space, in the GL convention (the camera looks down -Z).
	[[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
	/// The projection set by SetProjectionMatrix, else the one computed from the lens and viewport.
	[[nodiscard]] Matrix4x4 projectionMatrix() const;
	/// Takes effect at once and holds until reset, whatever the lens settings do meanwhile.
	void SetProjectionMatrix(const Matrix4x4& projection) { m_CustomProjection = projection; }
	/// Back to the projection computed from the lens and viewport.
	void ResetProjectionMatrix() { m_CustomProjection.reset(); }

	[[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;
	/// As WorldToScreenPoint with x and y as fractions of the viewport.
	[[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& position) const;
	/// The world point at the screen point and z units in front of the camera.
	[[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& position) const;
	[[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& position) const;
	/// The ray from the near plane through the screen point.
	[[nodiscard]] Ray ScreenPointToRay(const Vector3& position) const;
	[[nodiscard]] Ray ViewportPointToRay(const Vector3& position) const;
	[[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& position) const;
	[[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& position) const;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	float m_FieldOfView = 60.0f;
	bool m_Orthographic = false;
	float m_OrthographicSize = 5.0f;
	float m_Near = 0.3f;
	float m_Far = 1000.0f;
	Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
	Color m_Background{0.19f, 0.3f, 0.47f, 0.0f};
	CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
	float m_Depth = 0.0f;
	int m_CullingMask = -1;
	std::shared_ptr<RenderTexture> m_Target;
	std::optional<Matrix4x4> m_CustomProjection;
};
} // namespace Engine
