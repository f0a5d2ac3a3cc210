/*
 * Replaces the global operator new and delete with malloc and free, noting the largest request
 * while a watch is alive.
 */
#include "allocation_watch.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Per thread, so allocations made by other threads are not counted.
thread_local bool tWatching = false;
thread_local std::size_t tLargest = 0;

void* Allocate(std::size_t size) {
    if (tWatching) {
        tLargest = std::max(tLargest, size);
    }
    // malloc(0) may return null, which would look like a failure.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

AllocationWatch::AllocationWatch() {
    // Watches share this state, so they must not be nested.
    tLargest = 0;
    tWatching = true;
}

AllocationWatch::~AllocationWatch() {
    tWatching = false;
}

std::size_t AllocationWatch::Largest() const {
    return tLargest;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
