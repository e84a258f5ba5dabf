#include "game/engine/NodePool.h"
#include <new>

namespace {
// About 64 KB a block, and at least a few nodes.
const size_t BLOCK_BYTES = 64 * 1024;
const size_t MIN_PER_BLOCK = 8;
}  // namespace

cNodePool::cNodePool(size_t nSize, size_t nAlign)
{
    // Room for the free list's link, and every node aligned as its type asks.
    size_t a = nAlign > alignof(void*) ? nAlign : alignof(void*);
    size_t n = nSize > sizeof(void*) ? nSize : sizeof(void*);
    m_nSize = (n + a - 1) / a * a;
    m_nPerBlock = BLOCK_BYTES / m_nSize > MIN_PER_BLOCK ? BLOCK_BYTES / m_nSize : MIN_PER_BLOCK;
}

cNodePool::~cNodePool()
{
    if (m_nLive == 0) ReleaseBlocks(0);
}

void* cNodePool::Take()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    void* p;
    if (m_pFree) {
        p = m_pFree;
        m_pFree = *static_cast<void**>(p);
    } else {
        if (m_vBlock.empty() || m_nUsedInLast == m_nPerBlock) {
            // operator new aligns for any fundamental type, and a node's size is a multiple of
            // its alignment, so every node of the block is aligned.
            m_vBlock.reserve(m_vBlock.size() + 1);
            m_vBlock.push_back(static_cast<char*>(::operator new(m_nSize * m_nPerBlock)));
            m_nUsedInLast = 0;
        }
        p = m_vBlock.back() + m_nSize * m_nUsedInLast++;
    }
    m_nLive++;
    return p;
}

void cNodePool::Give(void* p) noexcept
{
    if (!p) return;
    std::lock_guard<std::mutex> lock(m_Lock);
    *static_cast<void**>(p) = m_pFree;
    m_pFree = p;
    // The first block stays for the next node: a pool whose one node comes and goes (a
    // temporary array) keeps no more and asks the heap for nothing.
    if (--m_nLive == 0) ReleaseBlocks(1);
}

void cNodePool::ReleaseBlocks(size_t nKeep) noexcept
{
    while (m_vBlock.size() > nKeep) {
        ::operator delete(m_vBlock.back());
        m_vBlock.pop_back();
    }
    m_nUsedInLast = 0;
    m_pFree = nullptr;
}
