#pragma once

#include "sdks/android_bridge/JavaObject.h"

#include <string>
#include <string_view>

namespace Sdks::AndroidBridge {
/// A Java class opened by its full name. An unknown name logs an error at once, and every use of it logs and gives
/// nothing. Main thread only.
class JavaClass {
public:
	explicit JavaClass(std::string_view name);

	[[nodiscard]] bool Exists() const { return m_Exists; }
	void CallStatic(std::string_view method, const JavaArguments& arguments = {}) const;
	[[nodiscard]] JavaObject GetStaticObject(std::string_view field) const;
	[[nodiscard]] std::string GetStaticString(std::string_view field) const;

private:
	std::string m_Name;
	bool m_Exists = false;
};
} // namespace Sdks::AndroidBridge
