/*
 * Rescales a texture by mapping each destination pixel back to a source position and sampling
 * there, either the pixel at or below it or a blend of four. ThreadedScale fills one shared state
 * under a lock, splits the destination rows into slices and runs them on workers and the caller.
 * Slices write separate rows, so the pixels need no lock. The state is cleared after the workers
 * are joined.
 */
#include "procedural/texture_utils/TextureScale.h"

#include "engine/app/SystemInfo.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Tarvo::TextureUtility {
using Engine::Color;
using Engine::Texture2D;

namespace {
// A sample position split into a cell and its fraction; at the far edge (a 1-pixel source, or a step rounded past
// the last cell) both ends of the cell are the last pixel and the fraction does not weigh.
struct Cell {
	int first = 0;
	int second = 0;
	float fraction = 0.0f;
};

// Size must be at least 1. For size 4, position 2.5 gives pixels 2 and 3 with fraction 0.5, while
// 3.0 gives pixel 3 twice with fraction 0.
Cell CellAt(const float position, const int size) {
	const int floor = static_cast<int>(std::floor(position));
	Cell cell{std::clamp(floor, 0, size - 1), 0, position - static_cast<float>(floor)};
	cell.second = cell.first + 1;
	if (cell.second > size - 1) {
		cell.second = cell.first;
		cell.fraction = 0.0f;
	}
	return cell;
}

// The running rescale's working state, shared by its slices; guarded by RescaleLock for the whole rescale.
struct ScaleState {
	// Set in Memory mode and null otherwise; the slices choose their pixel access by this.
	const Texture2D* sourceTexture = nullptr;
	Texture2D* destTexture = nullptr;
	std::span<const Color> texColors;
	// The new texture's own pixels, written in place at its precision by the slices.
	std::span<Color> newColors;
	int w = 0;
	int h = 0;
	int w2 = 0;
	float ratioX = 0.0f;
	float ratioY = 0.0f;
	// Every row samples the same columns, so they are worked out once per rescale.
	std::vector<Cell> columns;
	int finishCount = 0;
	// Guards finishCount alone; the other fields are set before the first slice starts and stay
	// unchanged while slices run.
	std::mutex mutex;
};

ScaleState& State() {
	static ScaleState s_State;
	return s_State;
}

// Held by the caller while its slices run, so a slice must not take it: the caller would wait for
// that slice forever.
std::mutex& RescaleLock() {
	static std::mutex s_Lock;
	return s_Lock;
}

void CountFinished() {
	ScaleState& state = State();
	const std::lock_guard lock(state.mutex);
	++state.finishCount;
}

// Pixel access of one mode, chosen once a slice: through the textures one by one (Memory), or through the arrays.
struct TextureAccess {
	const ScaleState& state;
	[[nodiscard]] Color Read(const int x, const int y) const { return state.sourceTexture->GetPixel(x, y); }
	void Write(const int x, const int y, const Color& color) const { state.destTexture->SetPixel(x, y, color); }
};

struct ArrayAccess {
	const ScaleState& state;
	[[nodiscard]] Color Read(const int x, const int y) const {
		// Rows lie one after another; widening before the multiplication keeps the index of a
		// large texture from overflowing int.
		return state.texColors[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * state.w];
	}
	void Write(const int x, const int y, const Color& color) const {
		// This write bypasses SetPixel, so the colour is brought to RGB24 precision here.
		state.newColors[static_cast<std::size_t>(y) * state.w2 + x] =
		    Texture2D::AtFormatPrecision(Engine::TextureFormat::RGB24, color);
	}
};

template <typename Access> void PointRows(const TextureScale::ThreadData& data, const Access& access) {
	const ScaleState& state = access.state;
	for (int y = data.start; y < data.end; ++y) {
		// Rounds down: 4 rows scaled to 8 give a ratio of 0.5, so row 5 reads row 2. The minimum
		// catches a product rounded up to h.
		const int sy = std::min(static_cast<int>(state.ratioY * static_cast<float>(y)), state.h - 1);
		for (int x = 0; x < state.w2; ++x) {
			access.Write(x, y, access.Read(state.columns[x].first, sy));
		}
	}
}

template <typename Access> void BilinearRows(const TextureScale::ThreadData& data, const Access& access) {
	const ScaleState& state = access.state;
	for (int y = data.start; y < data.end; ++y) {
		const Cell row = CellAt(static_cast<float>(y) * state.ratioY, state.h);
		for (int x = 0; x < state.w2; ++x) {
			const Cell& column = state.columns[x];
			// Blends along x on two source rows, then along y between the results. At the far edge
			// both ends are the same pixel, so the reads stay in range.
			const Color top = TextureScale::ColorLerpUnclamped(access.Read(column.first, row.first),
			                                                   access.Read(column.second, row.first), column.fraction);
			const Color bottom = TextureScale::ColorLerpUnclamped(
			    access.Read(column.first, row.second), access.Read(column.second, row.second), column.fraction);
			access.Write(x, y, TextureScale::ColorLerpUnclamped(top, bottom, row.fraction));
		}
	}
}

struct SliceFailure {
	std::mutex Mutex;
	std::vector<std::string> Messages;

	void Add(std::string message) {
		const std::lock_guard lock(Mutex);
		Messages.push_back(std::move(message));
	}
};

// A slice counts itself whatever happens inside it, so the caller's wait always ends.
template <typename Slice> void RunSlice(Slice slice, const TextureScale::ThreadData& data, SliceFailure& failure) {
	try {
		slice(data);
	} catch (const std::exception& error) {
		failure.Add(error.what());
	} catch (...) {
		failure.Add("unknown error");
	}
	CountFinished();
}
} // namespace

