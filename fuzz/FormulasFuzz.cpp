#include "FuzzCheck.h"
#include "foundations/math/ExpressionEvaluator.h"
#include "foundations/math/ShuntingYardAlgorithm.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {
using namespace Tarvo::Math;

enum class Outcome { Value, Runtime, OutOfRange, InvalidArgument };

struct Result {
	Outcome Kind = Outcome::Value;
	float Value = 0.0f;
	friend bool operator==(const Result& left, const Result& right) {
		return left.Kind == right.Kind && (left.Kind != Outcome::Value ||
		                                   std::bit_cast<uint32_t>(left.Value) == std::bit_cast<uint32_t>(right.Value));
	}
};

template <typename Evaluate> Result Run(Evaluate evaluate) {
	try {
		return {Outcome::Value, evaluate()};
	} catch (const std::out_of_range&) {
		return {Outcome::OutOfRange};
	} catch (const std::invalid_argument&) {
		return {Outcome::InvalidArgument};
	} catch (const std::runtime_error&) {
		return {Outcome::Runtime};
	}
}

// The formula run straight from its postfix tokens, token after token: what the steps read once must match.
float Reference(const std::string_view formula, const std::vector<float>& args) {
	std::vector<float> values;
	const auto pop = [&values] {
		if (values.empty()) {
			throw std::runtime_error("lacks an operand");
		}
		const float value = values.back();
		values.pop_back();
		return value;
	};
	for (const ExpressionToken& token : ShuntingYardAlgorithm::PostFix(formula)) {
		if (token.TokenType == ExpressionTokenType::Variable) {
			// Digits only, else the text is no index; then a value past 32 bits is out of range.
			if (token.RawValue.find_first_not_of("0123456789") != std::string::npos) {
				throw std::invalid_argument("index");
			}
			unsigned long long index = 0;
			for (const char digit : token.RawValue) {
				index = std::min(index * 10 + static_cast<unsigned long long>(digit - '0'), 1ull << 40);
			}
			if (index > 2147483647ull) {
				throw std::out_of_range("index");
			}
			values.push_back(args.at(index));
		} else if (token.TokenType == ExpressionTokenType::Numeral) {
			// The evaluator itself reads a lone number: the reference only checks the order of the steps.
			values.push_back(ExpressionEvaluator::Evaluate(token.RawValue));
		} else if (token.TokenType == ExpressionTokenType::Operator) {
			const float right = pop();
			const float left = pop();
			values.push_back(token.Operator->m_Operation(left, right));
		}
	}
	if (values.empty()) {
		throw std::runtime_error("no value");
	}
	return values.back();
}
} // namespace

// Any formula with two arguments: the same value, bit for bit, or the same kind of error as the postfix tokens run one
// by one, on the first evaluation and on a later one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string formula(reinterpret_cast<const char*>(data), size);
	const std::vector<float> args = {1.5f, -2.0f};
	const Result expected = Run([&] { return Reference(formula, args); });
	for (int round = 0; round < 2; ++round) {
		FUZZ_CHECK(Run([&] { return ExpressionEvaluator::Evaluate(formula, args); }) == expected);
	}
	return 0;
}
