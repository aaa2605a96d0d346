/*
 * Builds a mixer from a JSON description. Groups are added before parameters are exposed, because
 * each parameter finds its group by name. A bad entry is skipped with a warning, while a wrong
 * overall shape yields no mixer at all.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {
void Warn(const std::string& message) {
	Log::Write(LogType::Warning, "[Audio] " + message);
}

void AddGroups(AudioMixer& mixer, const Json& groups) {
	for (const Json& group : groups.Elements()) {
		const std::string name = group.GetString("name");
		const std::string parentName = group.GetString("parent");
		// Entries are handled in order, so a parent must be listed before its children. An empty
		// parent name means the master group.
		const std::shared_ptr<AudioMixerGroup> parent =
		    parentName.empty() ? mixer.masterGroup() : mixer.FindGroup(parentName);
		if (name.empty() || parent == nullptr) {
			Warn("Mixer \"" + mixer.name() + "\": group \"" + name + "\" skipped, it needs a name and a known parent");
			continue;
		}
		const std::shared_ptr<AudioMixerGroup> added = mixer.AddGroup(name, parent.get());
		// Without a volume the group sits at 0 dB, which is a gain of 1.
		added->SetVolume(group.GetFloat("volume", 0.0f));
	}
}

void ExposeParameters(AudioMixer& mixer, const Json& exposed) {
	for (const Json& parameter : exposed.Elements()) {
		const std::string name = parameter.GetString("parameter");
		const std::shared_ptr<AudioMixerGroup> group = mixer.FindGroup(parameter.GetString("group", "Master"));
		// ExposeVolume refuses a name already taken, so the second of two equal names is the one
		// warned about.
		if (name.empty() || group == nullptr || !mixer.ExposeVolume(name, *group)) {
			Warn("Mixer \"" + mixer.name() + "\": parameter \"" + name + "\" skipped, its name or group is unusable");
		}
	}
}
} // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const Json& json) {
	const Json* groups = json.Find("groups");
	const Json* exposed = json.Find("exposed");
	// Either array may be absent, which leaves just the master group or no parameters; one present
	// with another type rejects the whole mixer.
	if (!json.IsObject() || (groups != nullptr && !groups->IsArray()) || (exposed != nullptr && !exposed->IsArray())) {
		Warn("Mixer \"" + name + "\" is not an object with \"groups\" and \"exposed\" arrays");
		return nullptr;
	}
	std::shared_ptr<AudioMixer> mixer = Create(std::move(name));
	if (groups != nullptr) {
		AddGroups(*mixer, *groups);
	}
	if (exposed != nullptr) {
		ExposeParameters(*mixer, *exposed);
	}
	return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string_view resourceName) {
	const std::optional<Json> json = Resources::LoadJson(resourceName);
	return json ? FromJson(std::string(resourceName), *json) : nullptr;
}
} // namespace Engine
