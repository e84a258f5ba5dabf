// The placed things of one kind on a stage (blocks, characters or items), held so that only
// what is placed costs memory.
//
// The editor's layout: pitch x height cells, cell (x, y) at index (y << shift) + x. A cell is
// empty (no entry held: one null pointer) or holds its own entry. Reading an empty cell
// through a const reference gives the shared bare entry (class defaults, no inherit flags);
// the non-const operator[] gives an empty cell an entry of its own first, as a vector of full
// records would hold one. Set with an empty entry empties the cell.
// The player's layout (the placed-cell lists): a list in file order, every slot held.
//
// Iteration visits the held entries in index order (row by row in the editor's layout), each
// with its index; empty cells are passed over.
#pragma once
#include "common/util/Container.h"
#include "model/palette/PaletteLists.h"
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

template <class T>
class cCellGrid {
    typedef std::vector<std::unique_ptr<T>> tSlots;

    template <class V, class S>
    class tIter {
    public:
        typedef std::forward_iterator_tag iterator_category;
        typedef V value_type;
        typedef std::ptrdiff_t difference_type;
        typedef V* pointer;
        typedef V& reference;

        tIter(S p, S pEnd, S pBegin) : m_p(p), m_pEnd(pEnd), m_pBegin(pBegin) { Skip(); }
        V& operator*() const { return **m_p; }
        V* operator->() const { return m_p->get(); }
        tIter& operator++()
        {
            ++m_p;
            Skip();
            return *this;
        }
        tIter operator++(int)
        {
            tIter t = *this;
            ++*this;
            return t;
        }
        bool operator==(const tIter& o) const { return m_p == o.m_p; }
        bool operator!=(const tIter& o) const { return m_p != o.m_p; }
        // The cell index (the list position in the player's layout).
        size_t Index() const { return (size_t)(m_p - m_pBegin); }

    private:
        void Skip()
        {
            while (m_p != m_pEnd && !*m_p) ++m_p;
        }
        S m_p, m_pEnd, m_pBegin;
    };

public:
    typedef T value_type;
    typedef tIter<T, typename tSlots::iterator> iterator;
    typedef tIter<const T, typename tSlots::const_iterator> const_iterator;

    cCellGrid() {}
    cCellGrid(std::initializer_list<T> l)
    {
        for (const T& e : l) push_back(e);
    }
    cCellGrid(const cCellGrid& o) { CopySlots(o); }
    cCellGrid(cCellGrid&& o) noexcept : m_vSlot(std::move(o.m_vSlot)) {}
    cCellGrid& operator=(const cCellGrid& o)
    {
        if (this != &o) {
            cCellGrid t(o);
            swap(t);
        }
        return *this;
    }
    cCellGrid& operator=(cCellGrid&& o) noexcept
    {
        m_vSlot.swap(o.m_vSlot);
        o.clear();
        return *this;
    }
    cCellGrid& operator=(std::initializer_list<T> l)
    {
        cCellGrid t(l);
        swap(t);
        return *this;
    }

    // Cells of the map (entries of the list).
    size_t size() const { return m_vSlot.size(); }
    bool empty() const { return m_vSlot.empty(); }
    // No cells at all, the storage released.
    void clear() { tSlots().swap(m_vSlot); }
    // n empty cells, nothing held.
    void AssignEmpty(size_t n)
    {
        clear();
        m_vSlot.resize(n);
    }
    void swap(cCellGrid& o) { m_vSlot.swap(o.m_vSlot); }

    const T& operator[](size_t n) const { return m_vSlot[n] ? *m_vSlot[n] : BareEntry<T>(); }
    T& operator[](size_t n)
    {
        std::unique_ptr<T>& p = m_vSlot[n];
        if (!p) p.reset(new T(BareEntry<T>()));
        return *p;
    }
    // The cell read without giving it an entry, also through a non-const grid.
    const T& Get(size_t n) const { return (*this)[n]; }
    // Null for an empty cell or an index outside the grid.
    const T* Find(size_t n) const { return n < m_vSlot.size() ? m_vSlot[n].get() : nullptr; }
    T* Find(size_t n) { return n < m_vSlot.size() ? m_vSlot[n].get() : nullptr; }
    bool IsHeld(size_t n) const { return n < m_vSlot.size() && m_vSlot[n]; }

