/*
 * Looks a class up by name once, at construction, and turns static calls and field reads into
 * Invoke calls keyed by that name. A missing class is logged there, yet the JavaClass stays
 * usable: later calls still go to Invoke, and a failed read gives a null object or an empty
 * string.
 */
#include "sdks/android_bridge/JavaClass.h"

#include "Bridge.h"

#include "engine/log/Log.h"

namespace Sdks::AndroidBridge {
JavaClass::JavaClass(const std::string_view name) : m_Name(name), m_Exists(Detail::ClassExists(name)) {
	if (!m_Exists) {
		Engine::Log::Write(Engine::LogType::Error, "[AndroidBridge] Class not found: " + m_Name);
	}
}

void JavaClass::CallStatic(const std::string_view method, const JavaArguments& arguments) const {
	(void)Detail::Invoke(m_Name, method, arguments, Detail::Returns::Nothing);
}

JavaObject JavaClass::GetStaticObject(const std::string_view field) const {
	Detail::JavaValue value = Detail::Invoke(m_Name, field, {}, Detail::Returns::Object);
	// Invoke gives std::monostate on a mismatch, and std::get would throw on it without this
	// check.
	return std::holds_alternative<JavaObject>(value) ? std::get<JavaObject>(std::move(value)) : JavaObject();
}

std::string JavaClass::GetStaticString(const std::string_view field) const {
	Detail::JavaValue value = Detail::Invoke(m_Name, field, {}, Detail::Returns::String);
	return std::holds_alternative<std::string>(value) ? std::get<std::string>(std::move(value)) : std::string();
}
} // namespace Sdks::AndroidBridge
