#include "UiDrawing.h"

#include "TextLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/render/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::Detail {
namespace {
// Vertices of one canvas, split into runs that share a texture.
struct CanvasGeometry {
	std::vector<Vector3> Positions;
	std::vector<Vector2> Uv;
	std::vector<Color> Colors;
	std::vector<std::shared_ptr<Texture>> Textures;
	std::vector<std::vector<int>> Triangles;
	// The open rectangle of the masks above the graphic being added, in world x/y.
	std::optional<Rect> Clip;

	void Use(const std::shared_ptr<Texture>& texture) {
		if (Textures.empty() || Textures.back() != texture) {
			Textures.push_back(texture);
			Triangles.emplace_back();
		}
	}
	int Add(const Vector3& position, const Vector2& uv, const Color& color) {
		Vector3 placed = position;
		if (Clip) {
			placed.x = std::clamp(placed.x, Clip->xMin(), Clip->xMax());
			placed.y = std::clamp(placed.y, Clip->yMin(), Clip->yMax());
		}
		Positions.push_back(placed);
		Uv.push_back(uv);
		Colors.push_back(color);
		return static_cast<int>(Positions.size()) - 1;
	}
	// Corners lower-left, upper-left, upper-right, lower-right: clockwise as the screen shows them.
	void Quad(const std::array<Vector3, 4>& corners, const Rect& uv, const Color& color) {
		if (Clip && !ClipQuad(corners, uv, color)) {
			return;
		}
		const int first = Add(corners[0], {uv.xMin(), uv.yMin()}, color);
		Add(corners[1], {uv.xMin(), uv.yMax()}, color);
		Add(corners[2], {uv.xMax(), uv.yMax()}, color);
		Add(corners[3], {uv.xMax(), uv.yMin()}, color);
		Triangles.back().insert(Triangles.back().end(), {first, first + 1, first + 2, first, first + 2, first + 3});
	}
	// An upright quad is cut to the clip rectangle with its uv cut alike (the caller adds nothing more); anything
	// else is left to the vertex clamp. False when nothing of it is left.
	bool ClipQuad(const std::array<Vector3, 4>& corners, const Rect& uv, const Color& color) {
		const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x &&
		                     corners[0].y == corners[3].y && corners[1].y == corners[2].y;
		const float width = corners[3].x - corners[0].x;
		const float height = corners[1].y - corners[0].y;
		if (!upright || width == 0.0f || height == 0.0f) {
			return true;
		}
		const float left = std::clamp((Clip->xMin() - corners[0].x) / width, 0.0f, 1.0f);
		const float right = std::clamp((Clip->xMax() - corners[0].x) / width, 0.0f, 1.0f);
		const float bottom = std::clamp((Clip->yMin() - corners[0].y) / height, 0.0f, 1.0f);
		const float top = std::clamp((Clip->yMax() - corners[0].y) / height, 0.0f, 1.0f);
		const float u0 = std::min(left, right);
		const float u1 = std::max(left, right);
		const float v0 = std::min(bottom, top);
		const float v1 = std::max(bottom, top);
		if (u1 <= u0 || v1 <= v0) {
			return false;
		}
		const auto at = [&](const float u, const float v) { return corners[0] + Vector3(width * u, height * v, 0.0f); };
		const std::optional<Rect> clip = std::exchange(Clip, std::nullopt);
		const Rect cut{uv.x + u0 * uv.width, uv.y + v0 * uv.height, (u1 - u0) * uv.width, (v1 - v0) * uv.height};
		Quad({at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)}, cut, color);
		Clip = clip;
		return false;
	}
};

// A point of the rectangle by fractions of its width and height.
Vector3 Inside(const std::array<Vector3, 4>& corners, const float u, const float v) {
	return corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
}

// A rectangle of uv as fractions of it.
Rect Part(const Rect& uv, const Rect& part) {
	return {uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width, part.height * uv.height};
}

// Where a ray from centre (fractions of the rectangle) at angle degrees leaves the rectangle.
Vector2 EdgePoint(const Vector2& centre, const float degrees) {
	const float x = std::cos(degrees * Scalar::Deg2Rad);
	const float y = std::sin(degrees * Scalar::Deg2Rad);
	float reach = 2.0f;
	if (std::abs(x) > 1e-6f) {
		reach = std::min(reach, ((x > 0.0f ? 1.0f : 0.0f) - centre.x) / x);
	}
	if (std::abs(y) > 1e-6f) {
		reach = std::min(reach, ((y > 0.0f ? 1.0f : 0.0f) - centre.y) / y);
	}
	return {centre.x + x * reach, centre.y + y * reach};
}

