#pragma once

#include "foundations/math/ExpressionToken.h"

#include <deque>
#include <string_view>
#include <vector>

namespace Tarvo::Math {
/// Turns an infix formula into tokens and postfix order. The operators are ^ (right-associative, precedence 4),
/// * and / (3), + and - (2).
class ShuntingYardAlgorithm {
public:
	ShuntingYardAlgorithm() = delete;

	/// The tokens of a UTF-8 formula, spaces (U+0020 only) removed. Variables are written {n}; a part between two
	/// double quotes gives one empty String token. A character that begins no operator stays in the operator buffer,
	/// so no operator after it is recognised.
	[[nodiscard]] static std::vector<ExpressionToken> Tokenize(std::string_view formula);
	/// The tokens in postfix order, String tokens dropped; unbalanced parentheses throw std::runtime_error
	/// "Mismatched parentheses".
	[[nodiscard]] static std::deque<ExpressionToken> PostFix(std::string_view formula);

	[[nodiscard]] static float Add(float left, float right);
	[[nodiscard]] static float Substract(float left, float right);
	[[nodiscard]] static float Multiply(float left, float right);
	/// Floating division: a zero right operand gives an infinity or not-a-number.
	[[nodiscard]] static float Divide(float left, float right);
	/// Single-precision power.
	[[nodiscard]] static float Power(float left, float right);
};
} // namespace Tarvo::Math
