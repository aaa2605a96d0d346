#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Sdks::AndroidBridge {
/// One argument of a Java call: a Java string, int or long. The type must match the method's, as over JNI.
using JavaArgument = std::variant<std::string, std::int32_t, std::int64_t>;
using JavaArguments = std::vector<JavaArgument>;

/// A Java object reached through the bridge; a default one is Java null. Calls to a method the object does not have,
/// with arguments of other types, or asking for a result of another kind log an error and give nothing (no call,
/// false, "" or null). Main thread only.
class JavaObject {
public:
	JavaObject() = default;
	/// An object of the stand-in's own kinds; callers get theirs from JavaClass and from calls.
	explicit JavaObject(std::string_view kind) : m_Kind(kind) {}

	[[nodiscard]] explicit operator bool() const { return !m_Kind.empty(); }
	void Call(std::string_view method, const JavaArguments& arguments = {}) const;
	[[nodiscard]] bool CallBool(std::string_view method, const JavaArguments& arguments = {}) const;
	[[nodiscard]] std::string CallString(std::string_view method, const JavaArguments& arguments = {}) const;
	[[nodiscard]] JavaObject CallObject(std::string_view method, const JavaArguments& arguments = {}) const;

private:
	std::string m_Kind;
};
} // namespace Sdks::AndroidBridge