struct RadialSweep {
	Vector2 Centre;
	float ClockwiseStart = 0.0f;
	float Degrees = 360.0f;
};

// Radial90 grows from a corner (lower-left, upper-left, upper-right, lower-right), Radial180 from an edge's middle
// (bottom, left, top, right), Radial360 from the centre towards an edge (bottom, right, top, left). Angles count
// anticlockwise from +X; a clockwise fill sweeps down from its start.
RadialSweep SweepOf(const Image& image) {
	const int origin = std::clamp(image.fillOrigin(), 0, 3);
	const float step = 90.0f * static_cast<float>(origin);
	switch (image.fillMethod()) {
	case Image::FillMethod::Radial90: {
		constexpr Vector2 CORNERS[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
		return {CORNERS[origin], 90.0f - step, 90.0f};
	}
	case Image::FillMethod::Radial180: {
		constexpr Vector2 EDGES[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
		return {EDGES[origin], 180.0f - step, 180.0f};
	}
	default: return {{0.5f, 0.5f}, -90.0f + step, 360.0f};
	}
}

void AddRadialFill(const Image& image, const std::array<Vector3, 4>& corners, const Color& color, const Rect& uv,
                   CanvasGeometry& geometry) {
	constexpr int STEPS = 48;
	const RadialSweep sweep = SweepOf(image);
	const float swept = sweep.Degrees * image.fillAmount();
	// An anticlockwise fill covers the same wedge mirrored: it starts where a full clockwise sweep would end.
	const float start = image.fillClockwise() ? sweep.ClockwiseStart : sweep.ClockwiseStart - sweep.Degrees;
	const float direction = image.fillClockwise() ? -1.0f : 1.0f;
	const auto add = [&](const Vector2& at) {
		return geometry.Add(Inside(corners, at.x, at.y), {uv.x + at.x * uv.width, uv.y + at.y * uv.height}, color);
	};
	const int centre = add(sweep.Centre);
	int previous = -1;
	for (int step = 0; step <= STEPS; ++step) {
		const float angle = start + direction * swept * static_cast<float>(step) / STEPS;
		const int current = add(EdgePoint(sweep.Centre, angle));
		if (previous >= 0) {
			// Anticlockwise sweeps need the other winding to stay clockwise on screen.
			if (image.fillClockwise()) {
				geometry.Triangles.back().insert(geometry.Triangles.back().end(), {centre, previous, current});
			} else {
				geometry.Triangles.back().insert(geometry.Triangles.back().end(), {centre, current, previous});
			}
		}
		previous = current;
	}
}

// Plain rectangles sample the font atlas's white patch when there is a font, so images and labels batch together.
Rect UseWhite(CanvasGeometry& geometry) {
	if (const std::shared_ptr<Font> font = Font::Default()) {
		geometry.Use(font->atlas());
		return font->whiteUv();
	}
	geometry.Use(Texture2D::whiteTexture());
	return {0.0f, 0.0f, 1.0f, 1.0f};
}

// The sprite's texture and rectangle when it loads, else the white patch.
Rect UseSprite(const std::string& name, CanvasGeometry& geometry) {
	if (name.empty()) {
		return UseWhite(geometry);
	}
	const std::shared_ptr<Sprite> sprite = Sprite::Load(name);
	if (sprite == nullptr) {
		return UseWhite(geometry);
	}
	geometry.Use(sprite->texture());
	return sprite->uvRect();
}

// How one pass draws a graphic: moved by a world offset, and for a shadow in one colour throughout.
struct DrawPass {
	Vector3 Offset;
	std::optional<Color> Tint;
};

// A shadow's tint keeps the graphic's own fading, like its colours.
Color PassColor(const DrawPass& pass, const Color& own, const float graphicAlpha) {
	if (!pass.Tint) {
		return own;
	}
	return {pass.Tint->r, pass.Tint->g, pass.Tint->b, pass.Tint->a * graphicAlpha};
}

std::array<Vector3, 4> Shifted(std::array<Vector3, 4> corners, const Vector3& offset) {
	for (Vector3& corner : corners) {
		corner += offset;
	}
	return corners;
}

void AddImage(const Image& image, CanvasGeometry& geometry, const DrawPass& pass) {
	const std::array<Vector3, 4> corners = Shifted(image.rectTransform().GetWorldCorners(), pass.Offset);
	const Color color = PassColor(pass, image.DrawColor(), image.DrawColor().a);
	const Rect uv = UseSprite(image.sprite(), geometry);
	if (image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f) {
		geometry.Quad(corners, uv, color);
		return;
	}
	const float amount = image.fillAmount();
	if (amount <= 0.0f) {
		return;
	}
	Rect part{0.0f, 0.0f, 1.0f, 1.0f};
	switch (image.fillMethod()) {
	case Image::FillMethod::Horizontal:
		part = image.fillOrigin() == 1 ? Rect{1.0f - amount, 0.0f, amount, 1.0f} : Rect{0.0f, 0.0f, amount, 1.0f};
		break;
	case Image::FillMethod::Vertical:
		part = image.fillOrigin() == 1 ? Rect{0.0f, 1.0f - amount, 1.0f, amount} : Rect{0.0f, 0.0f, 1.0f, amount};
		break;
	default: AddRadialFill(image, corners, color, uv, geometry); return;
	}
	geometry.Quad({Inside(corners, part.xMin(), part.yMin()), Inside(corners, part.xMin(), part.yMax()),
	               Inside(corners, part.xMax(), part.yMax()), Inside(corners, part.xMax(), part.yMin())},
	              Part(uv, part), color);
}

void AddRawImage(const RawImage& image, CanvasGeometry& geometry, const DrawPass& pass) {
	const std::array<Vector3, 4> corners = Shifted(image.rectTransform().GetWorldCorners(), pass.Offset);
	const Color color = PassColor(pass, image.DrawColor(), image.DrawColor().a);
	if (image.texture() == nullptr) {
		geometry.Quad(corners, UseWhite(geometry), color);
		return;
	}
	geometry.Use(image.texture());
	geometry.Quad(corners, image.uvRect(), color);
}

void AddText(const Text& text, CanvasGeometry& geometry, const DrawPass& pass) {
	const std::vector<TextRun> runs = text.Runs();
	const std::array<Vector3, 4> corners = Shifted(text.rectTransform().GetWorldCorners(), pass.Offset);
	// Laid out in the label's own units, so font sizes scale with the canvas like everything else on it.
	const Rect local = text.rectTransform().rect();
	const float boxWidth = local.width;
	const float boxHeight = local.height;
	const Vector3 right = boxWidth > 0.0f ? (corners[3] - corners[0]) / boxWidth : Vector3::zero;
	const Vector3 up = boxHeight > 0.0f ? (corners[1] - corners[0]) / boxHeight : Vector3::zero;
	const auto at = [&](const float x, const float y) { return corners[0] + right * x + up * y; };
	for (const PlacedGlyph& glyph : LayOutText(runs, boxWidth, boxHeight, static_cast<int>(text.alignment()))) {
		const TextRun& run = *glyph.Run;
		Rect uv = glyph.Uv;
		Color color = PassColor(pass, {run.Color.r, run.Color.g, run.Color.b, run.Color.a * text.DrawColor().a},
		                        run.Color.a * text.DrawColor().a);
		if (!run.Sprite.empty()) {
			uv = UseSprite(run.Sprite, geometry);
			color = PassColor(pass, {1.0f, 1.0f, 1.0f, text.DrawColor().a}, text.DrawColor().a);
		} else {
			geometry.Use(Font::Default(run.Bold)->atlas());
		}
		const Rect& box = glyph.Box;
		geometry.Quad({at(box.xMin(), box.yMin()), at(box.xMin(), box.yMax()), at(box.xMax(), box.yMax()),
		               at(box.xMax(), box.yMin())},
		              uv, color);
	}
}

const Shadow* ActiveShadow(const Graphic& graphic) {
	const Shadow* shadow = graphic.GetComponent<Shadow>();
	return shadow != nullptr && shadow->isActiveAndEnabled() ? shadow : nullptr;
}

// What a canvas drew last: rebuilt only when the signature of what shapes its geometry moves.
struct KeptCanvas {
	Handle<Canvas> Owner;
	std::uint64_t Signature = 0;
	std::shared_ptr<Mesh> DrawnMesh = std::make_shared<Mesh>();
	std::vector<std::shared_ptr<Texture>> Textures;
	bool Seen = false;
};

std::vector<KeptCanvas>& KeptCanvases() {
	static std::vector<KeptCanvas> s_Canvases;
	return s_Canvases;
}

// FNV-1a over the bytes of every value that shapes a graphic's vertices.
class Signature {
public:
	template <typename T> void Add(const T& value) {
		const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
		for (std::size_t i = 0; i < sizeof(T); ++i) {
			m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;
		}
	}
	[[nodiscard]] std::uint64_t Value() const { return m_Hash; }

private:
	std::uint64_t m_Hash = 14695981039346656037ull;
};

std::uint64_t SignatureOf(const Canvas& canvas) {
	Signature signature;
	// The groups' alpha is read once for all, not walked up from every graphic.
	signature.Add(UIGroup::AlphaVersion());
	signature.Add(Mask::StateVersion());
	for (const Handle<Graphic>& handle : canvas.GraphicsInDrawOrder()) {
		const Graphic* graphic = handle.Get();
		if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
			continue;
		}
		signature.Add(handle);
		signature.Add(graphic->drawVersion());
		signature.Add(graphic->transform().localToWorldMatrix());
		signature.Add(graphic->rectTransform().rect());
		if (const Shadow* shadow = ActiveShadow(*graphic)) {
			signature.Add(shadow->effectColor());
			signature.Add(shadow->effectDistance());
		}
	}
	return signature.Value();
}

void BuildGeometry(const Canvas& canvas, KeptCanvas& kept) {
	CanvasGeometry geometry;
	for (const Handle<Graphic>& handle : canvas.GraphicsInDrawOrder()) {
		const Graphic* graphic = handle.Get();
		if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
			continue;
		}
		geometry.Clip = Mask::ClipRect(graphic->transform());
		std::vector<DrawPass> passes;
		if (const Shadow* shadow = ActiveShadow(*graphic)) {
			// The distance is in the graphic's own units, so the shadow turns and scales with it.
			const Vector2 distance = shadow->effectDistance();
			passes.push_back(
			    {graphic->transform().TransformVector(Vector3(distance.x, distance.y, 0.0f)), shadow->effectColor()});
		}
		passes.push_back({});
		for (const DrawPass& pass : passes) {
			if (const auto* image = dynamic_cast<const Image*>(graphic)) {
				AddImage(*image, geometry, pass);
			} else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
				AddRawImage(*raw, geometry, pass);
			} else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
				AddText(*text, geometry, pass);
			}
		}
	}
	Mesh& mesh = *kept.DrawnMesh;
	mesh.Clear();
	mesh.SetVertices(std::move(geometry.Positions));
	mesh.SetUVs(std::move(geometry.Uv));
	mesh.SetColors(std::move(geometry.Colors));
	mesh.SetSubMeshCount(static_cast<int>(geometry.Triangles.size()));
	for (std::size_t part = 0; part < geometry.Triangles.size(); ++part) {
		// Canvases are never culled, so their bounds are not worth a pass over the vertices.
		mesh.SetTriangles(std::move(geometry.Triangles[part]), static_cast<int>(part), false);
	}
	kept.Textures = std::move(geometry.Textures);
}

