#pragma once

#include "foundations/seeded_random/LehmerRandom.h"

#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Tarvo::Math {
/// Weighted, list, set, non-repeating and Gaussian picks. A missing generator always means the global one. Element
/// access is checked: an empty list or weights shorter than the items raise std::out_of_range.
class Random {
public:
	using LehmerRandom = SeededRandom::LehmerRandom;

	/// A sumWeight of exactly 0 is recomputed from the weights; a tie with a running total picks the earlier element.
	/// Raises std::logic_error "Unreachable exception" when no element is picked.
	template <typename T>
	static const T& GetRandomElementFromWeightedList(const std::vector<T>& items, const std::vector<float>& weights,
	                                                 float sumWeight, LehmerRandom* random, int& index) {
		if (sumWeight == 0.0f) {
			for (const float weight : weights) {
				sumWeight += weight;
			}
		}
		const float draw = Generator(random).Range(0.0f, sumWeight);
		float running = 0.0f;
		for (size_t i = 0; i < items.size(); ++i) {
			running += weights.at(i);
			if (draw <= running) {
				index = static_cast<int>(i);
				return items[i];
			}
		}
		throw std::logic_error("Unreachable exception");
	}
	template <typename T>
	static const T& GetRandomElementFromWeightedList(const std::vector<T>& items, const std::vector<float>& weights) {
		int index = 0;
		return GetRandomElementFromWeightedList(items, weights, 0.0f, nullptr, index);
	}

	template <typename T>
	static const T& GetRandomFromList(const std::vector<T>& items, LehmerRandom* random = nullptr) {
		return items.at(static_cast<size_t>(Generator(random).Range(0, static_cast<int>(items.size()))));
	}
	/// Picks from the set's enumeration order.
	template <typename T>
	static T GetRandomFromHashSet(const std::unordered_set<T>& items, LehmerRandom* random = nullptr) {
		return GetRandomFromList(std::vector<T>(items.begin(), items.end()), random);
	}

	/// Elements of distinct positions in draw order; count is clamped to [0, items.size()].
	template <typename T>
	static std::vector<T> GetRandomNonDuplicates(const std::vector<T>& items, int count,
	                                             LehmerRandom* random = nullptr) {
		return TakeDistinct(items, count, [&](const int size) { return Generator(random).Range(0, size); });
	}
	template <typename T>
	static std::vector<T> GetRandomNonDuplicates(const std::unordered_set<T>& items, int count,
	                                             LehmerRandom* random = nullptr) {
		const std::vector<T> list(items.begin(), items.end());
		std::vector<T> picked;
		for (const int index :
		     GetRandomNonDuplicateInts(0, static_cast<int>(list.size()) - 1, ClampCount(count, list.size()), random)) {
			picked.push_back(list.at(static_cast<size_t>(index)));
		}
		return picked;
	}
	/// Distinct integers of [minValue, maxValue] in draw order.
	[[nodiscard]] static std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count,
	                                                                LehmerRandom* random = nullptr);
	/// Like GetRandomNonDuplicates, favouring the middle of the list.
	template <typename T>
	static std::vector<T> GetRandomGaussianNonDuplicates(const std::vector<T>& items, int count,
	                                                     LehmerRandom* random = nullptr) {
		return TakeDistinct(items, count, [&](const int size) { return RandomGaussianRange(0, size, random); });
	}

	/// Box-Muller, cosine branch, in single precision. A first draw of 0 is taken as the smallest normal float, so
	/// the result is always finite.
	[[nodiscard]] static float RandomGaussian(float mean, float stdDev, LehmerRandom* random = nullptr);
	/// A Gaussian around the middle with a sixth of the range as deviation, clamped to [minValue, maxValue].
	[[nodiscard]] static float RandomGaussianRange(float minValue, float maxValue, LehmerRandom* random = nullptr);
	/// The float form over [minValue, maxValue - 1], rounded to the nearest integer, halves to even.
	[[nodiscard]] static int RandomGaussianRange(int minValue, int maxValue, LehmerRandom* random = nullptr);

private:
	static LehmerRandom& Generator(LehmerRandom* random) {
		return random != nullptr ? *random : LehmerRandom::GlobalInstance();
	}
	static int ClampCount(const int count, const size_t size) {
		return count < 0 ? 0 : (static_cast<size_t>(count) > size ? static_cast<int>(size) : count);
	}
	template <typename T, typename PickIndex>
	static std::vector<T> TakeDistinct(const std::vector<T>& items, const int count, PickIndex pickIndex) {
		std::vector<T> working = items;
		std::vector<T> picked;
		for (int i = ClampCount(count, items.size()); i > 0; --i) {
			const size_t k = static_cast<size_t>(pickIndex(static_cast<int>(working.size())));
			picked.push_back(working.at(k));
			working.erase(working.begin() + static_cast<std::ptrdiff_t>(k));
		}
		return picked;
	}
};
} // namespace Tarvo::Math
