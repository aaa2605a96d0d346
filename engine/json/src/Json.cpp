/*
 * Implements the Json value on top of nlohmann's parser and writer, which stay out of the header.
 * Parsing runs the library's event parser into JsonBuilder, which places each value straight into
 * the tree and keeps a stack of the open containers. Writing goes the other way: the tree is
 * copied into an ordered library value and dumped. The typed readers look into the variant and
 * fall back to a default or a shared empty object, so a wrong type or a missing member is an
 * ordinary result and not an error.
 */
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace Engine {
namespace {
// Accessors that return references hand these out when the type or index does not match, so the
// caller gets a reference that outlives the call.
const Json NULL_VALUE;
const std::vector<Json> NO_ELEMENTS;
const std::vector<Json::Member> NO_MEMBERS;

// 2^63: the first double above the int64 range.
constexpr double INT64_LIMIT = 9223372036854775808.0;

std::optional<std::int64_t> ExactInteger(const double value) {
	// The range is tested before the cast because converting a double outside int64 is undefined.
	// -2^63 is itself a double and passes, while 2^63 does not. So 3.0 gives 3, and 2.5, NaN and
	// 1e300 give none.
	if (!std::isfinite(value) || std::trunc(value) != value || value < -INT64_LIMIT || value >= INT64_LIMIT) {
		return std::nullopt;
	}
	return static_cast<std::int64_t>(value);
}
} // namespace

// Builds the value straight from the parser's events, so no second tree is made and the depth can be bounded.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
	explicit JsonBuilder(std::string* error) : m_Error(error) {}

	// Moves the tree out, so it is meant for one call after a successful parse.
	[[nodiscard]] Json TakeRoot() { return std::move(m_Root); }

	// In these handlers true tells the parser to go on and false makes it stop.
	bool null() override { return Add(Json()); }
	bool boolean(const bool value) override { return Add(Json(value)); }
	bool number_integer(const number_integer_t value) override { return Add(Json(value)); }
	bool number_unsigned(const number_unsigned_t value) override { return Add(Json(value)); }
	bool number_float(const number_float_t value, const string_t&) override { return Add(Json(value)); }
	bool string(string_t& value) override { return Add(Json(std::move(value))); }
	bool binary(binary_t&) override { return Fail("binary values are not JSON"); }

	bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
	bool key(string_t& value) override {
		// The key arrives before its value and waits here until Place attaches it. Place moves it
		// out before a nested object can bring its own first key.
		m_PendingKey = std::move(value);
		return true;
	}
	bool end_object() override {
		// Duplicates are dealt with only at the closing brace. Doing it earlier could move a
		// nested container that m_Stack still points to.
		RemoveDuplicateKeys(std::get<std::vector<Json::Member>>(m_Stack.back()->m_Value));
		m_Stack.pop_back();
		return true;
	}
	bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
	bool end_array() override {
		m_Stack.pop_back();
		return true;
	}

	bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& exception) override {
		return Fail(exception.what());
	}

