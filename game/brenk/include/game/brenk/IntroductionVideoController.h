#pragma once

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

#include <string_view>

namespace Mirrowick::Brenk {
/// The intro sequence: from its first frame until it ends (or the controller dies) the controls are locked under
/// "Intro", the game camera and the interface are hidden and the clip object shows.
class IntroductionVideoController : public Engine::Behaviour {
public:
	static constexpr std::string_view INTRO_LOCK = "Intro";

	/// Authored: "m_ClipObject" and "m_SequenceDirector", paths below this object.
	static void FromJson(const Engine::Json& json, IntroductionVideoController& intro);

	/// The end of the sequence: clip hidden, lock released, camera and interface shown; a second call is harmless.
	void EndIntroductionVideo();

	Engine::Handle<Engine::SceneObject> m_ClipObject;
	Engine::Handle<Engine::SequencePlayer> m_SequenceDirector;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;
	void OnDestroy() override { EndIntroductionVideo(); }
};
} // namespace Mirrowick::Brenk
