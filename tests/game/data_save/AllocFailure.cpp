#include "tests/game/data_save/AllocFailure.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> s_nFailFrom{0};  // 0: nothing fails
std::atomic<int> s_nRefused{0};
}  // namespace

// The standard allocation (malloc, the new-handler, bad_alloc), with the refusal in front. The
// default operator delete frees with free(), so it pairs with this as it stands.
void* operator new(size_t nBytes)
{
    const size_t nFrom = s_nFailFrom.load(std::memory_order_relaxed);
    if (nFrom != 0 && nBytes >= nFrom) {
        s_nRefused.fetch_add(1);
        throw std::bad_alloc();
    }
    for (;;) {
        if (void* p = std::malloc(nBytes ? nBytes : 1)) return p;
        std::new_handler pfn = std::get_new_handler();
        if (!pfn) throw std::bad_alloc();
        pfn();
    }
}

cAllocFailure::cAllocFailure(size_t nBytes)
{
    s_nRefused = 0;
    s_nFailFrom = nBytes;
}

cAllocFailure::~cAllocFailure() { s_nFailFrom = 0; }

int cAllocFailure::Refused() const { return s_nRefused.load(); }
