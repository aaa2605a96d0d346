/*
 * Translates an infix formula into postfix order. The tokenizer first splits the text into
 * numerals, variables, operators and parentheses; the conversion then sends operands straight to
 * the output and holds operators on a stack until precedence or a parenthesis releases them. For
 * example, 2*(3+4) comes out as 2 3 4 + *. The arithmetic functions at the end are what the
 * operator table points to, so each operator token carries its own calculation.
 */
#include "foundations/math/ShuntingYardAlgorithm.h"

#include "NumberText.h"

#include <cmath>
#include <functional>
#include <map>
#include <stack>
#include <stdexcept>
#include <string>

namespace Tarvo::Math {
namespace {
using OperatorTable = std::map<std::string, ExpressionOperator, std::less<>>;

// Built on first use and shared afterwards. A higher number binds tighter, and only ^ groups from
// the right.
const OperatorTable& Tokens() {
	static const OperatorTable tokens = [] {
		using enum ExpresionOperatorAssociativity;
		OperatorTable table;
		for (const ExpressionOperator& op : {
		         ExpressionOperator{"^", 4, Right, &ShuntingYardAlgorithm::Power},
		         ExpressionOperator{"*", 3, Left, &ShuntingYardAlgorithm::Multiply},
		         ExpressionOperator{"/", 3, Left, &ShuntingYardAlgorithm::Divide},
		         ExpressionOperator{"+", 2, Left, &ShuntingYardAlgorithm::Add},
		         ExpressionOperator{"-", 2, Left, &ShuntingYardAlgorithm::Substract},
		     }) {
			table.emplace(op.m_Op, op);
		}
		return table;
	}();
	return tokens;
}

ExpressionToken MakeToken(ExpressionTokenType type, std::string rawValue = "0") {
	return ExpressionToken{type, std::move(rawValue), std::nullopt};
}

/// Walks a formula once, turning characters into tokens.
class Tokenizer {
public:
	// Spaces vanish before any token is read, so they separate nothing: 1 2 reads as the single
	// number 12. Other whitespace stays.
	explicit Tokenizer(std::string_view formula) {
		for (const char c : formula) {
			if (c != ' ') {
				m_Formula.push_back(c);
			}
		}
	}

	std::vector<ExpressionToken> Run() {
		for (std::size_t at = 0; at < m_Formula.size();) {
			std::size_t length = 1;
			const char32_t codePoint = DecodeCodePoint(m_Formula, at, length);
			const std::string_view character = std::string_view(m_Formula).substr(at, length);
			// Digits and points are only collected here, without checking that they form a valid
			// number.
			if (!m_Quoted && (codePoint == U'.' || IsDecimalDigit(codePoint))) {
				m_Number += character;
			} else {
				// The number must be closed before the character acts: in {0} the closing brace
				// arrives while the variable flag is still set, which is what makes the 0 a
				// variable.
				FlushNumber();
				Take(codePoint, character);
			}
			at += length;
		}
		// The end of the text closes a number still being read.
		FlushNumber();
		// The token list is moved out of the member, so a tokenizer serves for one run.
		return std::move(m_Tokens);
	}

private:
	void FlushNumber() {
		if (!m_Number.empty()) {
			m_Tokens.push_back(MakeToken(m_InVariable ? ExpressionTokenType::Variable : ExpressionTokenType::Numeral,
			                             std::move(m_Number)));
			// A moved-from string has unspecified content, so it is emptied explicitly before the
			// next number.
			m_Number.clear();
		}
	}

	void Take(char32_t codePoint, std::string_view character) {
		switch (codePoint) {
		case U'"':
			// The token is emitted at the closing quote and carries empty text; PostFix later
			// drops it.
			if (m_Quoted) {
				m_Tokens.push_back(MakeToken(ExpressionTokenType::String, ""));
			}
			m_Quoted = !m_Quoted;
			break;
		case U'(': m_Tokens.push_back(MakeToken(ExpressionTokenType::OpenParentheses)); break;
		case U')': m_Tokens.push_back(MakeToken(ExpressionTokenType::CloseParentheses)); break;
		case U'{': m_InVariable = true; break;
		case U'}': m_InVariable = false; break;
		default: TakeOperatorCharacter(character); break;
		}
	}

