#pragma once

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

	[[nodiscard]] float Evaluate(std::span<const float> args) const;

private:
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

	void AddLoad(Source from, uint32_t slot, float number, uint32_t index);
	void AddOperation(StepKind kind, uint32_t slot);
	void AddFailure(FailureKind kind, std::string message);
	[[noreturn]] void Raise() const;
	[[nodiscard]] float Run(std::span<const float> args, float* stack) const;

	std::vector<Step> m_Steps;
	std::vector<Variable> m_Variables;
	// One past the highest index read: with as many arguments no variable needs checking.
	std::size_t m_ArgumentsNeeded = 0;
	FailureKind m_FailureKind = FailureKind::Runtime;
	std::string m_Failure;
	bool m_Fails = false;
	uint32_t m_Depth = 0;
	uint32_t m_ResultSlot = 0;
};
} // namespace Tarvo::Math::Detail
