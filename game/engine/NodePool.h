// The allocator of the stage's object lists (characters, shots): their nodes come from blocks
// of many, one after another, and a freed node is the next one used. Every step of play walks
// these lists several times; nodes laid out evenly let the walks run at the speed of memory,
// where nodes of the general heap lie wherever their objects' other allocations left room.
#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Nodes of one size. Blocks go back to the heap when the last node of the pool is freed (the
// end of a stage), so nothing is held between stages.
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
    void ReleaseBlocks() noexcept;

    size_t m_nSize;
    size_t m_nPerBlock;
    std::vector<char*> m_vBlock;
    size_t m_nUsedInLast = 0;  // nodes handed out of the last block so far
    void* m_pFree = nullptr;   // freed nodes, each holding the next
    size_t m_nLive = 0;
    std::mutex m_Lock;
};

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
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(Pool().Take());
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n != 1) return std::allocator<T>().deallocate(p, n);
        Pool().Give(p);
    }
    // One pool per node type: every allocator of a type shares it.
    static cNodePool& Pool()
    {
        static cNodePool* s_pPool = new cNodePool(sizeof(T), alignof(T));  // outlives every list
        return *s_pPool;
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
