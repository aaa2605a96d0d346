/*
 * Builds shaders that have at least one pass, finds built-in shaders by name and maps property
 * names to integer ids. Ids are indices into one process-wide table, handed out on first use and
 * never reused, so an id stays valid for the whole run. A mutex guards that table.
 */
#include "engine/render/Shader.h"

#include "BuiltinShaders.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {
struct PropertyNames {
	std::mutex Lock;
	std::unordered_map<std::string, int> Ids;
	// Slot 0 is reserved: the first real property gets id 1, and PropertyName answers unknown ids
	// with this entry.
	std::vector<std::string> Names{""};
};

PropertyNames& Names() {
	static PropertyNames s_Names;
	return s_Names;
}
} // namespace

Shader::Shader(std::string name, std::vector<ShaderPass> passes, const int renderQueue,
               std::vector<ShaderProperty> properties)
    : m_Properties(std::move(properties)), m_Passes(std::move(passes)), m_RenderQueue(renderQueue) {
	SetName(std::move(name));
	// pass() clamps its index to passCount() - 1, which needs at least one pass to exist.
	if (m_Passes.empty()) {
		Log::Write(LogType::Error, "[Shader] " + this->name() + " has no pass; it draws as Unlit/Color");
		m_Passes.push_back(Detail::BuiltinPass("Unlit/Color"));
	}
}

std::shared_ptr<Shader> Shader::Find(const std::string_view name) {
	static std::map<std::string, std::shared_ptr<Shader>, std::less<>> s_Found;
	if (const auto found = s_Found.find(name); found != s_Found.end()) {
		return found->second;
	}
	std::shared_ptr<Shader> shader = Detail::MakeBuiltinShader(name);
	// Failures are not cached, so asking again for an unknown name searches and warns again.
	if (shader == nullptr) {
		Log::Write(LogType::Warning, "[Shader] No built-in shader is called " + std::string(name));
		return nullptr;
	}
	s_Found.emplace(std::string(name), shader);
	return shader;
}

int Shader::PropertyToID(const std::string_view name) {
	PropertyNames& names = Names();
	const std::scoped_lock lock(names.Lock);
	const std::string key(name);
	if (const auto found = names.Ids.find(key); found != names.Ids.end()) {
		return found->second;
	}
	const int id = static_cast<int>(names.Names.size());
	names.Names.push_back(key);
	names.Ids.emplace(key, id);
	return id;
}

const std::string& Shader::PropertyName(const int id) {
	PropertyNames& names = Names();
	const std::scoped_lock lock(names.Lock);
	if (id <= 0 || id >= static_cast<int>(names.Names.size())) {
		return names.Names.front();
	}
	return names.Names[static_cast<std::size_t>(id)];
}

const ShaderPass& Shader::pass(const int index) const {
	return m_Passes[static_cast<std::size_t>(std::clamp(index, 0, passCount() - 1))];
}
} // namespace Engine
