/*
 * Changes process environment variables and puts them back on destruction. Each change first
 * records the name's earlier value, or that it had none, so the destructor knows whether to set or
 * unset it.
 */
#include "engine/testing/ScopedEnvironment.h"

#include <cstdlib>

namespace Engine::Testing {
ScopedEnvironment::~ScopedEnvironment() {
	for (const auto& [name, value] : m_Saved) {
		if (value) {
			setenv(name.c_str(), value->c_str(), 1);
		} else {
			unsetenv(name.c_str());
		}
	}
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value) {
	Remember(name);
	setenv(name.c_str(), value.c_str(), 1);
}

void ScopedEnvironment::Unset(const std::string& name) {
	Remember(name);
	unsetenv(name.c_str());
}

void ScopedEnvironment::Remember(const std::string& name) {
	// Only the first change to a name is recorded; otherwise a second Set would save the first
	// one's value as the original.
	if (m_Saved.find(name) == m_Saved.end()) {
		const char* old = std::getenv(name.c_str());
		m_Saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
	}
}
} // namespace Engine::Testing
