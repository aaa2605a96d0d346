/*
 * Counts heap allocations by replacing the global new and delete, then compares running widgets
 * with the same number of empty routines. AllocationsOver reads the counter around a block of
 * frames. The test measures the bare routines first, in a scope of their own, and then the flights
 * and texts after the same warm-up, so what remains is the cost of the widgets themselves.
 */
#include "toolkit/widgets/FloatingText.h"
#include "toolkit/widgets/FloatingTextSpawner.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> s_Allocations{0};
} // namespace

// Every allocation of the process passes here, so a frame's allocations can be counted.
void* operator new(const std::size_t size) {
	// Relaxed order is enough: the counter only has to be exact, and it orders no other memory.
	s_Allocations.fetch_add(1, std::memory_order_relaxed);
	// A request for zero bytes must still yield a usable pointer, and malloc(0) may return null,
	// so one byte is asked for.
	if (void* memory = std::malloc(size == 0 ? 1 : size)) {
		return memory;
	}
	throw std::bad_alloc();
}
// Memory comes from malloc above, so each form of delete has to hand it to free.
void operator delete(void* memory) noexcept {
	std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
	std::free(memory);
}

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

constexpr int BURSTS = 5;
constexpr int SPRITES = 50;
constexpr int TEXTS = 5;
constexpr int FRAMES = 20;

// The baseline: it waits for the next frame forever and does no other work, so its allocations are
// the loop's own cost per routine.
Engine::Routine BareRoutine() {
	while (true) {
		co_await nullptr;
	}
}

// Frees are not subtracted: memory taken and returned within the frames still counts.
long AllocationsOver(Engine::Testing::TestLoop& loop, const int frames) {
	const long before = s_Allocations.load();
	loop.Step(frames);
	return s_Allocations.load() - before;
}

// Flights and texts that last far longer than the frames counted.
void StartWidgets() {
	SceneObject& coin = SceneObject::Create("Coin");
	Engine::Transform& wallet = SceneObject::Create("Wallet").transform();
	for (int burst = 0; burst < BURSTS; ++burst) {
		SceneObject& object = SceneObject::Create("Burst");
		object.SetActive(false);
		SpriteBurstSpawner& spawner = object.AddComponent<SpriteBurstSpawner>();
		spawner.m_PooledObject = &coin;
		spawner.m_DestinationTransform = &wallet;
		// Equal bounds remove the random spread, so no flight can end early and change the number
		// running.
		spawner.m_TravelDurationMin = 1000.0f;
		spawner.m_TravelDurationMax = 1000.0f;
		object.SetActive(true);
		spawner.Spawn(SPRITES, 100.0);
	}
	SceneObject& text = SceneObject::Create("Text template");
	text.AddComponent<Engine::Text>();
	text.AddComponent<FloatingText>();
	SceneObject& object = SceneObject::Create("Texts");
	object.SetActive(false);
	FloatingTextSpawner& spawner = object.AddComponent<FloatingTextSpawner>();
	spawner.m_TextTemplate = &text;
	// Without stacking a single text would float and the others would wait, and the count would no
	// longer match the baseline.
	spawner.m_AllowStack = true;
	spawner.m_Duration = 1000.0f;
	object.SetActive(true);
	for (int i = 0; i < TEXTS; ++i) {
		spawner.Spawn("+25");
	}
}

TEST(FrameAllocations, FlightsAndTextsAllocateNoMorePerFrameThanAsManyBareRoutines) {
	long bare = 0;
	{
		Engine::Testing::TestLoop loop;
		loop.Step();
		// 5 bursts of 50 sprites plus 5 texts make 255 routines.
		for (int i = 0; i < BURSTS * SPRITES + TEXTS; ++i) {
			loop.Start(BareRoutine());
		}
		loop.Step(15);
		bare = AllocationsOver(loop, FRAMES);
	}
	Engine::Testing::TestLoop loop;
	loop.Step();
	StartWidgets();
	// Past the burst phase (0.2 s), so the frames counted are of the flights.
	loop.Step(15);
	// Both figures are totals over the same 20 frames, so they compare without dividing.
	const long widgets = AllocationsOver(loop, FRAMES);
	EXPECT_LE(widgets, bare) << "bare routines: " << bare << " over " << FRAMES << " frames";
}
} // namespace
} // namespace Tarvo::Widgets
