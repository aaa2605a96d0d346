#include "foundations/math/ExpressionEvaluator.h"

#include "NumberText.h"
#include "foundations/math/ShuntingYardAlgorithm.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo::Math {
namespace {
float PopOperand(std::vector<float>& values, const std::string& op) {
	if (values.empty()) {
		throw std::runtime_error("[ExpressionEvaluator] Operator " + op + " lacks an operand");
	}
	const float value = values.back();
	values.pop_back();
	return value;
}

float Argument(std::span<const float> args, const std::string& index) {
	const int n = ToInt(index);
	if (n < 0 || static_cast<std::size_t>(n) >= args.size()) {
		throw std::out_of_range("[ExpressionEvaluator] Variable {" + index + "} with " + std::to_string(args.size()) +
		                        " arguments");
	}
	return args[static_cast<std::size_t>(n)];
}
} // namespace

float ExpressionEvaluator::Evaluate(std::string_view formula, std::span<const float> args) {
	std::vector<float> values;
	for (const ExpressionToken& token : ShuntingYardAlgorithm::PostFix(formula)) {
		switch (token.TokenType) {
		case ExpressionTokenType::Variable: values.push_back(Argument(args, token.RawValue)); break;
		case ExpressionTokenType::Numeral: values.push_back(ToFloat(token.RawValue)); break;
		case ExpressionTokenType::Operator: {
			const float right = PopOperand(values, token.Operator->m_Op);
			const float left = PopOperand(values, token.Operator->m_Op);
			values.push_back(token.Operator->m_Operation(left, right));
			break;
		}
		default: break;
		}
	}
	if (values.empty()) {
		throw std::runtime_error("[ExpressionEvaluator] The formula has no value");
	}
	// Values left below the top one (operators that were never recognised) are ignored.
	return values.back();
}
} // namespace Tarvo::Math
