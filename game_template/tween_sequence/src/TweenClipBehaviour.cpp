/*
 * Turns one clip's settings into a running tween on the affected object and steers that tween from
 * the sequence's callbacks. Graph start may write initial values, clip begin resumes a paused
 * tween or builds a new one over the clip's length, and clip pause halts it in mid-clip.
 * m_ActiveTween carries the tween from one callback to the next. Where a needed object or
 * component is absent, an error is logged and an empty tween stands for the failed build.
 */
#include "game_template/tween_sequence/TweenClipBehaviour.h"

#include "foundations/tween_helpers/TweenExtensions.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene_tweens/BlendableTweens.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <exception>
#include <string>

namespace Quennel::TweenSequence {
namespace {
using Type = TweenTimelineAnimationType;

void Error(const std::string& message) {
	Engine::Log::Write(Engine::LogType::Error, message);
}

void ColorError(const Engine::SceneObject& object) {
	Error("[TweenTimelineSequence] Could not find a color property on object " + object.name());
}

void ImageError(const Engine::SceneObject& object) {
	Error("[TweenTimelineSequence] Could not find an image component on object " + object.name());
}
} // namespace

// Looks the handle up at each call and logs when it yields nothing, so callers need only test for
// null and return.
Engine::SceneObject* TweenClipBehaviour::Affected() const {
	Engine::SceneObject* const object = m_AffectedTransform.Get();
	if (object == nullptr) {
		Error("[TweenTimeline] No affected transform specified");
	}
	return object;
}

void TweenClipBehaviour::OnGraphStart() {
	if (Engine::SceneObject* const object = Affected()) {
		// Both flags are needed: with m_BooleanParameter false nothing is written here, whatever
		// the start flag says.
		if (m_SetInitialValuesAtStart && m_BooleanParameter) {
			ApplyInitialAtStart(*object);
		}
	}
}

void TweenClipBehaviour::ApplyInitialAtStart(Engine::SceneObject& object) const {
	switch (m_AnimationType) {
	// An object that is to slide in stays hidden until its clip begins; OnClipBegin switches it on
	// again.
	case Type::TranslateOutOfScreen: object.SetActive(false); break;
	case Type::TranslateTo:
		if (const Engine::SceneObject* const initial = m_InitialTransformParameter.Get()) {
			object.transform().SetPosition(initial->transform().position());
		}
		break;
	case Type::Rotate: object.transform().SetLocalRotation(Engine::Quaternion::Euler(m_InitialVector3Parameter)); break;
	case Type::Scale: object.transform().SetLocalScale(m_InitialVector3Parameter); break;
	case Type::Color:
		// The first match wins: graphic, then sprite, then group. BuildColor searches in the same
		// order, so the initial colour and the later tween reach the same component. For a group
		// only the colour's alpha is used.
		if (Engine::Graphic* const graphic = object.GetComponent<Engine::Graphic>()) {
			graphic->SetColor(m_InitialColorParameter);
		} else if (Engine::SpriteRenderer* const sprite = object.GetComponent<Engine::SpriteRenderer>()) {
			sprite->SetColor(m_InitialColorParameter);
		} else if (Engine::UIGroup* const group = object.GetComponent<Engine::UIGroup>()) {
			group->SetAlpha(m_InitialColorParameter.a);
		} else {
			ColorError(object);
		}
		break;
	case Type::Fill:
		if (Engine::Image* const image = object.GetComponent<Engine::Image>()) {
			image->SetFillAmount(m_InitialFloatParameter);
		} else {
			ImageError(object);
		}
		break;
	}
}

void TweenClipBehaviour::OnClipBegin(const Engine::SequenceFrame& frame) {
	Engine::SceneObject* const object = Affected();
	if (object == nullptr) {
		return;
	}
	// Only a live tween counts: one that ended is replaced by a new one.
	if (frame.Playback && m_ActiveTween.IsActive() && !m_ActiveTween.IsComplete() && !m_ActiveTween.IsPlaying()) {
		// Goes on with a tween that OnClipPause halted; building a new one here would spend the
		// full clip length again.
		m_ActiveTween.Play();
		return;
	}
	// A frame outside playback starts no tween and forgets the one held, so the next begin in
	// playback builds afresh.
	if (!frame.Playback) {
		KillAndResetTween();
		return;
	}
	const float duration = static_cast<float>(frame.Length);
	// Also brings back an object hidden by ApplyInitialAtStart. This happens before Build, so the
	// object is on even if the build then fails.
	if (!object->activeSelf()) {
		object->SetActive(true);
	}
	m_ActiveTween = Build(*object, duration);
	if (m_ActiveTween.IsActive()) {
		m_ActiveTween.SetEase(m_Curve);
	}
}

// Writes the initial value before creating the tween, so that the tween can start from it. For
// Fill with an initial amount of 0.2 and a target of 1, the image jumps to 0.2 and then fills up
// to 1 over duration.
Engine::Tween TweenClipBehaviour::Build(Engine::SceneObject& object, const float duration) const {
	Engine::Transform& transform = object.transform();
	switch (m_AnimationType) {
	case Type::TranslateOutOfScreen: {
		auto* const rect = dynamic_cast<Engine::RectTransform*>(&transform);
		if (rect == nullptr) {
			Error("[TweenTimeline] Invalid cast: " + object.name() + " is no UI rectangle");
			return {};
		}
		// A standard exception from the screen helpers ends here as an error line, so the caller
		// gets an empty tween instead.
		try {
			return m_BooleanParameter
			           ? Tarvo::TweenHelpers::TweenExtensions::MoveInScreen(*rect, m_ScreenDirectionParameter, duration)
			           : Tarvo::TweenHelpers::TweenExtensions::MoveOutOfScreen(*rect, m_ScreenDirectionParameter,
			                                                                   duration);
		} catch (const std::exception& error) {
			Error(std::string("[TweenTimeline] ") + error.what());
			return {};
		}
	}
	case Type::TranslateTo: {
		const Engine::SceneObject* const initial = m_InitialTransformParameter.Get();
		// Comes before the target check, so a clip without a target still puts the object at its
		// initial position.
		if (m_BooleanParameter && initial != nullptr) {
			transform.SetPosition(initial->transform().position());
		}
		const Engine::SceneObject* const target = m_TargetTransformParameter.Get();
		if (target == nullptr) {
			Error("[TweenTimeline] No target transform specified on object " + object.name());
			return {};
		}
		return Engine::Tweens::Move(transform, target->transform().position(), duration);
	}
	case Type::Rotate:
		if (m_BooleanParameter) {
			transform.SetRotation(Engine::Quaternion::Euler(m_InitialVector3Parameter));
		}
		return Engine::Tweens::Rotate(transform, m_TargetVector3Parameter, duration);
	case Type::Scale:
		if (m_BooleanParameter) {
			transform.SetLocalScale(m_InitialVector3Parameter);
		}
		return Engine::Tweens::Scale(transform, m_TargetVector3Parameter, duration);
	case Type::Color: return BuildColor(object, duration);
	case Type::Fill: {
		Engine::Image* const image = object.GetComponent<Engine::Image>();
		if (image == nullptr) {
			ImageError(object);
			return {};
		}
		if (m_BooleanParameter) {
			image->SetFillAmount(m_InitialFloatParameter);
		}
		return Engine::Tweens::FillAmount(*image, m_TargetFloatParameter, duration);
	}
	}
	// Reached only by a value outside the enumeration, such as 6, since every named case returns.
	return {};
}

// A graphic or sprite blends to the whole target colour, a group only to its alpha: a target of
// (1, 0, 0, 0.5) fades the group to 0.5.
Engine::Tween TweenClipBehaviour::BuildColor(Engine::SceneObject& object, const float duration) const {
	if (Engine::Graphic* const graphic = object.GetComponent<Engine::Graphic>()) {
		if (m_BooleanParameter) {
			graphic->SetColor(m_InitialColorParameter);
		}
		return Engine::BlendableTweens::Color(*graphic, m_TargetColorParameter, duration);
	}
	if (Engine::SpriteRenderer* const sprite = object.GetComponent<Engine::SpriteRenderer>()) {
		if (m_BooleanParameter) {
			sprite->SetColor(m_InitialColorParameter);
		}
		return Engine::BlendableTweens::Color(*sprite, m_TargetColorParameter, duration);
	}
	if (Engine::UIGroup* const group = object.GetComponent<Engine::UIGroup>()) {
		if (m_BooleanParameter) {
			group->SetAlpha(m_InitialColorParameter.a);
		}
		return Engine::Tweens::Fade(*group, m_TargetColorParameter.a, duration);
	}
	ColorError(object);
	return {};
}

void TweenClipBehaviour::OnClipPause(const Engine::SequenceFrame& frame) {
	if (Affected() == nullptr) {
		return;
	}
	// A clip that ran out lets its tween finish by itself.
	if (Engine::Scalar::Approximately(static_cast<float>(frame.LocalTime), static_cast<float>(frame.Length))) {
		// The comparison allows for rounding in the clip time. With a length of 0.25, a pause at
		// 0.25 returns here, while one at 0.1 goes on to halt the tween.
		return;
	}
	// A tween halted here is active, unfinished and not playing, which is what OnClipBegin looks
	// for to resume it.
	if (m_ActiveTween.IsPlaying()) {
		m_ActiveTween.Pause();
	}
}
} // namespace Quennel::TweenSequence
