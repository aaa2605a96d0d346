/*
 * Collects work posted from any thread under a mutex and runs it in posting order when the frame
 * loop delivers it.
 */
#include "engine/core/MainThread.h"

#include "MainThreadQueue.h"
#include "engine/core/Guarded.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {
struct Queue {
	std::mutex Mutex;
	std::vector<std::function<void()>> Work;
};

Queue& GetQueue() {
	static Queue queue;
	return queue;
}
} // namespace

void MainThread::Post(std::function<void()> work) {
	Queue& queue = GetQueue();
	const std::lock_guard lock(queue.Mutex);
	queue.Work.push_back(std::move(work));
}

int MainThread::PendingCount() {
	Queue& queue = GetQueue();
	const std::lock_guard lock(queue.Mutex);
	return static_cast<int>(queue.Work.size());
}

void Detail::DeliverMainThreadQueue() {
	Queue& queue = GetQueue();
	std::vector<std::function<void()>> work;
	{
		const std::lock_guard lock(queue.Mutex);
		// Taking the whole batch frees the lock before any item runs, so an item may call Post
		// without deadlock; what it posts waits for the next delivery.
		work.swap(queue.Work);
	}
	for (const std::function<void()>& item : work) {
		// Calling an empty std::function would throw, so those are skipped.
		if (item) {
			RunGuarded("[MainThread]", item);
		}
	}
}

void Detail::ClearMainThreadQueue() {
	Queue& queue = GetQueue();
	const std::lock_guard lock(queue.Mutex);
	queue.Work.clear();
}
} // namespace Engine
