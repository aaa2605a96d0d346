// The threaded bilinear rescale against stb_image_resize's single-threaded float resize (triangle filter, clamped
// edges) of the same pixels, both from a texture to a new RGB24 texture, and the rescale on one slice against all.
#include "engine/app/SystemInfo.h"
#include "procedural/texture_utils/TextureScale.h"

#include <benchmark/benchmark.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include <memory>
#include <vector>

namespace {
using Engine::Color;
using Engine::Texture2D;
using Tarvo::TextureUtility::TextureScale;

// The target sizes registered below are 1024 and 3072, so the same source is both halved and
// enlarged by half.
constexpr int SOURCE_SIZE = 2048;

// The static is built on the first call and shared by later ones. Callers fetch it ahead of their
// timing loop, so filling some four million pixels is never timed.
const Texture2D& Source() {
	static const std::shared_ptr<Texture2D> s_Source = [] {
		auto texture = std::make_shared<Texture2D>(SOURCE_SIZE, SOURCE_SIZE, Engine::TextureFormat::RGBAFloat, false);
		std::vector<Color> pixels(static_cast<std::size_t>(SOURCE_SIZE) * SOURCE_SIZE);
		for (std::size_t i = 0; i < pixels.size(); ++i) {
			// The index runs row by row: i = 2049 is column 1 of row 1. Red and green are smooth
			// ramps, while blue jumps between neighbours, 7/12 at i = 1 and 1/12 at i = 2.
			const auto x = static_cast<float>(i % SOURCE_SIZE);
			const auto y = static_cast<float>(i / SOURCE_SIZE);
			pixels[i] = {x / SOURCE_SIZE, y / SOURCE_SIZE, static_cast<float>((i * 7) % 13) / 12.0f, 1.0f};
		}
		texture->SetPixels(pixels);
		return texture;
	}();
	return *s_Source;
}

void RescaleBilinear(benchmark::State& state) {
	const int size = static_cast<int>(state.range(0));
	// The second argument sets the processor count the rescale sees. The setting outlives this
	// function, so it is put back to 0 after the loop.
	Engine::SystemInfo::SetProcessorCount(static_cast<int>(state.range(1)));
	const Texture2D& source = Source();
	for (auto _ : state) {
		std::shared_ptr<Texture2D> result = TextureScale::Bilinear(source, size, size);
		benchmark::DoNotOptimize(result.get());
	}
	Engine::SystemInfo::SetProcessorCount(0);
	state.counters["slices"] = static_cast<double>(state.range(1));
}

void StbResizeFloat(benchmark::State& state) {
	const int size = static_cast<int>(state.range(0));
	const Texture2D& source = Source();
	std::vector<Color> out(static_cast<std::size_t>(size) * size);
	for (auto _ : state) {
		const auto input = source.PixelView();
		// The casts rely on Color being four packed floats. A stride of 0 means tightly packed
		// rows, and the four channels are filtered alike, with none treated as alpha.
		stbir_resize_float_generic(reinterpret_cast<const float*>(input.data()), SOURCE_SIZE, SOURCE_SIZE, 0,
		                           reinterpret_cast<float*>(out.data()), size, size, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0,
		                           STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
		auto result = std::make_shared<Texture2D>(size, size, Engine::TextureFormat::RGB24, false);
		result->SetPixels(out);
		result->Apply(false);
		benchmark::DoNotOptimize(result.get());
	}
}

// The floor both pay: a new RGB24 texture of the size, applied.
void NewTexture(benchmark::State& state) {
	const int size = static_cast<int>(state.range(0));
	for (auto _ : state) {
		auto result = std::make_shared<Texture2D>(size, size, Engine::TextureFormat::RGB24, false);
		result->Apply(false);
		benchmark::DoNotOptimize(result.get());
	}
}

// Runs while the benchmark is being registered, so the processor count is read before any run
// overrides it. On a machine with one processor both argument pairs are the same.
void AllProcessors(benchmark::internal::Benchmark* benchmark) {
	const int processors = Engine::SystemInfo::processorCount();
	for (const int size : {1024, 3072}) {
		benchmark->Args({size, 1});
		benchmark->Args({size, processors});
	}
}
} // namespace

// Wall time is needed because the default CPU time covers the main thread only and would miss work
// done on other threads.
BENCHMARK(RescaleBilinear)->Apply(AllProcessors)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NewTexture)->Arg(1024)->Arg(3072)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StbResizeFloat)->Arg(1024)->Arg(3072)->Unit(benchmark::kMillisecond)->UseRealTime();
