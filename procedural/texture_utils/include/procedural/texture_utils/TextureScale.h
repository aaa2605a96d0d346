#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Tarvo::TextureUtility {
/// Resamples a readable texture into a new RGB24 texture without mipmaps, the source left unchanged. In
/// Performances mode the rows are spread over worker threads (one slice per processor, the last on the caller);
/// one rescale runs at a time, a second caller waits for the first to return.
class TextureScale {
public:
	enum class ScalingMode { Performances = 0, Memory = 1 };
	/// The destination rows [start, end) one slice computes.
	struct ThreadData {
		int start = 0;
		int end = 0;
	};

	/// Read when a rescale starts.
	static inline ScalingMode s_ScalingMode = ScalingMode::Performances;

	/// Point-sampled copy; null, with an error, for a size below 1.
	[[nodiscard]] static std::shared_ptr<Engine::Texture2D> Point(const Engine::Texture2D& texture, int newWidth,
	                                                              int newHeight);
	/// Bilinearly sampled copy; null, with an error, for a size below 1.
	[[nodiscard]] static std::shared_ptr<Engine::Texture2D> Bilinear(const Engine::Texture2D& texture, int newWidth,
	                                                                 int newHeight);
	/// c1 + (c2 - c1) x value on all four channels, value not clamped.
	[[nodiscard]] static Engine::Color ColorLerpUnclamped(const Engine::Color& c1, const Engine::Color& c2,
	                                                      float value);

private:
	static std::shared_ptr<Engine::Texture2D> ThreadedScale(const Engine::Texture2D& texture, int newWidth,
	                                                        int newHeight, bool useBilinear);
	static void PointScale(const ThreadData& data);
	static void BilinearScale(const ThreadData& data);
};
} // namespace Tarvo::TextureUtility