    // Checked access as VecAt gives it: an index outside the grid is reported (the fatal flag,
    // the main window closed) and the caller gets cell 0 to wind down with.
    T& At(int n)
    {
        if (n >= 0 && (size_t)n < m_vSlot.size()) return (*this)[(size_t)n];
        ReportAccessFailure("err V[%d] ( %d , %d )", n, (int)m_vSlot.size(), (int)sizeof(T));
        if (m_vSlot.empty()) throw std::out_of_range("invalid grid subscript");
        return (*this)[0];
    }
    const T& At(int n) const
    {
        if (n >= 0 && (size_t)n < m_vSlot.size()) return (*this)[(size_t)n];
        ReportAccessFailure("err V[%d] ( %d , %d )", n, (int)m_vSlot.size(), (int)sizeof(T));
        if (m_vSlot.empty()) throw std::out_of_range("invalid grid subscript");
        return (*this)[0];
    }
    // Places a copy of the entry in the cell, or empties the cell for an empty entry (the
    // entry may be another cell of this grid). An index outside the grid is reported as At
    // reports it and changes nothing.
    void Set(int n, const T& e)
    {
        if (n < 0 || (size_t)n >= m_vSlot.size()) {
            ReportAccessFailure("err V[%d] ( %d , %d )", n, (int)m_vSlot.size(), (int)sizeof(T));
            return;
        }
        std::unique_ptr<T>& p = m_vSlot[(size_t)n];
        if (e.IsEmptyEntry()) p.reset();
        else if (p) *p = e;
        else p.reset(new T(e));
    }
    void Erase(size_t n)
    {
        if (n < m_vSlot.size()) m_vSlot[n].reset();
    }
    // The entry moves from one cell to another, emptying the first; the cell it lands on
    // loses what it held.
    void Move(size_t nFrom, size_t nTo)
    {
        if (nFrom != nTo) m_vSlot[nTo] = std::move(m_vSlot[nFrom]);
    }
    // Moves every held entry of another grid to the index that fn gives its old index (a
    // negative one drops it); the other grid is left empty of entries.
    template <class F>
    void TakeFrom(cCellGrid& o, F fn)
    {
        for (size_t i = 0; i < o.m_vSlot.size(); i++) {
            if (!o.m_vSlot[i]) continue;
            const long long n = fn(i);
            if (n >= 0 && (size_t)n < m_vSlot.size()) m_vSlot[(size_t)n] = std::move(o.m_vSlot[i]);
            else o.m_vSlot[i].reset();
        }
    }

    // The player's list: one more held entry at the end.
    void push_back(const T& e) { m_vSlot.emplace_back(new T(e)); }
    void push_back(T&& e) { m_vSlot.emplace_back(new T(std::move(e))); }
    T& emplace_back()
    {
        m_vSlot.emplace_back(new T());
        return *m_vSlot.back();
    }
    T& back() { return (*this)[m_vSlot.size() - 1]; }
    void reserve(size_t n) { m_vSlot.reserve(n); }

    // Entries held (placed cells, and cells emptied through a reference and not yet released).
    size_t HeldCount() const
    {
        size_t n = 0;
        for (const auto& p : m_vSlot)
            if (p) n++;
        return n;
    }
    // Empty entries left in cells through references are dropped: such cells hold nothing.
    void ReleaseEmpty()
    {
        for (auto& p : m_vSlot)
            if (p && p->IsEmptyEntry()) p.reset();
    }

    // Cell by cell, an empty cell equal to a cell that holds a bare entry.
    bool operator==(const cCellGrid& o) const
    {
        if (m_vSlot.size() != o.m_vSlot.size()) return false;
        for (size_t i = 0; i < m_vSlot.size(); i++)
            if ((m_vSlot[i] || o.m_vSlot[i]) && !((*this)[i] == o[i])) return false;
        return true;
    }
    bool operator!=(const cCellGrid& o) const { return !(*this == o); }

    iterator begin() { return iterator(m_vSlot.begin(), m_vSlot.end(), m_vSlot.begin()); }
    iterator end() { return iterator(m_vSlot.end(), m_vSlot.end(), m_vSlot.begin()); }
    const_iterator begin() const { return const_iterator(m_vSlot.begin(), m_vSlot.end(), m_vSlot.begin()); }
    const_iterator end() const { return const_iterator(m_vSlot.end(), m_vSlot.end(), m_vSlot.begin()); }

private:
    void CopySlots(const cCellGrid& o)
    {
        m_vSlot.resize(o.m_vSlot.size());
        for (size_t i = 0; i < o.m_vSlot.size(); i++)
            if (o.m_vSlot[i]) m_vSlot[i].reset(new T(*o.m_vSlot[i]));
    }

    tSlots m_vSlot;
};
