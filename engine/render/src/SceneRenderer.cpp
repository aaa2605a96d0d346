/*
 * Draws a frame, each camera in turn and then the canvases, through the backend that suits the
 * attached display. Attach creates the backend and hooks RenderCameras into the frame loop's
 * render phase; Detach undoes both. For each camera, renderers that pass the enabled, layer and
 * frustum checks append draw records, which are sorted and handed to the backend before the
 * camera's image hooks run. One RendererState is shared by all of this, and it also keeps the last
 * frame's record.
 */
#include "engine/render/SceneRenderer.h"

#include "RenderBackend.h"
#include "UiDrawing.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "null/NullBackend.h"
#include "opengl/GlBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <new>
#include <utility>

namespace Engine {
namespace {
struct RendererState {
	const Display* AttachedDisplay = nullptr;
	std::unique_ptr<Detail::RenderBackend> Backend;
	Subscription RenderHook;
	FrameRecord Last;
	// GPU work since the previous frame's cameras, counted into the next frame record.
	int PendingBlits = 0;
	int PendingDispatches = 0;
	// True while RenderCameras runs, so that a nested call returns at once instead of wiping the
	// record being filled.
	bool Rendering = false;
};

// Never destroyed: render assets kept in other statics release their GPU copies at exit, in any order, and must
// still find a backend to tell.
RendererState& State() {
	static RendererState* const s_State = new RendererState();
	return *s_State;
}

// The first active directional light found wins and the rest are ignored. With none, the pass
// keeps the light values it came with.
void FindLight(Detail::CameraPass& pass) {
	for (const Light* light : Object::FindAllOfType<Light>()) {
		if (light->isActiveAndEnabled() && light->type() == LightType::Directional) {
			pass.LightDirection = -light->transform().forward();
			pass.LightColor = light->color() * light->intensity();
			return;
		}
	}
}

void SortDraws(std::vector<DrawRecord>& draws) {
	constexpr int TRANSPARENT_QUEUE = static_cast<int>(RenderQueue::Transparent);
	// The sort is stable, so draws equal in every key keep the order in which they were collected.
	std::stable_sort(draws.begin(), draws.end(), [](const DrawRecord& a, const DrawRecord& b) {
		if (a.Queue != b.Queue) {
			return a.Queue < b.Queue;
		}
		if (a.SortingOrder != b.SortingOrder) {
			return a.SortingOrder < b.SortingOrder;
		}
		if (a.Queue >= TRANSPARENT_QUEUE) {
			// Transparent draws go far to near, so nearer ones blend over what lies behind:
			// distance 5 is drawn before distance 2.
			return a.Distance > b.Distance;
		}
		// Opaque draws group by material and mesh so the backend can batch them.
		if (a.DrawnMaterial != b.DrawnMaterial) {
			return a.DrawnMaterial->AssetId() < b.DrawnMaterial->AssetId();
		}
		if (a.DrawnMesh != b.DrawnMesh) {
			return a.DrawnMesh->AssetId() < b.DrawnMesh->AssetId();
		}
		if (a.SubMesh != b.SubMesh) {
			return a.SubMesh < b.SubMesh;
		}
		// Near first inside a batch, so the depth test spares the shading of what is hidden behind.
		return a.Distance < b.Distance;
	});
}

// The six planes (normal xyz, offset w; inside where n.p + w >= 0) of a view-projection's clip volume.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& viewProjection) {
	const auto row = [&](const int r) {
		return Vector4{viewProjection(r, 0), viewProjection(r, 1), viewProjection(r, 2), viewProjection(r, 3)};
	};
	const Vector4 w = row(3);
	// In clip space a visible point has -w <= x <= w, and likewise for y and z, which gives two
	// planes per axis. The planes are not normalised; OutsideFrustum needs only the sign of the
	// result.
	return {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
}

// Rejects a box only when it lies wholly behind a single plane. With the centre at -3 from a
// plane, a reach of 2 gives -1 and rejects it, while a reach of 4 gives 1 and keeps it. A box
// outside near a frustum corner can still pass, which costs a draw but loses nothing visible.
bool OutsideFrustum(const std::array<Vector4, 6>& planes, const Bounds& bounds) {
	for (const Vector4& plane : planes) {
		// The box corner furthest along the plane's normal decides.
		const float reach = std::abs(plane.x) * bounds.extents.x + std::abs(plane.y) * bounds.extents.y +
		                    std::abs(plane.z) * bounds.extents.z;
		if (plane.x * bounds.center.x + plane.y * bounds.center.y + plane.z * bounds.center.z + plane.w + reach <
		    0.0f) {
			return true;
		}
	}
	return false;
}

std::vector<IRenderImageHook*> ImageHooks(const Camera& camera) {
	std::vector<IRenderImageHook*> hooks;
	for (Behaviour* behaviour : camera.GetComponents<Behaviour>()) {
		if (auto* hook = dynamic_cast<IRenderImageHook*>(behaviour);
		    hook != nullptr && behaviour->isActiveAndEnabled()) {
			hooks.push_back(hook);
		}
	}
	return hooks;
}

// Passes the camera's image through each hook in turn; the last one writes the camera's real target.
void RunImageHooks(const std::vector<IRenderImageHook*>& hooks, std::shared_ptr<RenderTexture> image,
                   RenderTexture* destination) {
	for (std::size_t i = 0; i < hooks.size(); ++i) {
		std::shared_ptr<RenderTexture> next;
		// Three hooks need two intermediate textures; the last hook gets the destination, which is
		// null when the camera has no target texture.
		if (i + 1 < hooks.size()) {
			next = std::make_shared<RenderTexture>(image->width(), image->height(), 0, image->format());
			next->Create();
		}
		hooks[i]->OnRenderImage(*image, next != nullptr ? next.get() : destination);
		if (next != nullptr) {
			// The hook's output becomes the next hook's input, and this function lets go of the
			// texture it has just consumed.
			image = std::move(next);
		}
	}
}

// The pass is taken by value, so one camera's matrix, target and clear settings do not carry over
// to the next.
void RenderCamera(Camera& camera, const std::vector<Renderer*>& renderers, Detail::CameraPass pass,
                  FrameRecord& frame) {
	CameraRecord& record = frame.Cameras.emplace_back();
	record.Source = &camera;
	record.Name = camera.name();
	record.PixelRect = camera.pixelRect();
	record.ClearFlags = camera.clearFlags();
	record.Background = camera.backgroundColor();
	record.ToTexture = camera.targetTexture() != nullptr;
	const Vector3 eye = camera.transform().position();
	pass.ViewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
	const std::array<Vector4, 6> frustum = FrustumPlanes(pass.ViewProjection);
	for (Renderer* renderer : renderers) {
		// Layers are bits of the mask: a renderer on layer 3 needs the bit of value 8.
		if (renderer->isActiveAndEnabled() && (camera.cullingMask() & (1 << renderer->sceneObject().layer())) != 0 &&
		    !OutsideFrustum(frustum, renderer->bounds())) {
			// Renderers append to one shared list, so the distances are filled in only for the
			// records added from here on.
			const std::size_t first = record.Draws.size();
			renderer->CollectDraws(camera, record.Draws);
			for (std::size_t i = first; i < record.Draws.size(); ++i) {
				record.Draws[i].Distance = Vector3::Distance(eye, record.Draws[i].ObjectToWorld.GetPosition());
			}
		}
	}
	SortDraws(record.Draws);

	pass.ClearFlags = record.ClearFlags;
	pass.Background = record.Background;
	const std::vector<IRenderImageHook*> hooks = ImageHooks(camera);
	if (hooks.empty()) {
		pass.Target = camera.targetTexture().get();
		pass.PixelRect = record.PixelRect;
		Detail::CurrentBackend().DrawCamera(pass, record.Draws, frame);
		return;
	}
	// With hooks, the camera draws into an image of its own the size of its pixel rectangle, so
	// the rectangle moves to the origin.
	auto image = std::make_shared<RenderTexture>(static_cast<int>(record.PixelRect.width),
	                                             static_cast<int>(record.PixelRect.height), 24);
	image->Create();
	pass.Target = image.get();
	pass.PixelRect = {0.0f, 0.0f, record.PixelRect.width, record.PixelRect.height};
	Detail::CurrentBackend().DrawCamera(pass, record.Draws, frame);
	RunImageHooks(hooks, std::move(image), camera.targetTexture().get());
}
} // namespace

namespace Detail {
// Falls back to a backend without a display, so callers get a usable reference before Attach and
// after Detach as well.
RenderBackend& CurrentBackend() {
	static NullBackend* const s_Nowhere = new NullBackend();
	RendererState& state = State();
	return state.Backend != nullptr ? *state.Backend : *s_Nowhere;
}

void CountBlit() {
	++State().PendingBlits;
}

void CountDispatch() {
	++State().PendingDispatches;
}
} // namespace Detail

// Only a pointer to the display is kept, so the display must outlive the attachment. Detaching
// first removes the previous backend before a new one is made.
void SceneRenderer::Attach(Display& display) {
	Detach();
	Detail::InstallTextMeasurer();
	RendererState& state = State();
	state.AttachedDisplay = &display;
	if (display.Backend() == DisplayBackend::Null) {
		state.Backend = std::make_unique<Detail::NullBackend>(&display);
	} else {
		state.Backend = std::make_unique<Detail::GlBackend>(display);
	}
	state.RenderHook = FrameLoop::AddPhaseHook(FramePhase::Render, [] { RenderCameras(); });
}

void SceneRenderer::Detach() {
	RendererState& state = State();
	// The hook goes first, so the frame loop cannot start a frame during the teardown. Canvas
	// meshes are released while the backend still exists.
	state.RenderHook.Reset();
	Detail::ReleaseCanvasMeshes();
	state.Backend.reset();
	state.AttachedDisplay = nullptr;
	state.Last = {};
	state.PendingBlits = 0;
	state.PendingDispatches = 0;
}

bool SceneRenderer::IsAttached() {
	return State().AttachedDisplay != nullptr;
}

int SceneRenderer::ScreenWidth() {
	const Display* display = State().AttachedDisplay;
	return display != nullptr ? display->Width() : DisplaySettings{}.Width;
}

int SceneRenderer::ScreenHeight() {
	const Display* display = State().AttachedDisplay;
	return display != nullptr ? display->Height() : DisplaySettings{}.Height;
}

void SceneRenderer::RenderCameras() {
	RendererState& state = State();
	if (state.Rendering) {
		return;
	}
	state.Rendering = true;
	state.Last = {};
	Detail::CurrentBackend().BeginFrame();
	Detail::CameraPass pass;
	pass.Ambient = RenderSettings::ambientLight();
	pass.Time = Time::TimeSinceStart();
	FindLight(pass);
	const std::vector<Renderer*> renderers = Object::FindAllOfType<Renderer>();
	for (Camera* camera : Camera::allCameras()) {
		RenderCamera(*camera, renderers, pass, state.Last);
	}
	Detail::DrawCanvases(pass, state.Last);
	// Taking and zeroing the counts after the canvases puts work done by cameras and hooks into
	// this frame; anything counted later goes into the next record.
	state.Last.Blits += std::exchange(state.PendingBlits, 0);
	state.Last.Dispatches += std::exchange(state.PendingDispatches, 0);
	state.Rendering = false;
}

// The reference is to shared state that the next RenderCameras or Detach overwrites; copy the
// record to keep it.
const FrameRecord& SceneRenderer::LastFrame() {
	return State().Last;
}
} // namespace Engine
