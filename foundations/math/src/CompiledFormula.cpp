#include "CompiledFormula.h"

#include "NumberText.h"
#include "foundations/math/ShuntingYardAlgorithm.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Tarvo::Math::Detail {
namespace {
float Operate(const char kind, const float left, const float right) {
	switch (kind) {
	case '+': return left + right;
	case '-': return left - right;
	case '*': return left * right;
	case '/': return left / right;
	default: return ShuntingYardAlgorithm::Power(left, right);
	}
}
} // namespace

CompiledFormula::CompiledFormula(const std::string_view formula) {
	Read(formula);
	Finish();
}

void CompiledFormula::Read(const std::string_view formula) {
	uint32_t depth = 0;
	for (const ExpressionToken& token : ShuntingYardAlgorithm::PostFix(formula)) {
		switch (token.TokenType) {
		case ExpressionTokenType::Variable: {
			int index = 0;
			try {
				index = ToInt(token.RawValue);
			} catch (const std::out_of_range& error) {
				AddFailure(FailureKind::OutOfRange, error.what());
				return;
			} catch (const std::invalid_argument& error) {
				AddFailure(FailureKind::InvalidArgument, error.what());
				return;
			}
			m_Variables.push_back({static_cast<uint32_t>(index), token.RawValue});
			m_ArgumentsNeeded = std::max(m_ArgumentsNeeded, static_cast<std::size_t>(index) + 1);
			AddLoad(Source::Argument, depth, 0.0f, static_cast<uint32_t>(index));
			break;
		}
		case ExpressionTokenType::Numeral: try { AddLoad(Source::Number, depth, ToFloat(token.RawValue), 0);
			} catch (const std::invalid_argument& error) {
				AddFailure(FailureKind::InvalidArgument, error.what());
				return;
			}
			break;
		case ExpressionTokenType::Operator: {
			if (depth < 2) {
				AddFailure(FailureKind::Runtime,
				           "[ExpressionEvaluator] Operator " + token.Operator->m_Op + " lacks an operand");
				return;
			}
			depth -= 2;
			switch (token.Operator->m_Op.front()) {
			case '+': AddOperation(StepKind::Add, depth); break;
			case '-': AddOperation(StepKind::Substract, depth); break;
			case '*': AddOperation(StepKind::Multiply, depth); break;
			case '/': AddOperation(StepKind::Divide, depth); break;
			default: AddOperation(StepKind::Power, depth); break;
			}
			break;
		}
		default: continue;
		}
		m_Depth = std::max(m_Depth, ++depth);
	}
	if (depth == 0) {
		AddFailure(FailureKind::Runtime, "[ExpressionEvaluator] The formula has no value");
		return;
	}
}

void CompiledFormula::AddLoad(const Source from, const uint32_t slot, const float number, const uint32_t index) {
	m_Steps.push_back(Step{StepKind::Load, from, slot, number, index});
}

void CompiledFormula::AddOperation(const StepKind kind, const uint32_t slot) {
	// The top slot's value came from the last step: a load of it folds into the operation.
	Step& right = m_Steps.back();
	Step operation{kind, Source::Slot, slot, 0.0f, 0};
	if (right.Kind == StepKind::Load) {
		operation.From = right.From;
		operation.Number = right.Number;
		operation.Index = right.Index;
		m_Steps.pop_back();
		Step* left = m_Steps.empty() ? nullptr : &m_Steps.back();
		if (operation.From == Source::Number && left != nullptr && left->Kind == StepKind::Load &&
		    left->From == Source::Number && left->Slot == slot) {
			// Two numbers: worked out now with the same single-precision arithmetic a run would use.
			constexpr std::array<char, 5> SYMBOLS = {'+', '-', '*', '/', '^'};
			left->Number = Operate(SYMBOLS[static_cast<std::size_t>(kind) - 1], left->Number, operation.Number);
			return;
		}
	}
	m_Steps.push_back(operation);
}

void CompiledFormula::AddFailure(const FailureKind kind, std::string message) {
	m_Fails = true;
	m_FailureKind = kind;
	m_Failure = std::move(message);
}

void CompiledFormula::Raise() const {
	switch (m_FailureKind) {
	case FailureKind::OutOfRange: throw std::out_of_range(m_Failure);
	case FailureKind::InvalidArgument: throw std::invalid_argument(m_Failure);
	case FailureKind::Runtime: break;
	}
	throw std::runtime_error(m_Failure);
}

void CompiledFormula::Finish() {
	m_ArgumentsChecked = m_Fails ? SIZE_MAX : m_ArgumentsNeeded;
	if (m_Fails) {
		return;
	}
	// Values left below the top one are never read, so a formula whose last step loads a number is that number.
	if (m_Steps.back().Kind == StepKind::Load && m_Steps.back().From == Source::Number) {
		m_IsConstant = true;
		m_Constant = m_Steps.back().Number;
		return;
	}
	m_Program.reserve(m_Steps.size());
	for (const Step& step : m_Steps) {
		// Codes run in the order of the step kinds, each kind's sources in the order Slot, Number, Argument.
		const auto code =
		    step.Kind == StepKind::Load
		        ? static_cast<Code>(step.From == Source::Number ? 0 : 1)
		        : static_cast<Code>(2 + (static_cast<int>(step.Kind) - 1) * 3 + static_cast<int>(step.From));
		m_Program.push_back(Instruction{code, step.Slot, step.Number, step.Index});
	}
}

void CompiledFormula::CheckArguments(const std::span<const float> args) const {
	// Reading a variable is the only step that can fail on its own, so the first one outside the arguments raises
	// before anything runs, which is what it would have raised in its turn.
	if (args.size() < m_ArgumentsNeeded) {
		for (const Variable& variable : m_Variables) {
			if (variable.Index >= args.size()) {
				throw std::out_of_range("[ExpressionEvaluator] Variable {" + variable.Text + "} with " +
				                        std::to_string(args.size()) + " arguments");
			}
		}
	}
	if (m_Fails) {
		Raise();
	}
}

float CompiledFormula::RunOnHeap(const std::span<const float> args) const {
	std::vector<float> stack(m_Depth);
	return Run(args, stack.data());
}
} // namespace Tarvo::Math::Detail
