#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
/// A JSON value: null, bool, number, UTF-8 string, array, or object whose members keep their insertion order.
/// Numbers are read and written in the invariant culture whatever the process locale is.
class Json {
public:
	enum class Type { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Object = 5 };
	using Member = std::pair<std::string, Json>;

	/// Deepest nesting of arrays and objects Parse accepts; deeper text is rejected rather than overflowing the stack.
	static constexpr int MAX_DEPTH = 256;

	Json() = default;
	Json(std::nullptr_t) {}
	Json(bool value) : m_Value(value) {}
	/// Any integer type; an unsigned value above the int64 range keeps only its double.
	template <std::integral T>
	requires(!std::same_as<T, bool>) Json(T value) : m_Value(MakeNumber(value)) {}
	/// Keeps the exact integer too when the value is integral and fits 64 bits.
	Json(double value);
	Json(std::string value) : m_Value(std::move(value)) {}
	Json(std::string_view value) : m_Value(std::string(value)) {}
	Json(const char* value) : m_Value(std::string(value)) {}

	[[nodiscard]] static Json MakeArray();
	[[nodiscard]] static Json MakeObject();

	/// The value, or none with a message (position and cause) in error when given; never throws.
	[[nodiscard]] static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
	/// Compact text for indent < 0, else one member per line indented by that many spaces. Non-finite numbers
	/// are written as null and invalid UTF-8 as U+FFFD, so the text always parses back.
	[[nodiscard]] std::string Dump(int indent = -1) const;

	[[nodiscard]] Type GetType() const { return static_cast<Type>(m_Value.index()); }
	[[nodiscard]] bool IsNull() const { return GetType() == Type::Null; }
	[[nodiscard]] bool IsBool() const { return GetType() == Type::Bool; }
	[[nodiscard]] bool IsNumber() const { return GetType() == Type::Number; }
	[[nodiscard]] bool IsString() const { return GetType() == Type::String; }
	[[nodiscard]] bool IsArray() const { return GetType() == Type::Array; }
	[[nodiscard]] bool IsObject() const { return GetType() == Type::Object; }
	/// Whether this is a number holding an exact 64-bit integer.
	[[nodiscard]] bool IsInteger() const;

	/// This value when it has the asked type, else defaultValue. AsInt gives the default for a fraction or a number
	/// outside the int range; AsFloat and AsDouble accept any number.
	[[nodiscard]] bool AsBool(bool defaultValue = false) const;
	[[nodiscard]] int AsInt(int defaultValue = 0) const;
	[[nodiscard]] std::int64_t AsInt64(std::int64_t defaultValue = 0) const;
	[[nodiscard]] float AsFloat(float defaultValue = 0.0f) const;
	[[nodiscard]] double AsDouble(double defaultValue = 0.0) const;
	[[nodiscard]] std::string AsString(std::string_view defaultValue = "") const;

	/// The member's value, or nullptr when this is not an object or has no such member.
	[[nodiscard]] const Json* Find(std::string_view key) const;
	/// Whether this object has the member.
	[[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
	/// The member read as the asked type, or defaultValue when missing or of another type.
	[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
	[[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
	[[nodiscard]] double GetDouble(std::string_view key, double defaultValue = 0.0) const;
	[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
	[[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false) const;

	/// Members of an object in insertion order; empty for any other type.
	[[nodiscard]] const std::vector<Member>& Items() const;
	/// Elements of an array; empty for any other type.
	[[nodiscard]] const std::vector<Json>& Elements() const;
	/// Element count of an array, member count of an object, 0 otherwise.
	[[nodiscard]] std::size_t Size() const;
	/// The element at index, or a null value when this is not an array or index is out of range.
	[[nodiscard]] const Json& operator[](std::size_t index) const;

	/// Sets the member (replacing its value in place when present); turns a non-object into an empty object first.
	Json& Set(std::string_view key, Json value);
	/// Appends an element; turns a non-array into an empty array first.
	Json& PushBack(Json value);

	friend bool operator==(const Json& left, const Json& right);

private:
	struct Number {
		double Value = 0.0;
		std::optional<std::int64_t> Integer;
		friend bool operator==(const Number& left, const Number& right) { return left.Value == right.Value; }
	};

	template <std::integral T> static Number MakeNumber(const T value) {
		if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
			if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
				return Number{static_cast<double>(value), std::nullopt};
			}
		}
		return Number{static_cast<double>(value), static_cast<std::int64_t>(value)};
	}

	std::variant<std::monostate, bool, Number, std::string, std::vector<Json>, std::vector<Member>> m_Value;

	friend class JsonBuilder;
};
} // namespace Engine
