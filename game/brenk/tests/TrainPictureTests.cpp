/*
 * Renders a full six-wagon train leaning in the bend and keeps the picture under a name. Camera
 * and light are placed first, then the train is driven until it is in the curve, and one frame is
 * captured. The checks are coarse: the last wagon must tilt and enough red must be in view.
 */
#include "TrainWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/TestDisplay.h"

#include <gtest/gtest.h>

using BrenkTests::TrainWorld;
using Quennel::GameTemplate::State;

namespace {
constexpr int WIDTH = 480;
constexpr int HEIGHT = 320;
} // namespace

// Drawn for a person to look at (saved when $BRENK_SCREENSHOT_DIR is set): six wagons with their passengers in the
// curve, tilting to the steering, seen from a fixed camera above the bend.
TEST_F(TrainWorld, SixWagonsWithPassengersTiltInACurve) {
	const std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
	eye.transform().SetPositionAndRotation({9, 7, 8}, Engine::Quaternion::Euler(40, -70, 0));
	Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor({0.55f, 0.75f, 0.95f, 1.0f});
	Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles({50, -30, 0});
	CharacterManager& train = CreateTrain(6, true);
	train.m_RotationSpeed = 2.0f;
	Seat(24);
	States->ChangeState(State::INGAME);
	// The drag is repeated each frame to hold the steering at its limit. At 18 the last wagon is 5
	// x 1.125 behind, at 12.375, so the whole train is past the straight.
	while (Distance(0) < 18.0f) {
		train.CharacterController_OnMove({400, 0});
		Loop->Step();
	}
	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*display, *Loop, "train_tilting_in_a_curve");
	Engine::SceneRenderer::Detach();
	EXPECT_GT(Wagon(5).WagonView()->CurrentAngle(), 1.0f) << "the tilt reached the last wagon";
	int red = 0;
	// Four bytes per pixel. The sky's red, about 140, stays below the threshold of 150.
	for (std::size_t i = 0; i + 3 < frame.Pixels.size(); i += 4) {
		red += frame.Pixels[i] > 150 && frame.Pixels[i + 1] < 90 && frame.Pixels[i + 2] < 90 ? 1 : 0;
	}
	EXPECT_GT(red, 500) << "wagon bodies in view";
}
