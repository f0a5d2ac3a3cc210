#pragma once
// Watches the sizes of the allocations a piece of code makes, so that a test
// can prove that a file's claims did not make the program allocate more than
// the file holds. The test program replaces the global operator new for it.

#include <cstddef>

class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // The largest single allocation since the watch began.
    std::size_t Largest() const;
};
