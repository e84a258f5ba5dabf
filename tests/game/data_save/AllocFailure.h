// Allocation failure on demand for the test program that links AllocFailure.cpp: the program's
// global operator new is replaced by one that can be made to fail as an exhausted heap fails.
#pragma once
#include <cstddef>

// While alive, every allocation of at least nBytes throws std::bad_alloc; smaller ones and
// those of other threads' code are served as usual.
class cAllocFailure {
public:
    explicit cAllocFailure(size_t nBytes);
    ~cAllocFailure();
    cAllocFailure(const cAllocFailure&) = delete;
    cAllocFailure& operator=(const cAllocFailure&) = delete;

    // Allocations refused so far: a reader that never asked proves nothing.
    int Refused() const;
};
