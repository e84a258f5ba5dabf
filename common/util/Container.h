// Checked element access: a bad index is reported, sets the fatal flag and closes the main
// window, and the caller still gets an element of the container to wind down with.
#pragma once
#include <list>
#include <stdexcept>
#include <vector>

// Logs the failure text, sets the fatal flag and posts WM_CLOSE to the main window.
void ReportAccessFailure(const char* pszFormat, int nIndex, int nCount, int nElemSize);

template <class T, class A>
T& VecAt(std::vector<T, A>& v, int nIndex)
{
    if (nIndex >= 0 && (size_t)nIndex < v.size()) return v[(size_t)nIndex];
    ReportAccessFailure("err V[%d] ( %d , %d )", nIndex, (int)v.size(), (int)sizeof(T));
    if (v.empty()) throw std::out_of_range("invalid vector<T> subscript");
    return v[0];
}

template <class T, class A>
const T& VecAt(const std::vector<T, A>& v, int nIndex)
{
    return VecAt(const_cast<std::vector<T, A>&>(v), nIndex);
}

// No check: for callers that have checked the index themselves.
template <class T, class A>
T* VecPtr(std::vector<T, A>& v, int nIndex)
{
    return v.data() + nIndex;
}

template <class T, class A>
void VecInsertAt(std::vector<T, A>& v, int nIndex, const T& elem)
{
    if (nIndex < 0 || (size_t)nIndex >= v.size()) v.push_back(elem);
    else v.insert(v.begin() + nIndex, elem);
}

// Erases the element at nIndex nCount times: 0 as soon as nIndex is past the end, else 1.
template <class T, class A>
int VecEraseAt(std::vector<T, A>& v, int nIndex, int nCount = 1)
{
    for (int i = 0; i < nCount; i++) {
        if (nIndex < 0 || (size_t)nIndex >= v.size()) return 0;
        v.erase(v.begin() + nIndex);
    }
    return 1;
}

// Empties the vector, releasing its storage, and fills it with n default elements.
template <class T, class A>
void VecClearResize(std::vector<T, A>& v, size_t n)
{
    std::vector<T, A>().swap(v);
    v.resize(n);
}

template <class T, class A>
T& ListAt(std::list<T, A>& l, int nIndex)
{
    if (nIndex >= 0 && (size_t)nIndex < l.size()) {
        auto it = l.begin();
        for (int i = 0; i < nIndex; i++) ++it;
        return *it;
    }
    ReportAccessFailure("err L[%d] ( %d , %d )", nIndex, (int)l.size(), (int)sizeof(T));
    static T* s_pDefault = nullptr;  // kept for the rest of the run
    if (!s_pDefault) s_pDefault = new T();
    return *s_pDefault;
}

template <class T>
void SafeDelete(T*& p)
{
    if (p) {
        delete p;
        p = nullptr;
    }
}
