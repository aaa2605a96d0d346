/*
 * Follows a formula from text to number: the tokenizer splits it, the shunting-yard step reorders
 * the tokens into postfix, and the evaluator runs the postfix form on a stack of values. Arguments
 * are bound by index through {n} at evaluation time, so one formula text can be evaluated
 * repeatedly with different arguments. The cases also fix how odd input behaves, including which
 * exception type each kind of error raises.
 */
#include "foundations/math/ExpressionEvaluator.h"
#include "foundations/math/ShuntingYardAlgorithm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using Tarvo::Math::ExpressionEvaluator;
using Tarvo::Math::ExpressionToken;
using Tarvo::Math::ExpressionTokenType;
using Tarvo::Math::ShuntingYardAlgorithm;

namespace {
/// Tokens as "N2 O+ V0 ( ) S": a type letter and the raw value or operator symbol.
template <typename Tokens> std::string Describe(const Tokens& tokens) {
	std::string text;
	for (const ExpressionToken& token : tokens) {
		// The space goes in before every token but the first, so an empty token list describes as
		// an empty string.
		if (!text.empty()) {
			text += ' ';
		}
		switch (token.TokenType) {
		case ExpressionTokenType::Variable: text += "V" + token.RawValue; break;
		case ExpressionTokenType::Numeral: text += "N" + token.RawValue; break;
		case ExpressionTokenType::Operator: text += "O" + token.Operator->m_Op; break;
		case ExpressionTokenType::OpenParentheses: text += "(" + token.RawValue; break;
		case ExpressionTokenType::CloseParentheses: text += ")" + token.RawValue; break;
		case ExpressionTokenType::String: text += "S" + token.RawValue; break;
		}
	}
	return text;
}
} // namespace

TEST(ExpressionEvaluator, EvaluatesFormulas) {
	const struct Case {
		const char* Formula;
		std::vector<float> Args;
		float Expected;
	} cases[] = {
	    {"2 + 3 * 4", {}, 14},
	    {"( 2 + 3 ) * 4", {}, 20},
	    {"2 ^ 3 ^ 2", {}, 512},
	    {"(2 ^ 3) ^ 2", {}, 64},
	    {"8 - 3 - 2", {}, 3},
	    {"8 / 4 / 2", {}, 1},
	    {"2 * 3 ^ 2", {}, 18},
	    {"10 - 2 * 3 + 1", {}, 5},
	    {"((1 + 2) * (3 + 4)) / 7", {}, 3},
	    {"{0} * {1} + 1", {2, 5}, 11},
	    {"{1} - {0} ^ {2}", {3, 10, 2}, 1},
	    {"{007} + 1", {0, 0, 0, 0, 0, 0, 0, 4.5f}, 5.5f},
	    {"1.5 * .5 + 5.", {}, 5.75f},
	    {"2 ^ 0.5", {}, 1.41421356f},
	    {"42", {}, 42},
	    // A letter stays in the operator buffer, so the plus is never recognised and the top value wins.
	    {"2a + 3", {}, 3},
	    // Only U+0020 is removed: a tab blocks the operator after it the same way.
	    {"2\t+ 3", {}, 3},
	    {"1 + \"x\" 2", {}, 3},
	    {"\"\"1 + 2", {}, 3},
	    {"\"ab\"1 + 2", {}, 2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Formula);
		// Power groups to the right, 2 ^ (3 ^ 2) = 2 ^ 9 = 512, while minus and divide group to
		// the left, (8 − 3) − 2 = 3. A variable's digits are read as a number, so {007} picks
		// argument 7, here 4.5.
		EXPECT_FLOAT_EQ(ExpressionEvaluator::Evaluate(c.Formula, c.Args), c.Expected);
	}
}

TEST(ExpressionEvaluator, DivisionByZeroGivesInfinitiesAndNotANumber) {
	EXPECT_EQ(ExpressionEvaluator::Evaluate("1 / 0"), std::numeric_limits<float>::infinity());
	EXPECT_EQ(ExpressionEvaluator::Evaluate("0 - 1 / 0"), -std::numeric_limits<float>::infinity());
	EXPECT_TRUE(std::isnan(ExpressionEvaluator::Evaluate("0 / 0")));
	// Forty nines are about 1e40, beyond the largest float of about 3.4e38; the numeral becomes
	// infinity instead of raising an error.
	EXPECT_EQ(ExpressionEvaluator::Evaluate(std::string(40, '9')), std::numeric_limits<float>::infinity());
}

