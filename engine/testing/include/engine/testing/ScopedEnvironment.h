#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine::Testing {
/// Sets environment variables for one test and puts every old value back when this dies.
class ScopedEnvironment {
public:
	ScopedEnvironment() = default;
	~ScopedEnvironment();
	ScopedEnvironment(const ScopedEnvironment&) = delete;
	ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

	void Set(const std::string& name, const std::string& value);
	void Unset(const std::string& name);

private:
	void Remember(const std::string& name);

	std::map<std::string, std::optional<std::string>> m_Saved;
};
} // namespace Engine::Testing
