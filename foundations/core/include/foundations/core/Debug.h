#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundations/core/TextForm.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

/// The one logging front of every package. Warnings, errors and exceptions always reach the engine log; the
/// information forms are debug-only and are called through the BRENK_LOG... macros below, which remove the call and
/// its arguments from builds without BRENK_DEBUG. A context object (optional, none by default) names the object an
/// entry is about: its name is added to the line as " (context: <name>)".
class Debug {
public:
	template <typename T> static void LogWarning(const T& message, const Engine::Object* context = nullptr) {
		WriteWarning(WithContext(Tarvo::Core::TextForm(message), context));
	}
	template <typename... Args> static void LogWarningCat(const Args&... args) {
		WriteWarning(Tarvo::Core::JoinTextForms(args...));
	}
	/// Composite format: "{0}", "{1}" take the arguments' text forms, "{{" and "}}" stand for braces.
	template <typename... Args> static void LogWarningFormat(std::string_view format, const Args&... args) {
		WriteWarning(Format(format, {Tarvo::Core::TextForm(args)...}));
	}
	template <typename... Args>
	static void LogWarningFormat(const Engine::Object* context, std::string_view format, const Args&... args) {
		WriteWarning(WithContext(Format(format, {Tarvo::Core::TextForm(args)...}), context));
	}

	template <typename T> static void LogError(const T& message, const Engine::Object* context = nullptr) {
		WriteError(WithContext(Tarvo::Core::TextForm(message), context));
	}
	template <typename... Args> static void LogErrorCat(const Args&... args) {
		WriteError(Tarvo::Core::JoinTextForms(args...));
	}
	template <typename... Args> static void LogErrorFormat(std::string_view format, const Args&... args) {
		WriteError(Format(format, {Tarvo::Core::TextForm(args)...}));
	}
	template <typename... Args>
	static void LogErrorFormat(const Engine::Object* context, std::string_view format, const Args&... args) {
		WriteError(WithContext(Format(format, {Tarvo::Core::TextForm(args)...}), context));
	}

	static void LogException(const std::exception& exception, const Engine::Object* context = nullptr);

	// Debug-only forms: call them through BRENK_LOG, BRENK_LOG_INFO, BRENK_LOG_CAT, BRENK_LOG_INFO_CAT,
	// BRENK_LOG_FORMAT.
	template <typename T> static void Log(const T& message, const Engine::Object* context = nullptr) {
		WriteInfo(WithContext(Tarvo::Core::TextForm(message), context));
	}
	template <typename T> static void LogInfo(const T& message, const Engine::Object* context = nullptr) {
		WriteInfo(WithContext(Tarvo::Core::TextForm(message), context));
	}
	template <typename... Args> static void LogCat(const Args&... args) {
		WriteInfo(Tarvo::Core::JoinTextForms(args...));
	}
	template <typename... Args> static void LogInfoCat(const Args&... args) {
		WriteInfo(Tarvo::Core::JoinTextForms(args...));
	}
	template <typename... Args> static void LogFormat(std::string_view format, const Args&... args) {
		WriteInfo(Format(format, {Tarvo::Core::TextForm(args)...}));
	}
	template <typename... Args>
	static void LogFormat(const Engine::Object* context, std::string_view format, const Args&... args) {
		WriteInfo(WithContext(Format(format, {Tarvo::Core::TextForm(args)...}), context));
	}

	// The assertions do nothing in this system, by design of the framework.
	template <typename... Args> static void Assert(bool /*condition*/, const Args&... /*args*/) {}
	template <typename... Args> static void AssertCat(bool /*condition*/, const Args&... /*args*/) {}
	template <typename T> static void LogAssertion(const T& /*message*/, const Engine::Object* /*context*/ = nullptr) {}
	template <typename... Args> static void LogAssertionFormat(std::string_view /*format*/, const Args&... /*args*/) {}
	template <typename... Args>
	static void LogAssertionFormat(const Engine::Object* /*context*/, std::string_view /*format*/,
	                               const Args&... /*args*/) {}

	/// The engine's development-build flag.
	[[nodiscard]] static bool isDebugBuild();
	/// Whether the on-screen developer console (the last warning and error lines over the game, drawn in
	/// development builds only) is shown; it takes effect in the next frame's late update.
	[[nodiscard]] static bool developerConsoleVisible();
	static void SetDeveloperConsoleVisible(bool visible);
	/// Pauses the editor; there is no editor here, so it only logs that it was asked.
	static void Break();
	/// Stops in the native debugger when one is attached; nothing otherwise (a trap would end the process).
	static void DebugBreak();
	/// Empties the developer console's lines at once.
	static void ClearDeveloperConsole();

	/// A line in the debug overlay for duration scaled seconds (0: this frame only).
	static void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end,
	                     const Engine::Color& color = Engine::Color::white, float duration = 0.0f,
	                     bool depthTest = true);
	/// The line from start to start + direction; same defaults as DrawLine.
	static void DrawRay(const Engine::Vector3& start, const Engine::Vector3& direction,
	                    const Engine::Color& color = Engine::Color::white, float duration = 0.0f,
	                    bool depthTest = true);

	/// Expands a composite format; an index without an argument stays as written.
	[[nodiscard]] static std::string Format(std::string_view format, const std::vector<std::string>& arguments);

private:
	/// The message with the context's name added; the message alone without a context.
	[[nodiscard]] static std::string WithContext(std::string message, const Engine::Object* context);
	static void WriteWarning(std::string_view message);
	static void WriteError(std::string_view message);
	static void WriteInfo(std::string_view message);
};

#if defined(BRENK_DEBUG) && BRENK_DEBUG
#define BRENK_LOG(...) ::Debug::Log(__VA_ARGS__)
#define BRENK_LOG_INFO(...) ::Debug::LogInfo(__VA_ARGS__)
#define BRENK_LOG_CAT(...) ::Debug::LogCat(__VA_ARGS__)
#define BRENK_LOG_INFO_CAT(...) ::Debug::LogInfoCat(__VA_ARGS__)
#define BRENK_LOG_FORMAT(...) ::Debug::LogFormat(__VA_ARGS__)
#else
#define BRENK_LOG(...) ((void)0)
#define BRENK_LOG_INFO(...) ((void)0)
#define BRENK_LOG_CAT(...) ((void)0)
#define BRENK_LOG_INFO_CAT(...) ((void)0)
#define BRENK_LOG_FORMAT(...) ((void)0)
#endif
