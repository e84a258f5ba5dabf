// The allocator of the stage's object lists (characters, shots) and of the small arrays that
// every step reads for each of them (flow states, command runs): a node or an array of a few
// elements comes from blocks of many of its size, one after another, and a freed one is the
// next one used. Every step of play walks these lists several times; objects made one after
// another then lie one after another, where the general heap puts them wherever the other
// allocations of their objects left room.
#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Nodes of one size. When the last node of the pool is freed (the end of a stage) every block
// but the first goes back to the heap, so that little is held between stages.
class cNodePool {
public:
    cNodePool(size_t nSize, size_t nAlign);
    ~cNodePool();
    cNodePool(const cNodePool&) = delete;
    cNodePool& operator=(const cNodePool&) = delete;

    void* Take();
    void Give(void* p) noexcept;
    size_t LiveCount() const { return m_nLive; }
    size_t BlockCount() const { return m_vBlock.size(); }

private:
    void ReleaseBlocks(size_t nKeep) noexcept;

    size_t m_nSize;
    size_t m_nPerBlock;
    std::vector<char*> m_vBlock;
    size_t m_nUsedInLast = 0;  // nodes handed out of the last block so far
    void* m_pFree = nullptr;   // freed nodes, each holding the next
    size_t m_nLive = 0;
    std::mutex m_Lock;
};

// Arrays of up to this many elements come from the pools; longer ones from the heap.
const size_t POOLED_ARRAY_MAX = 8;

template <class T>
class cPoolAllocator {
public:
    typedef T value_type;
    cPoolAllocator() noexcept {}
    template <class U>
    cPoolAllocator(const cPoolAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n)
    {
        if (n == 0 || n > POOLED_ARRAY_MAX) return std::allocator<T>().allocate(n);
        return static_cast<T*>(Pool(n).Take());
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n == 0 || n > POOLED_ARRAY_MAX) return std::allocator<T>().deallocate(p, n);
        Pool(n).Give(p);
    }
    // One pool per element type and array length (1..POOLED_ARRAY_MAX): every allocator of a
    // type shares them. They outlive every container.
    static cNodePool& Pool(size_t n = 1)
    {
        static cNodePool** s_apPool = [] {
            cNodePool** a = new cNodePool*[POOLED_ARRAY_MAX + 1];
            a[0] = nullptr;
            for (size_t i = 1; i <= POOLED_ARRAY_MAX; i++) a[i] = new cNodePool(sizeof(T) * i, alignof(T));
            return a;
        }();
        return *s_apPool[n];
    }
    template <class U>
    bool operator==(const cPoolAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const cPoolAllocator<U>&) const noexcept
    {
        return false;
    }
};