private:
	bool Fail(const std::string_view message) {
		if (m_Error != nullptr) {
			*m_Error = message;
		}
		return false;
	}

	bool Open(Json&& container) {
		// Tested before the container is placed: with 256 open, a 257th is refused, while plain
		// values at the deepest level still fit.
		if (static_cast<int>(m_Stack.size()) >= Json::MAX_DEPTH) {
			return Fail("nesting deeper than " + std::to_string(Json::MAX_DEPTH) + " levels");
		}
		Json* placed = Place(std::move(container));
		m_Stack.push_back(placed);
		return true;
	}

	bool Add(Json&& value) {
		Place(std::move(value));
		return true;
	}

	// Puts the value into the innermost open container, or makes it the root when none is open,
	// and returns its address so that Open can push it. Growing the vector may move earlier
	// siblings, but those are already closed and no longer on the stack.
	Json* Place(Json&& value) {
		if (m_Stack.empty()) {
			m_Root = std::move(value);
			return &m_Root;
		}
		Json& parent = *m_Stack.back();
		if (auto* members = std::get_if<std::vector<Json::Member>>(&parent.m_Value)) {
			members->emplace_back(std::move(m_PendingKey), std::move(value));
			return &members->back().second;
		}
		auto& elements = std::get<std::vector<Json>>(parent.m_Value);
		elements.push_back(std::move(value));
		return &elements.back();
	}

	// A repeated key keeps its first place and its last value, in one pass so that a large object stays linear.
	static void RemoveDuplicateKeys(std::vector<Json::Member>& members) {
		// With keys zeta, alpha, mid, alpha and values 1 to 4, firstIndex maps alpha to 1 and
		// lastIndex[1] becomes 3. The result is zeta 1, alpha 4, mid 3.
		if (members.size() < 2) {
			return;
		}
		std::unordered_map<std::string_view, std::size_t> firstIndex;
		firstIndex.reserve(members.size());
		std::vector<Json::Member> unique;
		bool hasDuplicates = false;
		for (std::size_t i = 0; i < members.size(); ++i) {
			// emplace leaves an existing entry alone, so the index stored is that of the first
			// occurrence.
			const auto [it, inserted] = firstIndex.emplace(members[i].first, i);
			hasDuplicates = hasDuplicates || !inserted;
		}
		if (!hasDuplicates) {
			return;
		}
		std::vector<std::size_t> lastIndex(members.size(), 0);
		for (std::size_t i = 0; i < members.size(); ++i) {
			lastIndex[firstIndex.at(members[i].first)] = i;
		}
		unique.reserve(firstIndex.size());
		for (std::size_t i = 0; i < members.size(); ++i) {
			if (firstIndex.at(members[i].first) == i) {
				// The key is copied, not moved, because firstIndex holds views into it and later
				// lookups still compare against them. The value can be moved since each last index
				// is used once.
				unique.emplace_back(members[i].first, std::move(members[lastIndex[i]].second));
			}
		}
		members = std::move(unique);
	}

	Json m_Root;
	// Pointers stay valid: a container is only appended to while it is the innermost open one.
	std::vector<Json*> m_Stack;
	std::string m_PendingKey;
	std::string* m_Error;
};

namespace {
// Copies the tree recursively into the ordered library type; the plain one would sort the keys.
nlohmann::ordered_json ToNlohmann(const Json& value) {
	switch (value.GetType()) {
	case Json::Type::Null: return nullptr;
	case Json::Type::Bool: return value.AsBool();
	case Json::Type::Number:
		// Integers go first so that no digits are lost: 9007199254740993 written through its
		// double would end in 2. A whole double such as 3.0 is therefore written as 3.
		if (value.IsInteger()) {
			return value.AsInt64();
		}
		return value.AsDouble();
	case Json::Type::String: return value.AsString();
	case Json::Type::Array: {
		nlohmann::ordered_json array = nlohmann::ordered_json::array();
		for (const Json& element : value.Elements()) {
			array.push_back(ToNlohmann(element));
		}
		return array;
	}
	case Json::Type::Object: {
		nlohmann::ordered_json object = nlohmann::ordered_json::object();
		for (const auto& [key, member] : value.Items()) {
			object[key] = ToNlohmann(member);
		}
		return object;
	}
	}
	return nullptr;
}
} // namespace

Json::Json(const double value) : m_Value(Number{value, ExactInteger(value)}) {}

Json Json::MakeArray() {
	Json json;
	json.m_Value = std::vector<Json>();
	return json;
}

Json Json::MakeObject() {
	Json json;
	json.m_Value = std::vector<Member>();
	return json;
}

std::optional<Json> Json::Parse(const std::string_view text, std::string* error) {
	JsonBuilder builder(error);
	bool parsed = false;
	// Parse promises not to throw, so an exception raised while parsing becomes the same empty
	// result as malformed text.
	try {
		parsed = nlohmann::json::sax_parse(text, &builder);
	} catch (const std::exception& exception) {
		if (error != nullptr) {
			*error = exception.what();
		}
		return std::nullopt;
	}
	if (!parsed) {
		return std::nullopt;
	}
	// Clears a message left from an earlier call when the caller reuses the string.
	if (error != nullptr) {
		error->clear();
	}
	return builder.TakeRoot();
}

