#pragma once

#include <optional>
#include <string>

namespace Tarvo::Math {
enum class ExpressionTokenType {
	Variable = 0,
	Operator = 1,
	Numeral = 2,
	OpenParentheses = 3,
	CloseParentheses = 4,
	String = 5,
};

enum class ExpresionOperatorAssociativity {
	Left = 0,
	Right = 1,
};

/// A binary operation: the left operand, then the right one.
using Operation = float (*)(float left, float right);

struct ExpressionOperator {
	std::string m_Op;
	int m_Precedence = 0;
	ExpresionOperatorAssociativity m_Associativity = ExpresionOperatorAssociativity::Left;
	Operation m_Operation = nullptr;
};

struct ExpressionToken {
	ExpressionTokenType TokenType = ExpressionTokenType::Numeral;
	/// The digits of a number or of a variable index, empty for a String token, "0" for the others.
	std::string RawValue;
	/// Present for Operator tokens only.
	std::optional<ExpressionOperator> Operator;
};
} // namespace Tarvo::Math