KeptCanvas& KeptFor(const Canvas& canvas) {
	std::vector<KeptCanvas>& kept = KeptCanvases();
	const Handle<Canvas> owner(const_cast<Canvas*>(&canvas));
	for (KeptCanvas& entry : kept) {
		if (entry.Owner == owner) {
			return entry;
		}
	}
	KeptCanvas& added = kept.emplace_back();
	added.Owner = owner;
	// Never the signature of real content, so the first frame builds.
	added.Signature = ~SignatureOf(canvas);
	return added;
}

// This thread's CPU time: on a shared machine wall-clock spans also count the time other processes ran.
double ThreadCpuMilliseconds() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Hangs a camera canvas square in front of its camera, scaled so its screen-sized rectangle fills the view.
void PlaceInFrontOfCamera(Canvas& canvas) {
	const auto* camera = dynamic_cast<const Camera*>(canvas.worldCamera());
	if (canvas.renderMode() != RenderMode::ScreenSpaceCamera || camera == nullptr) {
		return;
	}
	const float distance = canvas.planeDistance();
	const float viewHeight = camera->orthographic()
	                             ? camera->orthographicSize() * 2.0f
	                             : 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Scalar::Deg2Rad);
	const float screenHeight = static_cast<float>(SceneRenderer::ScreenHeight());
	const float unit = screenHeight > 0.0f ? viewHeight / screenHeight * canvas.scaleFactor() : 1.0f;
	Transform& placed = canvas.transform();
	const Transform& eye = camera->transform();
	const Vector3 position = eye.position() + eye.forward() * distance;
	if (placed.position() != position || placed.rotation() != eye.rotation()) {
		placed.SetPositionAndRotation(position, eye.rotation());
	}
	const Vector3 scale{unit, unit, unit};
	if (placed.localScale() != scale) {
		placed.SetLocalScale(scale);
	}
}