std::shared_ptr<Texture2D> TextureScale::Point(const Texture2D& texture, const int newWidth, const int newHeight) {
	return ThreadedScale(texture, newWidth, newHeight, false);
}

std::shared_ptr<Texture2D> TextureScale::Bilinear(const Texture2D& texture, const int newWidth, const int newHeight) {
	return ThreadedScale(texture, newWidth, newHeight, true);
}

Color TextureScale::ColorLerpUnclamped(const Color& c1, const Color& c2, const float value) {
	return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
	        c1.a + (c2.a - c1.a) * value};
}

void TextureScale::PointScale(const ThreadData& data) {
	const ScaleState& state = State();
	if (state.sourceTexture != nullptr) {
		PointRows(data, TextureAccess{state});
	} else {
		PointRows(data, ArrayAccess{state});
	}
}

void TextureScale::BilinearScale(const ThreadData& data) {
	const ScaleState& state = State();
	if (state.sourceTexture != nullptr) {
		BilinearRows(data, TextureAccess{state});
	} else {
		BilinearRows(data, ArrayAccess{state});
	}
}

std::shared_ptr<Texture2D> TextureScale::ThreadedScale(const Texture2D& texture, const int newWidth,
                                                       const int newHeight, const bool useBilinear) {
	if (newWidth < 1 || newHeight < 1) {
		Engine::Log::Write(Engine::LogType::Error, "[TextureScale] Cannot rescale to " + std::to_string(newWidth) +
		                                               "x" + std::to_string(newHeight) + ": a size below 1");
		return nullptr;
	}
	// Taken after the size check, so a refused call does not wait. The mode is read under it, so a
	// caller that waited uses the setting in force when its turn comes.
	const std::lock_guard rescale(RescaleLock());
	ScaleState& state = State();
	const bool memory = s_ScalingMode == ScalingMode::Memory;
	auto result = std::make_shared<Texture2D>(newWidth, newHeight, Engine::TextureFormat::RGB24, false);
	state.sourceTexture = memory ? &texture : nullptr;
	state.destTexture = memory ? result.get() : nullptr;
	if (!memory) {
		state.texColors = texture.PixelView();
		state.newColors = result->PixelWriteView();
	}
	state.w = texture.width();
	state.h = texture.height();
	state.w2 = newWidth;
	if (useBilinear) {
		// The samples are spread over w − 1 cells: 5 pixels to 8 give a ratio of 0.5, and the last
		// sample falls at 3.5. A 1-pixel source divides by zero to infinity, whose inverse is 0,
		// so each sample reads that pixel.
		state.ratioX = 1.0f / (static_cast<float>(newWidth) / static_cast<float>(state.w - 1));
		state.ratioY = 1.0f / (static_cast<float>(newHeight) / static_cast<float>(state.h - 1));
	} else {
		state.ratioX = static_cast<float>(state.w) / static_cast<float>(newWidth);
		state.ratioY = static_cast<float>(state.h) / static_cast<float>(newHeight);
	}
	state.columns.resize(static_cast<std::size_t>(newWidth));
	for (int x = 0; x < newWidth; ++x) {
		const float fx = static_cast<float>(x) * state.ratioX;
		state.columns[x] = useBilinear ? CellAt(fx, state.w) : Cell{std::min(static_cast<int>(fx), state.w - 1)};
	}
	// No more slices than rows, so each has at least one: 8 processors and 3 rows make 3 slices.
	const int slices = std::min(Engine::SystemInfo::processorCount(), newHeight);
	state.finishCount = 0;
	const auto slice = useBilinear ? &TextureScale::BilinearScale : &TextureScale::PointScale;
	SliceFailure failure;

	if (slices < 2 || memory) {
		RunSlice(slice, ThreadData{0, newHeight}, failure);
	} else {
		// The remainder goes to the caller's slice: 10 rows in 4 slices are split 2, 2, 2 and 4.
		const int rows = newHeight / slices;
		std::vector<std::thread> workers;
		// Reserved up front so that adding a worker cannot fail on growth while earlier threads
		// run; destroying an unjoined thread ends the program.
		workers.reserve(static_cast<std::size_t>(slices - 1));
		for (int i = 0; i < slices - 1; ++i) {
			const ThreadData data{i * rows, i * rows + rows};
			try {
				// The row range is copied because it ends with the loop pass; failure can be a
				// reference since the workers are joined before it goes.
				workers.emplace_back([slice, data, &failure] { RunSlice(slice, data, failure); });
			} catch (const std::system_error& error) {
				failure.Add(std::string("worker could not start (") + error.what() + "), its rows ran on the caller");
				RunSlice(slice, data, failure);
			}
		}
		RunSlice(slice, ThreadData{(slices - 1) * rows, newHeight}, failure);
		// Joining must come before the messages are read without a lock and before the result is
		// used.
		for (std::thread& worker : workers) {
			worker.join();
		}
	}
	for (const std::string& message : failure.Messages) {
		Engine::Log::Write(Engine::LogType::Error, "[TextureScale] A slice failed: " + message);
	}

	if (memory) {
		result->Apply();
	} else {
		result->Apply(false);
	}
	// The state outlives this call, so pointers and views into the two textures are dropped before
	// the lock is released.
	state.sourceTexture = nullptr;
	state.destTexture = nullptr;
	state.texColors = {};
	state.newColors = {};
	state.columns = std::vector<Cell>();
	return result;
}
} // namespace Tarvo::TextureUtility
