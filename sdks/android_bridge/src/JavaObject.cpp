/*
 * Runs instance methods on a Java object known by its kind, the string that Invoke takes as owner.
 * The call methods all go through CallOn, which stops null objects, and differ in the result type
 * they ask for. A failed call gives false, an empty string or a null object, so a chain of calls
 * runs on to its end.
 */
#include "sdks/android_bridge/JavaObject.h"

#include "Bridge.h"

#include "engine/log/Log.h"

namespace Sdks::AndroidBridge {
namespace {
Detail::JavaValue CallOn(const std::string& kind, const std::string_view method, const JavaArguments& arguments,
                         const Detail::Returns expected) {
	// An empty kind marks a null object, so the call ends before Invoke looks for an owner without
	// a name.
	if (kind.empty()) {
		Engine::Log::Write(Engine::LogType::Error,
		                   "[AndroidBridge] Call of \"" + std::string(method) + "\" on a null object");
		return {};
	}
	return Detail::Invoke(kind, method, arguments, expected);
}
} // namespace

void JavaObject::Call(const std::string_view method, const JavaArguments& arguments) const {
	(void)CallOn(m_Kind, method, arguments, Detail::Returns::Nothing);
}

bool JavaObject::CallBool(const std::string_view method, const JavaArguments& arguments) const {
	const Detail::JavaValue value = CallOn(m_Kind, method, arguments, Detail::Returns::Bool);
	// False can also mean that the call failed.
	return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

std::string JavaObject::CallString(const std::string_view method, const JavaArguments& arguments) const {
	Detail::JavaValue value = CallOn(m_Kind, method, arguments, Detail::Returns::String);
	return std::holds_alternative<std::string>(value) ? std::get<std::string>(std::move(value)) : std::string();
}

JavaObject JavaObject::CallObject(const std::string_view method, const JavaArguments& arguments) const {
	Detail::JavaValue value = CallOn(m_Kind, method, arguments, Detail::Returns::Object);
	return std::holds_alternative<JavaObject>(value) ? std::get<JavaObject>(std::move(value)) : JavaObject();
}
} // namespace Sdks::AndroidBridge