std::shared_ptr<Material> MaterialFor(const std::shared_ptr<Texture>& texture) {
	static std::vector<std::pair<std::weak_ptr<Texture>, std::shared_ptr<Material>>> s_Materials;
	for (const auto& [kept, material] : s_Materials) {
		if (kept.lock() == texture) {
			return material;
		}
	}
	auto material = std::make_shared<Material>(Shader::Find("UI/Default"));
	material->SetMainTexture(texture);
	s_Materials.emplace_back(texture, material);
	return material;
}

// The first active camera that draws to the screen rather than into a texture.
const Camera* ScreenCamera() {
	for (const Camera* camera : Camera::allCameras()) {
		if (camera->targetTexture() == nullptr) {
			return camera;
		}
	}
	return nullptr;
}

// screenCamera sees a world-space canvas that names no camera of its own.
Matrix4x4 CanvasViewProjection(const Canvas& canvas, const Camera* const screenCamera) {
	if (canvas.renderMode() != RenderMode::ScreenSpaceOverlay) {
		const auto* camera = dynamic_cast<const Camera*>(canvas.worldCamera());
		if (camera == nullptr && canvas.renderMode() == RenderMode::WorldSpace) {
			camera = screenCamera;
		}
		if (camera != nullptr) {
			return camera->projectionMatrix() * camera->worldToCameraMatrix();
		}
	}
	// An overlay canvas's world space is the screen in pixels.
	return Matrix4x4::Ortho(0.0f, static_cast<float>(SceneRenderer::ScreenWidth()), 0.0f,
	                        static_cast<float>(SceneRenderer::ScreenHeight()), -1000.0f, 1000.0f);
}
} // namespace