	void TakeOperatorCharacter(std::string_view character) {
		// Only a match empties the buffer, so an unknown character blocks every operator after it.
		m_Operator += character;
		const auto match = Tokens().find(m_Operator);
		if (match != Tokens().end()) {
			ExpressionToken token = MakeToken(ExpressionTokenType::Operator);
			token.Operator = match->second;
			m_Tokens.push_back(std::move(token));
			m_Operator.clear();
		}
	}

	std::string m_Formula;
	std::vector<ExpressionToken> m_Tokens;
	std::string m_Number;
	std::string m_Operator;
	bool m_InVariable = false;
	bool m_Quoted = false;
};

// On equal precedence a left-associative operator releases the one before it, a right-associative
// one waits: 8-3-2 becomes 8 3 - 2 -, while 2^3^2 becomes 2 3 2 ^ ^. An open parenthesis is no
// operator, so it shields everything beneath it.
bool MovesBefore(const ExpressionToken& top, const ExpressionOperator& incoming) {
	if (top.TokenType != ExpressionTokenType::Operator) {
		return false;
	}
	const int topPrecedence = top.Operator->m_Precedence;
	return incoming.m_Associativity == ExpresionOperatorAssociativity::Left ? topPrecedence >= incoming.m_Precedence
	                                                                        : topPrecedence > incoming.m_Precedence;
}

bool IsParenthesis(const ExpressionToken& token) {
	return token.TokenType == ExpressionTokenType::OpenParentheses ||
	       token.TokenType == ExpressionTokenType::CloseParentheses;
}

[[noreturn]] void ThrowMismatchedParentheses() {
	throw std::runtime_error("Mismatched parentheses");
}
} // namespace

std::vector<ExpressionToken> ShuntingYardAlgorithm::Tokenize(std::string_view formula) {
	return Tokenizer(formula).Run();
}

std::deque<ExpressionToken> ShuntingYardAlgorithm::PostFix(std::string_view formula) {
	std::deque<ExpressionToken> output;
	std::stack<ExpressionToken, std::vector<ExpressionToken>> operators;
	for (ExpressionToken& token : Tokenize(formula)) {
		switch (token.TokenType) {
		case ExpressionTokenType::Variable:
		case ExpressionTokenType::Numeral: output.push_back(std::move(token)); break;
		case ExpressionTokenType::Operator:
			// This must finish before the new operator is pushed, or the stronger operators below
			// it would come out too late.
			while (!operators.empty() && MovesBefore(operators.top(), *token.Operator)) {
				output.push_back(std::move(operators.top()));
				operators.pop();
			}
			operators.push(std::move(token));
			break;
		case ExpressionTokenType::OpenParentheses: operators.push(std::move(token)); break;
		case ExpressionTokenType::CloseParentheses:
			while (!operators.empty() && operators.top().TokenType != ExpressionTokenType::OpenParentheses) {
				output.push_back(std::move(operators.top()));
				operators.pop();
			}
			// An empty stack means that no open parenthesis matches this closing one.
			if (operators.empty()) {
				ThrowMismatchedParentheses();
			}
			// Discards the open parenthesis itself; postfix order needs none.
			operators.pop();
			break;
		case ExpressionTokenType::String: break;
		}
	}
	while (!operators.empty()) {
		// Whatever parenthesis remains at the end was opened and never closed.
		if (IsParenthesis(operators.top())) {
			ThrowMismatchedParentheses();
		}
		output.push_back(std::move(operators.top()));
		operators.pop();
	}
	return output;
}

float ShuntingYardAlgorithm::Add(float left, float right) {
	return left + right;
}

float ShuntingYardAlgorithm::Substract(float left, float right) {
	return left - right;
}

float ShuntingYardAlgorithm::Multiply(float left, float right) {
	return left * right;
}

// Floating-point division: a zero divisor raises no exception but gives an infinity or NaN.
float ShuntingYardAlgorithm::Divide(float left, float right) {
	return left / right;
}

// A negative base with a fractional exponent gives NaN.
float ShuntingYardAlgorithm::Power(float left, float right) {
	return std::pow(left, right);
}
} // namespace Tarvo::Math