TEST(ExpressionEvaluator, MalformedFormulasThrowWithoutReadingOutsideTheirData) {
	// The three standard types do not derive from one another, so a case cannot pass by throwing
	// one of the other two.
	enum class Error { Runtime, OutOfRange, InvalidArgument };
	const struct Case {
		const char* Formula;
		std::vector<float> Args;
		Error Expected;
		const char* Message;
	} cases[] = {
	    {"( 1 + 2", {}, Error::Runtime, "Mismatched parentheses"},
	    {"1 + 2 )", {}, Error::Runtime, "Mismatched parentheses"},
	    {"(1 + 2))(", {}, Error::Runtime, "Mismatched parentheses"},
	    {"", {}, Error::Runtime, nullptr},
	    {"   ", {}, Error::Runtime, nullptr},
	    {"()", {}, Error::Runtime, nullptr},
	    {"-1", {}, Error::Runtime, nullptr},
	    {"1 +", {}, Error::Runtime, nullptr},
	    {"* 2", {}, Error::Runtime, nullptr},
	    {"4 ^ -2", {}, Error::Runtime, nullptr},
	    {"{2}", {1, 2}, Error::OutOfRange, nullptr},
	    {"{0}", {}, Error::OutOfRange, nullptr},
	    {"{99999999999}", {1}, Error::OutOfRange, nullptr},
	    {"1.2.3 + 1", {}, Error::InvalidArgument, nullptr},
	    {".", {}, Error::InvalidArgument, nullptr},
	    {"{1.5}", {1, 2}, Error::InvalidArgument, nullptr},
	    // U+0663, an Arabic-Indic three: a digit to the character tables, not to the number reader.
	    {"\xD9\xA3 + 1", {}, Error::InvalidArgument, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Formula);
		// Captures the case by reference, which is fine because the lambda does not outlive the
		// loop iteration.
		const auto evaluate = [&c] { return ExpressionEvaluator::Evaluate(c.Formula, c.Args); };
		switch (c.Expected) {
		case Error::Runtime: EXPECT_THROW((void)evaluate(), std::runtime_error); break;
		case Error::OutOfRange: EXPECT_THROW((void)evaluate(), std::out_of_range); break;
		case Error::InvalidArgument: EXPECT_THROW((void)evaluate(), std::invalid_argument); break;
		}
		// EXPECT_THROW does not hand over the exception, so the formula is evaluated a second time
		// to read its message.
		if (c.Message != nullptr) {
			try {
				(void)evaluate();
			} catch (const std::runtime_error& error) {
				EXPECT_STREQ(error.what(), c.Message);
			}
		}
	}
}

TEST(ShuntingYard, TokensAndTheirPostfixOrder) {
	const struct Case {
		const char* Formula;
		const char* Tokens;
		const char* PostFix;
	} cases[] = {
	    {"2+3*4", "N2 O+ N3 O* N4", "N2 N3 N4 O* O+"},
	    {" ( 2 + 3 ) * 4 ", "(0 N2 O+ N3 )0 O* N4", "N2 N3 O+ N4 O*"},
	    {"2^3^2", "N2 O^ N3 O^ N2", "N2 N3 N2 O^ O^"},
	    {"8-3-2", "N8 O- N3 O- N2", "N8 N3 O- N2 O-"},
	    {"8/4*2", "N8 O/ N4 O* N2", "N8 N4 O/ N2 O*"},
	    {"12.5*{3}^2", "N12.5 O* V3 O^ N2", "N12.5 V3 N2 O^ O*"},
	    {"{1", "V1", "V1"},
	    {"2a+3", "N2 N3", "N2 N3"},
	    {"1+\"x\"2", "N1 O+ S N2", "N1 N2 O+"},
	    // Inside quotes parentheses still count; digits go to the operator buffer.
	    {"\"(5)\"", "(0 )0 S", ""},
	    {"4^-2", "N4 O^ O- N2", "N4 O^ N2 O-"},
	    {"", "", ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Formula);
		// The digit after a bracket is that token's raw value. Brackets and strings appear in the
		// token list but not in the postfix form.
		EXPECT_EQ(Describe(ShuntingYardAlgorithm::Tokenize(c.Formula)), c.Tokens);
		// In "4^-2" the minus binds more weakly than the power, so the power is output before the
		// 2 is read: N4 O^ N2 O-. Evaluated, the power finds a single value on the stack, which is
		// why "4 ^ -2" is a runtime error above.
		EXPECT_EQ(Describe(ShuntingYardAlgorithm::PostFix(c.Formula)), c.PostFix);
	}
}

