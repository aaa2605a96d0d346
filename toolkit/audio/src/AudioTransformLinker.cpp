/*
 * Tells the audio manager, if there is one, that this object's transform is going away.
 */
#include "toolkit/audio/AudioTransformLinker.h"

#include "toolkit/audio/AudioManager.h"

namespace Tarvo::Audio {
void AudioTransformLinker::OnDestroy() {
	if (AudioManager* manager = AudioManager::Instance()) {
		manager->OnDestroyTransform(sceneObject().transform());
	}
}
} // namespace Tarvo::Audio
