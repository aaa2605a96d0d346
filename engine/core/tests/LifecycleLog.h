#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Engine::Tests {
/// What the recording behaviours saw, as "name:Message", in order.
inline std::vector<std::string>& Calls() {
	static std::vector<std::string> calls;
	return calls;
}

/// Records every life-cycle message under its object's name.
class Recording : public Behaviour {
public:
	int Updates = 0;

protected:
	void Awake() override { Record("Awake"); }
	void OnEnable() override { Record("OnEnable"); }
	void Start() override { Record("Start"); }
	void Update() override {
		++Updates;
		Record("Update");
	}
	void FixedUpdate() override { Record("FixedUpdate"); }
	void LateUpdate() override { Record("LateUpdate"); }
	void OnDisable() override { Record("OnDisable"); }
	void OnDestroy() override { Record("OnDestroy"); }
	void OnApplicationPause(const bool paused) override { Record(paused ? "Pause" : "Resume"); }
	void OnApplicationFocus(const bool hasFocus) override { Record(hasFocus ? "Focus" : "Blur"); }
	void OnApplicationQuit() override { Record("Quit"); }
	void Record(const std::string& message) const { Calls().push_back(name() + ":" + message); }
};

/// Adds a Recording to a new object, optionally under parent.
inline Recording& MakeRecording(const std::string& name, Transform* parent = nullptr) {
	SceneObject& object = SceneObject::Create(name);
	if (parent != nullptr) {
		object.transform().SetParent(parent, false);
	}
	return object.AddComponent<Recording>();
}

/// The recorded calls of one message kind, in order.
inline std::vector<std::string> CallsOf(const std::string& message) {
	std::vector<std::string> matching;
	for (const std::string& call : Calls()) {
		if (call.size() > message.size() && call.ends_with(":" + message)) {
			matching.push_back(call);
		}
	}
	return matching;
}
} // namespace Engine::Tests