std::string Json::Dump(const int indent) const {
	return ToNlohmann(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Json::IsInteger() const {
	const Number* number = std::get_if<Number>(&m_Value);
	return number != nullptr && number->Integer.has_value();
}

bool Json::AsBool(const bool defaultValue) const {
	const bool* value = std::get_if<bool>(&m_Value);
	return value != nullptr ? *value : defaultValue;
}

int Json::AsInt(const int defaultValue) const {
	const Number* number = std::get_if<Number>(&m_Value);
	// The comparison is done in 64 bits before narrowing; 4294967296 cast straight to a 32-bit int
	// would turn into 0.
	if (number == nullptr || !number->Integer || *number->Integer < std::numeric_limits<int>::min() ||
	    *number->Integer > std::numeric_limits<int>::max()) {
		return defaultValue;
	}
	return static_cast<int>(*number->Integer);
}

std::int64_t Json::AsInt64(const std::int64_t defaultValue) const {
	const Number* number = std::get_if<Number>(&m_Value);
	return number != nullptr && number->Integer ? *number->Integer : defaultValue;
}

float Json::AsFloat(const float defaultValue) const {
	const Number* number = std::get_if<Number>(&m_Value);
	return number != nullptr ? static_cast<float>(number->Value) : defaultValue;
}

double Json::AsDouble(const double defaultValue) const {
	const Number* number = std::get_if<Number>(&m_Value);
	return number != nullptr ? number->Value : defaultValue;
}

std::string Json::AsString(const std::string_view defaultValue) const {
	const std::string* value = std::get_if<std::string>(&m_Value);
	return value != nullptr ? *value : std::string(defaultValue);
}

const Json* Json::Find(const std::string_view key) const {
	// A linear scan in insertion order. Items is empty for a non-object, so no type check is
	// needed here. The returned pointer lasts only until the object is changed.
	for (const auto& [memberKey, member] : Items()) {
		if (memberKey == key) {
			return &member;
		}
	}
	return nullptr;
}

namespace {
// Shared body of the typed getters. Reader, one of the As methods, handles a member of another
// type, and the second branch handles a missing one. The decltype turns the default into the
// reader's return type, for instance string_view into string, so both branches agree.
template <auto Reader, typename T>
auto ReadMember(const Json& object, const std::string_view key, const T defaultValue) {
	const Json* member = object.Find(key);
	return member != nullptr ? (member->*Reader)(defaultValue)
	                         : decltype((member->*Reader)(defaultValue))(defaultValue);
}
} // namespace

std::string Json::GetString(const std::string_view key, const std::string_view defaultValue) const {
	return ReadMember<&Json::AsString>(*this, key, defaultValue);
}

float Json::GetFloat(const std::string_view key, const float defaultValue) const {
	return ReadMember<&Json::AsFloat>(*this, key, defaultValue);
}

double Json::GetDouble(const std::string_view key, const double defaultValue) const {
	return ReadMember<&Json::AsDouble>(*this, key, defaultValue);
}

int Json::GetInt(const std::string_view key, const int defaultValue) const {
	return ReadMember<&Json::AsInt>(*this, key, defaultValue);
}

bool Json::GetBool(const std::string_view key, const bool defaultValue) const {
	return ReadMember<&Json::AsBool>(*this, key, defaultValue);
}

const std::vector<Json::Member>& Json::Items() const {
	const auto* members = std::get_if<std::vector<Member>>(&m_Value);
	return members != nullptr ? *members : NO_MEMBERS;
}

const std::vector<Json>& Json::Elements() const {
	const auto* elements = std::get_if<std::vector<Json>>(&m_Value);
	return elements != nullptr ? *elements : NO_ELEMENTS;
}

std::size_t Json::Size() const {
	return IsArray() ? Elements().size() : Items().size();
}

const Json& Json::operator[](const std::size_t index) const {
	const std::vector<Json>& elements = Elements();
	return index < elements.size() ? elements[index] : NULL_VALUE;
}

// Returns the stored value so that calls can build on it. Adding another member later may move the
// vector's contents and invalidate that reference.
Json& Json::Set(const std::string_view key, Json value) {
	if (!IsObject()) {
		m_Value = std::vector<Member>();
	}
	auto& members = std::get<std::vector<Member>>(m_Value);
	for (auto& [memberKey, member] : members) {
		if (memberKey == key) {
			member = std::move(value);
			return member;
		}
	}
	members.emplace_back(std::string(key), std::move(value));
	return members.back().second;
}

Json& Json::PushBack(Json value) {
	if (!IsArray()) {
		m_Value = std::vector<Json>();
	}
	auto& elements = std::get<std::vector<Json>>(m_Value);
	// As with Set, the reference returned below holds only until the array grows again.
	elements.push_back(std::move(value));
	return elements.back();
}

bool operator==(const Json& left, const Json& right) {
	// The variant compares the type first, then the content. Numbers compare by their double, so 3
	// equals 3.0, and objects with the same members in another order differ.
	return left.m_Value == right.m_Value;
}
} // namespace Engine