TEST(ShuntingYardOperations, TakeTheLeftOperandFirst) {
	// Operands that give another result when swapped: 2 − 7 would be −5, 4 / 1 would be 4 and 10 ^
	// 2 would be 100.
	EXPECT_EQ(ShuntingYardAlgorithm::Substract(7, 2), 5);
	EXPECT_EQ(ShuntingYardAlgorithm::Divide(1, 4), 0.25f);
	EXPECT_EQ(ShuntingYardAlgorithm::Power(2, 10), 1024);
	EXPECT_EQ(ShuntingYardAlgorithm::Multiply(-3, 4), -12);
	EXPECT_EQ(ShuntingYardAlgorithm::Add(0.5f, 0.25f), 0.75f);
}

TEST(ExpressionEvaluator, AFormulaReadOnceKeepsItsValuesArgumentsAndErrorsOnEveryCall) {
	// Each call reads its own arguments, and the errors come in the order the steps meet them, call after call.
	for (int round = 0; round < 3; ++round) {
		SCOPED_TRACE(round);
		const float x = static_cast<float>(round);
		EXPECT_EQ(ExpressionEvaluator::Evaluate("{0} * 2 + {1}", std::vector<float>{x, 0.5f}), x * 2 + 0.5f);
		// Same text as the call before but one argument short: {1} is out of range, and this must
		// not disturb the next round.
		EXPECT_THROW((void)ExpressionEvaluator::Evaluate("{0} * 2 + {1}", std::vector<float>{x}), std::out_of_range);
		// Two errors in one formula: the leftmost operand decides which is thrown, so swapping
		// them in the next check changes the exception type.
		EXPECT_THROW((void)ExpressionEvaluator::Evaluate("{5} + 1.2.3"), std::out_of_range);
		EXPECT_THROW((void)ExpressionEvaluator::Evaluate("1.2.3 + {5}"), std::invalid_argument);
		// The missing operand would be a runtime error, but the variable is met before the plus
		// and fails first.
		EXPECT_THROW((void)ExpressionEvaluator::Evaluate("{5} +"), std::out_of_range);
		EXPECT_THROW((void)ExpressionEvaluator::Evaluate("(1"), std::runtime_error);
	}
	try {
		(void)ExpressionEvaluator::Evaluate("{007} + 1", std::vector<float>{1, 2});
		ADD_FAILURE() << "no error";
	} catch (const std::out_of_range& error) {
		// The message quotes the variable as written, leading zeros included, not the index 7 it
		// stands for.
		EXPECT_STREQ(error.what(), "[ExpressionEvaluator] Variable {007} with 2 arguments");
	}
	// More formulas than are kept, then the first again: each still reads as itself.
	for (int i = 0; i < 600; ++i) {
		SCOPED_TRACE(i);
		// An exact comparison is fine here, since i + 0.5 has an exact float value for these i.
		ASSERT_EQ(ExpressionEvaluator::Evaluate(std::to_string(i) + " + {0}", std::vector<float>{0.5f}),
		          static_cast<float>(i) + 0.5f);
	}
	EXPECT_EQ(ExpressionEvaluator::Evaluate("0 + {0}", std::vector<float>{2}), 2.0f);
	// A formula deeper than the steps' stack on the call's frame.
	std::string deep = "1";
	// Right-nested sums put all numerals ahead of the operators in postfix: 51 values are waiting
	// on the stack before the first plus runs.
	for (int i = 0; i < 50; ++i) {
		deep = "1 + (" + deep + ")";
	}
	EXPECT_EQ(ExpressionEvaluator::Evaluate(deep), 51.0f);
}
