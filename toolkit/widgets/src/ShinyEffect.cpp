/*
 * Sweeps a shiny sprite across a UI element again and again and raises an event at a chosen point
 * of the sweep. Enabling the component builds or reuses the sprite child, then starts a sweep; the
 * tween's completion starts the next. EndEventRoutine runs beside the tween and raises OnFinished
 * at a fraction of the duration. Disabling kills the tween, which would otherwise keep restarting
 * itself.
 */
#include "toolkit/widgets/ShinyEffect.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Widgets {
namespace {
constexpr const char* EFFECT_NAME = "Effect";

// Looks at direct children and returns the first with the effect's name, or null.
Engine::SceneObject* FindEffectChild(const Engine::Transform& element) {
	for (int i = 0; i < element.childCount(); ++i) {
		if (element.GetChild(i)->sceneObject().name() == EFFECT_NAME) {
			return &element.GetChild(i)->sceneObject();
		}
	}
	return nullptr;
}
} // namespace

void ShinyEffect::CreateEffect() {
	const Engine::RectTransform& element = Engine::RectTransform::Of(*this);
	// Enabled again, the element keeps the child it built before rather than stacking another.
	Engine::SceneObject* effect = FindEffectChild(element);
	if (effect == nullptr) {
		effect = &Engine::SceneObject::Create(EFFECT_NAME);
		effect->AddComponent<Engine::RectTransform>();
		effect->AddComponent<Engine::Image>();
		effect->transform().SetParent(&transform(), false);
	}
	// From here on the settings apply to a reused child too, so changed colours, sprites or sizes
	// take effect on the next enable.
	effect->SetLayer(sceneObject().layer());
	Engine::RectTransform& rect = Engine::RectTransform::Of(*effect->GetComponent<Engine::Image>());
	rect.SetLocalPosition(Engine::Vector3::zero);
	rect.SetLocalEulerAngles({0.0f, 0.0f, m_SpriteRotation});
	rect.SetLocalScale(Engine::Vector3::one);
	Engine::Image& image = *effect->GetComponent<Engine::Image>();
	image.SetSprite(m_ShinySprite);
	image.SetColor({m_SpriteColor.r, m_SpriteColor.g, m_SpriteColor.b, m_SpriteAlpha});
	image.SetRaycastTarget(false);
	const float height = element.rect().height;
	// Stays square when the sprite or its texture is missing or has no height. A 64 by 128 texture
	// gives 0.5, so an element 100 high gets a sprite 50 wide.
	float aspect = 1.0f;
	if (const std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::Load(m_ShinySprite)) {
		if (sprite->texture() != nullptr && sprite->texture()->height() > 0) {
			aspect = static_cast<float>(sprite->texture()->width()) / static_cast<float>(sprite->texture()->height());
		}
	}
	const float width = height * aspect;
	rect.SetSizeDelta({width, height});
	// The span lets an unrotated sprite start and end just outside the element. A sprite 50 wide
	// over an element 200 wide travels from -125 to 125, and at -125 its right edge touches the
	// element's left edge at -100.
	m_SpanX = width + element.rect().width;
	m_EffectObject = effect;
}

void ShinyEffect::UpdateShiny() {
	Engine::SceneObject* effect = m_EffectObject.Get();
	if (effect == nullptr) {
		return;
	}
	m_HasTriggered = false;
	effect->transform().SetLocalPosition({-m_SpanX / 2.0f, 0.0f, 0.0f});
	const Engine::Handle<ShinyEffect> self = this;
	Engine::Tweens::LocalMoveAxis(effect->transform(), Engine::Axis::X, m_SpanX / 2.0f, m_Duration)
	    .SetEase(m_Curve)
	    .SetDelay(m_Delay)
	    .SetId(GetID())
	    .OnComplete([self] {
		    if (ShinyEffect* shine = self.Get()) {
			    shine->UpdateShiny();
		    }
	    });
	// The previous sweep's routine runs on: with the trigger at the end it is due just after this sweep began, and
	// its event stands for the sweep that ended.
	m_Routine = StartRoutine(EndEventRoutine());
}

Engine::Routine ShinyEffect::EndEventRoutine() {
	co_await Engine::Wait::Seconds(m_Delay);
	// The trigger is a fraction of the movement, counted after the delay: delay 1, duration 2 and
	// trigger 0.5 raise the event 2 seconds into the sweep.
	co_await Engine::Wait::Seconds(m_Duration * m_EndEventTrigger);
	if (!m_HasTriggered) {
		m_HasTriggered = true;
		OnFinished.Raise();
	}
}

std::string ShinyEffect::GetID() const {
	return sceneObject().name() + std::to_string(sceneObject().GetInstanceID());
}

void ShinyEffect::OnEnable() {
	// Has to run first, since UpdateShiny relies on the effect object and span set here.
	CreateEffect();
	UpdateShiny();
}

void ShinyEffect::OnDisable() {
	Engine::TweenManager::Default().Kill(GetID());
	StopRoutine(m_Routine);
}
} // namespace Tarvo::Widgets
