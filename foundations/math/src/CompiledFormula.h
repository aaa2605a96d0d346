#pragma once

#include "foundations/math/ShuntingYardAlgorithm.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Math::Detail {
/// A formula read once: its postfix steps with numbers and variable indexes already read, each stack slot fixed,
/// steps of numbers alone worked out once and a number or variable right operand taken into its operation, so an
/// evaluation only runs the steps. An error the text holds (a number that does not parse, an operator without its
/// operands) is raised where the reading would have raised it, after the variables before it were read.
class CompiledFormula {
public:
	/// Raises what reading the text raises ("Mismatched parentheses").
	explicit CompiledFormula(std::string_view formula);

	[[nodiscard]] float Evaluate(std::span<const float> args) const {
		if (args.size() < m_ArgumentsChecked) [[unlikely]] {
			CheckArguments(args);
		}
		if (m_IsConstant) {
			return m_Constant;
		}
		if (m_Depth <= STACK_ON_FRAME) {
			std::array<float, STACK_ON_FRAME> stack;
			return Run(args, stack.data());
		}
		return RunOnHeap(args);
	}

private:
	static constexpr std::size_t STACK_ON_FRAME = 32;

	enum class StepKind : uint8_t { Load, Add, Substract, Multiply, Divide, Power };
	/// Where a step's value (a load's, or an operation's right operand) comes from.
	enum class Source : uint8_t { Slot, Number, Argument };
	struct Step {
		StepKind Kind = StepKind::Load;
		Source From = Source::Number;
		uint32_t Slot = 0;
		float Number = 0.0f;
		uint32_t Index = 0; // of the argument
	};
	/// A variable as written ("007"), for the error of an index outside the arguments.
	struct Variable {
		uint32_t Index = 0;
		std::string Text;
	};
	enum class FailureKind : uint8_t { Runtime, OutOfRange, InvalidArgument };
	/// A step's kind and source in one code, so a run takes one branch per step.
	enum class Code : uint8_t {
		LoadNumber,
		LoadArgument,
		AddSlot,
		AddNumber,
		AddArgument,
		SubstractSlot,
		SubstractNumber,
		SubstractArgument,
		MultiplySlot,
		MultiplyNumber,
		MultiplyArgument,
		DivideSlot,
		DivideNumber,
		DivideArgument,
		PowerSlot,
		PowerNumber,
		PowerArgument,
	};
	struct Instruction {
		Code Op = Code::LoadNumber;
		uint32_t Slot = 0;
		float Number = 0.0f;
		uint32_t Index = 0;
	};

	void AddLoad(Source from, uint32_t slot, float number, uint32_t index);
	void AddOperation(StepKind kind, uint32_t slot);
	void AddFailure(FailureKind kind, std::string message);
	void Read(std::string_view formula);
	/// Turns the steps into the program a run takes, once the text is read.
	void Finish();
	[[noreturn]] void Raise() const;
	/// Raises what the arguments or the text make fail; returns when neither does.
	void CheckArguments(std::span<const float> args) const;
	[[nodiscard]] float Run(std::span<const float> args, float* stack) const;
	[[nodiscard]] float RunOnHeap(std::span<const float> args) const;

	std::vector<Step> m_Steps;
	std::vector<Instruction> m_Program;
	std::vector<Variable> m_Variables;
	// One past the highest index read: with as many arguments no variable needs checking.
	std::size_t m_ArgumentsNeeded = 0;
	// Fewer arguments than this take the checks; a formula that fails always does.
	std::size_t m_ArgumentsChecked = 0;
	bool m_IsConstant = false;
	float m_Constant = 0.0f;
	FailureKind m_FailureKind = FailureKind::Runtime;
	std::string m_Failure;
	bool m_Fails = false;
	uint32_t m_Depth = 0;
};

inline float CompiledFormula::Run(const std::span<const float> args, float* const stack) const {
	// The top slot lives in a register; a load pushes it down, so slot k sits at stack[k + 1] while it is covered.
	float top = 0.0f;
	for (const Instruction& step : m_Program) {
		switch (step.Op) {
		case Code::LoadNumber:
			stack[step.Slot] = top;
			top = step.Number;
			break;
		case Code::LoadArgument:
			stack[step.Slot] = top;
			top = args[step.Index];
			break;
		case Code::AddSlot: top = stack[step.Slot + 1] + top; break;
		case Code::AddNumber: top = top + step.Number; break;
		case Code::AddArgument: top = top + args[step.Index]; break;
		case Code::SubstractSlot: top = stack[step.Slot + 1] - top; break;
		case Code::SubstractNumber: top = top - step.Number; break;
		case Code::SubstractArgument: top = top - args[step.Index]; break;
		case Code::MultiplySlot: top = stack[step.Slot + 1] * top; break;
		case Code::MultiplyNumber: top = top * step.Number; break;
		case Code::MultiplyArgument: top = top * args[step.Index]; break;
		case Code::DivideSlot: top = stack[step.Slot + 1] / top; break;
		case Code::DivideNumber: top = top / step.Number; break;
		case Code::DivideArgument: top = top / args[step.Index]; break;
		case Code::PowerSlot: top = ShuntingYardAlgorithm::Power(stack[step.Slot + 1], top); break;
		case Code::PowerNumber: top = ShuntingYardAlgorithm::Power(top, step.Number); break;
		case Code::PowerArgument: top = ShuntingYardAlgorithm::Power(top, args[step.Index]); break;
		default: __builtin_unreachable();
		}
	}
	return top;
}
} // namespace Tarvo::Math::Detail