void DrawCanvases(const CameraPass& base, FrameRecord& frame) {
	const double began = ThreadCpuMilliseconds();
	double backend = 0.0;
	std::vector<Canvas*> canvases = Canvas::RootCanvasesFrontToBack();
	std::reverse(canvases.begin(), canvases.end());
	const Camera* const screenCamera = ScreenCamera();
	for (KeptCanvas& kept : KeptCanvases()) {
		kept.Seen = false;
	}
	for (Canvas* canvas : canvases) {
		PlaceInFrontOfCamera(*canvas);
		KeptCanvas& kept = KeptFor(*canvas);
		kept.Seen = true;
		const std::uint64_t signature = SignatureOf(*canvas);
		if (signature != kept.Signature) {
			BuildGeometry(*canvas, kept);
			kept.Signature = signature;
			++frame.UiRebuilds;
		}
		CameraRecord& record = frame.Cameras.emplace_back();
		record.Name = canvas->name();
		record.PixelRect = {0.0f, 0.0f, static_cast<float>(SceneRenderer::ScreenWidth()),
		                    static_cast<float>(SceneRenderer::ScreenHeight())};
		record.ClearFlags = CameraClearFlags::Nothing;
		for (std::size_t part = 0; part < kept.Textures.size(); ++part) {
			DrawRecord& draw = record.Draws.emplace_back();
			draw.DrawnMesh = kept.DrawnMesh;
			draw.SubMesh = static_cast<int>(part);
			draw.DrawnMaterial = MaterialFor(kept.Textures[part]);
			draw.Queue = static_cast<int>(RenderQueue::Overlay);
		}
		CameraPass pass = base;
		pass.Target = nullptr;
		pass.PixelRect = record.PixelRect;
		pass.ClearFlags = CameraClearFlags::Nothing;
		pass.ViewProjection = CanvasViewProjection(*canvas, screenCamera);
		const double handedOver = ThreadCpuMilliseconds();
		CurrentBackend().DrawCamera(pass, record.Draws, frame);
		backend += ThreadCpuMilliseconds() - handedOver;
	}
	// Canvases gone or hidden give their meshes back.
	std::erase_if(KeptCanvases(), [](const KeptCanvas& kept) { return !kept.Seen; });
	frame.UiMilliseconds += ThreadCpuMilliseconds() - began - backend;
}

void InstallTextMeasurer() {
	// The fonts' own layout, so a fitted label is exactly as large as it is drawn.
	class FontMeasurer : public ITextMeasurer {
	public:
		[[nodiscard]] Vector2 Measure(const std::vector<TextRun>& runs, const float wrapWidth) const override {
			return MeasureText(runs, wrapWidth);
		}
	};
	static const FontMeasurer s_Measurer;
	Text::SetMeasurer(&s_Measurer);
}

void ReleaseCanvasMeshes() {
	KeptCanvases().clear();
}
} // namespace Engine::Detail
