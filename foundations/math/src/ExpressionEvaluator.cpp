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

// The formula of the last call with its text (the cache's key), so the same one again costs one comparison. Plain
// pointer, so reading it takes no per-thread initialisation check.
thread_local const FormulaCache::value_type* t_Last = nullptr;

[[gnu::noinline]] const Detail::CompiledFormula& Find(const std::string_view formula) {
	thread_local FormulaCache cache;
	auto found = cache.find(formula);
	if (found == cache.end()) {
		Detail::CompiledFormula compiled(formula);
		if (cache.size() >= KEPT_FORMULAS) {
			t_Last = nullptr;
			cache.clear();
		}
		found = cache.emplace(std::string(formula), std::move(compiled)).first;
	}
	t_Last = &*found;
	return found->second;
}

const Detail::CompiledFormula& Compiled(const std::string_view formula) {
	if (t_Last != nullptr && t_Last->first == formula) [[likely]] {
		return t_Last->second;
	}
	return Find(formula);
}
} // namespace

float ExpressionEvaluator::Evaluate(const std::string_view formula, const std::span<const float> args) {
	return Compiled(formula).Evaluate(args);
}
} // namespace Tarvo::Math
