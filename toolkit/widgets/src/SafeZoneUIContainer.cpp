/*
 * Insets a UI container from the screen's unsafe edges and raises its bottom further while a
 * banner ad is visible. Initialize applies the safe area, optionally builds a background strip,
 * starts a polling routine and handles a banner that is already up. From then on the routine
 * compares the banner's state with the last one applied and calls BannerShown or BannerHidden when
 * they differ. Offsets are computed in screen pixels and turned into canvas units by UnitsPerPixel
 * before they reach a rectangle.
 */
#include "toolkit/widgets/SafeZoneUIContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundations/engine_extensions/TransformExtensions.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Widgets {
namespace {
constexpr float BANNER_CHECK_SECONDS = 5.0f;
// A banner height change up to this many pixels is not worth moving the layout for.
constexpr float BANNER_SIZE_TOLERANCE = 1.0f;
} // namespace

float SafeZoneUIContainer::SafeOffsetTop() {
	// The safe area is measured from the bottom of the screen, so with a height of 2400 and a yMax
	// of 2300 the top inset is 100 pixels.
	return static_cast<float>(Engine::Screen::height()) - Engine::Screen::safeArea().yMax();
}

float SafeZoneUIContainer::SafeOffsetBottom() {
	return Engine::Screen::safeArea().yMin();
}

float SafeZoneUIContainer::BannerSize() const {
	const std::shared_ptr<const IBannerAds> ads = m_BannerAds.lock();
	// The minimum applies even without an ads service or when the banner reports a smaller height.
	return std::max(MIN_BANNER_SIZE, ads != nullptr ? ads->BannerYMax() : 0.0f);
}

void SafeZoneUIContainer::Start() {
	if (m_AutoInit) {
		Initialize();
	}
}

void SafeZoneUIContainer::Initialize() {
	if (m_Initialized) {
		return;
	}
	Engine::RectTransform& rect = Engine::RectTransform::Of(*this);
	const float units = UnitsPerPixel();
	rect.SetOffsetMin({rect.offsetMin().x, SafeOffsetBottom() * units});
	// offsetMax is measured from the upper right anchor, so moving the top edge down takes a
	// negative value.
	rect.SetOffsetMax({rect.offsetMax().x, -SafeOffsetTop() * units});
	if (m_HasBottomBackground) {
		// The strip starts hidden, and BannerShown activates and resizes it. It has to exist
		// before the banner check below, or a banner already visible would find no strip to show.
		m_BottomBackground = &CreateBackgroundObject("BottomBackground", SafeOffsetBottom() * units, 0.0f, false);
	}
	StartRoutine(CheckBannerIntegrity());
	if (IsBannerVisible()) {
		BannerShown();
	}
	m_Initialized = true;
}

void SafeZoneUIContainer::BannerShown() {
	const float bottom = BannerSize();
	m_LatestBannerSize = bottom;
	m_BannerOffsetEnabled = true;
	// The banner sits above the bottom inset, so both count: a banner of 150 pixels and an inset
	// of 50, at a canvas scale of 2, raise the container by 100 units.
	const float raisedPixels = bottom + SafeOffsetBottom();
	const float units = UnitsPerPixel();
	Engine::RectTransform& rect = Engine::RectTransform::Of(*this);
	rect.SetOffsetMin({rect.offsetMin().x, raisedPixels * units});
	if (Engine::RectTransform* strip = m_BottomBackground.Get()) {
		strip->sceneObject().SetActive(true);
		strip->SetSizeDelta({0.0f, raisedPixels * units});
	}
	if (Engine::Camera* camera = m_Camera.Get()) {
		Engine::Rect viewport = camera->rect();
		// A viewport is a fraction of the screen, not a length. Those 100 units with a vertical
		// scale of 2 on a screen 2000 pixels high give 0.1, so the camera draws from a tenth of
		// the way up.
		viewport.y = raisedPixels * units / static_cast<float>(Engine::Screen::height()) * transform().lossyScale().y;
		camera->SetRect(viewport);
	}
}

void SafeZoneUIContainer::BannerHidden() {
	m_BannerOffsetEnabled = false;
	Engine::RectTransform& rect = Engine::RectTransform::Of(*this);
	rect.SetOffsetMin({rect.offsetMin().x, SafeOffsetBottom() * UnitsPerPixel()});
	if (Engine::RectTransform* strip = m_BottomBackground.Get()) {
		strip->sceneObject().SetActive(false);
	}
	if (Engine::Camera* camera = m_Camera.Get()) {
		Engine::Rect viewport = camera->rect();
		viewport.y = 0.0f;
		camera->SetRect(viewport);
	}
}

Engine::Routine SafeZoneUIContainer::CheckBannerIntegrity() {
	while (true) {
		co_await Engine::Wait::Seconds(BANNER_CHECK_SECONDS);
		const bool visible = IsBannerVisible();
		// Lays out again when the banner has appeared or its height has moved by more than the
		// tolerance: 150 to 150.5 is ignored, 150 to 152 is not.
		if (visible &&
		    (!m_BannerOffsetEnabled || std::fabs(BannerSize() - m_LatestBannerSize) > BANNER_SIZE_TOLERANCE)) {
			BannerShown();
		} else if (!visible && m_BannerOffsetEnabled) {
			BannerHidden();
		}
	}
}

Engine::RectTransform& SafeZoneUIContainer::CreateBackgroundObject(const std::string& name, const float sizeY,
                                                                   const float yAnchorPos,
                                                                   const bool defaultVisibility) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
	Engine::Image& image = object.AddComponent<Engine::Image>();
	image.SetColor(m_BackgroundColor);
	image.SetRaycastTarget(false);
	rect.SetParent(transform().parent(), false);
	rect.SetLocalPosition(Engine::Vector3::zero);
	rect.SetLocalRotation(Engine::Quaternion::identity);
	rect.SetLocalScale(Engine::Vector3::one);
	// The strip is already parented here and counts itself, so the last index is childCount - 1.
	// As the last sibling it is drawn over the others.
	rect.SetSiblingIndex(rect.parent() != nullptr ? rect.parent()->childCount() - 1 : 0);
	rect.SetAnchorMin({0.0f, yAnchorPos});
	rect.SetAnchorMax({1.0f, yAnchorPos});
	// A pivot at the same height as the anchor makes the strip grow away from that edge: with 0,
	// it rises from the parent's bottom. Horizontally the anchors span the parent, so a size delta
	// of 0 means full width.
	rect.SetPivot({0.5f, yAnchorPos});
	EngineExtensions::TransformExtensions::SetLeft(rect, 0.0f);
	EngineExtensions::TransformExtensions::SetRight(rect, 0.0f);
	rect.SetAnchoredPosition({0.0f, 0.0f});
	rect.SetSizeDelta({0.0f, sizeY});
	object.SetActive(defaultVisibility);
	return rect;
}

bool SafeZoneUIContainer::IsBannerVisible() const {
	const std::shared_ptr<const IBannerAds> ads = m_BannerAds.lock();
	return ads != nullptr && ads->IsBannerVisible();
}

float SafeZoneUIContainer::UnitsPerPixel() const {
	const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>(true);
	const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
	// A missing canvas or a scale that is not positive falls back to one unit per pixel, which
	// also avoids dividing by zero.
	return scale > 0.0f ? 1.0f / scale : 1.0f;
}
} // namespace Tarvo::Widgets
