#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/controls/IControllable.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::DrawLine {
/// Lets one finger draw strokes: a press starts a line object from the template (a child of this object, at the
/// world origin), moves extend it by world points more than 0.1 apart on the z = 0 plane, and each stroke can carry
/// a 2D edge collider along its points. Receives raw input from the ControlManager; standalone, it registers at its
/// first frame and pumps the hub once per frame itself. Destroyed, it leaves the hub.
class DrawLine : public Engine::Behaviour, public Controls::IControllable {
public:
	static constexpr float MIN_POINT_DISTANCE = 0.1f;

	void ResetInputs() override;
	void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) override;
	void NotifyInputHeld(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) override {}
	void NotifyInputReleased(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyAttitudeChanged(Engine::Quaternion /*orientation*/, float /*timeStamp*/) override {}

	/// Registers with the ControlManager at once.
	void StartControls();
	/// Unregisters (the hub resets this receiver).
	void StopControls();
	/// Destroys every stroke (at the end of the frame, as any destroy); a stroke being drawn ends.
	void Clear();
	/// The line object being drawn or drawn last; null before the first or once destroyed.
	[[nodiscard]] Engine::SceneObject* GetCurrentLine() const { return m_CurrentLine.Get(); }
	/// The material for lines created from now on; null keeps the template's.
	void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }

	void SetUse2DCollider(const bool use) { m_Use2DCollider = use; }
	void SetEraseOnNewDraw(const bool erase) { m_EraseOnNewDraw = erase; }
	void SetEraseOnRelease(const bool erase) { m_EraseOnRelease = erase; }
	/// Read at the first frame and every frame after.
	void SetStandaloneControls(const bool standalone) { m_StandaloneControls = standalone; }
	/// Presses are allowed only inside the rectangle (seen through its canvas's camera); null allows all.
	void SetScreenRegion(Engine::RectTransform* region) { m_ScreenRegion = region; }
	/// The template name of the line object: a line renderer and, for colliders, a 2D edge collider.
	void SetLineTemplate(std::string templateName) { m_LineTemplate = std::move(templateName); }
	/// Null goes back to the main camera.
	void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
	/// The world points of the current stroke.
	[[nodiscard]] const std::vector<Engine::Vector2>& FingerPositions() const { return m_FingerPositions; }
	[[nodiscard]] int InputID() const { return m_InputID; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	[[nodiscard]] bool IsAllowed(Engine::Vector2 position) const;
	[[nodiscard]] Engine::Camera* ViewCamera() const;
	/// The world point on z = 0 under the screen point.
	[[nodiscard]] Engine::Vector2 ToWorld(Engine::Vector2 position) const;
	/// False, with an error, when the template gives no line renderer.
	bool CreateLine(Engine::Vector2 position);
	void UpdateCollider();
	[[nodiscard]] bool Registered() const;

	bool m_Use2DCollider = false;
	bool m_EraseOnNewDraw = false;
	bool m_EraseOnRelease = false;
	bool m_StandaloneControls = true;
	Engine::Handle<Engine::RectTransform> m_ScreenRegion;
	std::string m_LineTemplate;
	std::shared_ptr<Engine::Material> m_Material;
	Engine::Handle<Engine::Camera> m_Camera;

	int m_InputID = -1;
	std::vector<Engine::Vector2> m_FingerPositions;
	Engine::Handle<Engine::SceneObject> m_CurrentLine;
	Engine::Handle<Engine::LineRenderer> m_LineRenderer;
	Engine::Handle<Engine::EdgeCollider2D> m_EdgeCollider;
};
} // namespace Tarvo::DrawLine
