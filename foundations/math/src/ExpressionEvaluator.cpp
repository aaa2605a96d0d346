#include "foundations/math/ExpressionEvaluator.h"

#include "CompiledFormula.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace Tarvo::Math {
namespace {
// Formulas come from tuning data, so a program evaluates few of them many times: each is read once and kept by its
// text. Per thread, so a lookup takes no lock; bounded, so formulas built from changing text never grow it for good.
constexpr std::size_t KEPT_FORMULAS = 256;

struct TextHash {
	using is_transparent = void;
	std::size_t operator()(const std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using FormulaCache = std::unordered_map<std::string, Detail::CompiledFormula, TextHash, std::equal_to<>>;

struct KeptFormulas {
	FormulaCache Cache;
	// The formula of the last call, found without hashing its text when the same one comes again.
	std::string LastText;
	const Detail::CompiledFormula* Last = nullptr;
};

const Detail::CompiledFormula& Compiled(const std::string_view formula) {
	thread_local KeptFormulas kept;
	if (kept.Last != nullptr && formula == kept.LastText) {
		return *kept.Last;
	}
	auto found = kept.Cache.find(formula);
	if (found == kept.Cache.end()) {
		Detail::CompiledFormula compiled(formula);
		if (kept.Cache.size() >= KEPT_FORMULAS) {
			kept.Cache.clear();
		}
		found = kept.Cache.emplace(std::string(formula), std::move(compiled)).first;
	}
	kept.LastText.assign(formula);
	kept.Last = &found->second;
	return found->second;
}
} // namespace

float ExpressionEvaluator::Evaluate(const std::string_view formula, const std::span<const float> args) {
	return Compiled(formula).Evaluate(args);
}
} // namespace Tarvo::Math
