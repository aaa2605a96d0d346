/*
 * Launches floating texts from a pool of template copies and, with stacking off, shows them one
 * after another. Spawn takes a copy, colors it and starts it with a callback; when the text ends,
 * FreeText gives the copy back and spawns the next waiting request. The pool is created on waking,
 * and without it Spawn does nothing.
 */
#include "toolkit/widgets/FloatingTextSpawner.h"

#include "toolkit/widgets/FloatingText.h"

#include "engine/core/CloneMap.h"
#include "engine/random/SharedRandom.h"
#include "foundations/core/Debug.h"

namespace Tarvo::Widgets {
void FloatingTextSpawner::Spawn(const std::string_view text, const std::optional<Engine::Color> color,
                                const Engine::Space space, Engine::Transform* target) {
	Pooling::ObjectPool* pool = m_Pool.Get();
	if (pool == nullptr) {
		return;
	}
	if (!m_AllowStack && pool->BusyCount() > 0) {
		// The text is copied into a string, since the view's characters may be gone when its turn
		// comes.
		m_TextWaitingRoom.push_back({std::string(text), color, space});
		return;
	}
	Engine::SceneObject* copy = pool->PoolTake();
	FloatingText* floating = copy != nullptr ? copy->GetComponent<FloatingText>() : nullptr;
	if (floating == nullptr) {
		Debug::LogError("[FloatingTextSpawner] The text template carries no FloatingText");
		if (copy != nullptr) {
			pool->PoolReturn(copy);
		}
		return;
	}
	if (color) {
		floating->SetColor(*color);
	}
	Engine::Transform* parent = &transform();
	if (target != nullptr) {
		copy->transform().SetPosition(target->position());
		parent = target;
	}
	// The draw is centered on zero: a translation of 50 with a randomness of 20 and a draw of 0.75
	// gives 55.
	const float x = m_XTranslation + (Engine::SharedRandom::Value() - 0.5f) * m_TranslationRandomness.x;
	const float y = m_YTranslation + (Engine::SharedRandom::Value() - 0.5f) * m_TranslationRandomness.y;
	const FloatingTextMotion motion{m_Duration, x, y, m_AlphaCurve, m_ScaleCurve, m_XCurve, m_YCurve};
	// A handle rather than a plain pointer, because the text may end after its spawner was
	// destroyed; the callback then finds null and does nothing.
	const Engine::Handle<FloatingTextSpawner> self = this;
	floating->Float(
	    *parent, m_PositionRandomness, text, motion,
	    [self](FloatingText& ended) {
		    if (FloatingTextSpawner* spawner = self.Get()) {
			    spawner->FreeText(ended);
		    }
	    },
	    space);
}

void FloatingTextSpawner::Clear() {
	m_TextWaitingRoom.clear();
	if (Pooling::ObjectPool* pool = m_Pool.Get()) {
		m_Clearing = true;
		pool->Clear();
		m_Clearing = false;
	}
}

void FloatingTextSpawner::FreeText(FloatingText& t) {
	Pooling::ObjectPool* pool = m_Pool.Get();
	// While clearing the pool takes the texts back itself.
	if (pool == nullptr || m_Clearing) {
		return;
	}
	// Must come before the next Spawn: with stacking off, a copy still counted as busy would send
	// the request back into the queue.
	pool->PoolReturn(&t.sceneObject());
	// A spawner switched off keeps its queue: a copy taken now could not float under it.
	if (m_TextWaitingRoom.empty() || !isActiveAndEnabled()) {
		return;
	}
	// Taken off the queue before it is spawned. One request leaves per ended text, so with A and B
	// waiting, B starts when A ends.
	FloatingTextData next = std::move(m_TextWaitingRoom.front());
	m_TextWaitingRoom.pop_front();
	Spawn(next.Text, next.Color, next.Space, nullptr);
}

void FloatingTextSpawner::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_TextTemplate);
}

void FloatingTextSpawner::Awake() {
	Pooling::ObjectPool& pool = sceneObject().AddComponent<Pooling::ObjectPool>();
	pool.SetPoolData(m_TextTemplate.Get(), m_PoolCount, Pooling::ObjectPool::ExtensionMethod::Add);
	m_Pool = &pool;
}
} // namespace Tarvo::Widgets
