#pragma once

#include <span>
#include <string_view>

namespace Tarvo::Math {
/// Evaluates infix formulas over numbers, + - * / ^, parentheses and variables {n}.
class ExpressionEvaluator {
public:
	ExpressionEvaluator() = delete;

	/// The value on top of the stack once the postfix form has run; {n} reads args[n]. A malformed formula throws
	/// and never reads outside its data: "Mismatched parentheses" and an operator or formula without enough values
	/// as std::runtime_error, an index outside args as std::out_of_range, a number that does not parse (two decimal
	/// points, say) as std::invalid_argument.
	[[nodiscard]] static float Evaluate(std::string_view formula, std::span<const float> args = {});
};
} // namespace Tarvo::Math
