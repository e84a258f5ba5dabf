// The rules of the value edit that need no window: type codes and limits, the filter of the
// typed text, reading it as a number, the text shown for a value, the step of the up-down
// button and the characters that typing and the input method let through.
#pragma once
#include <string>

// The type code of a value type, chosen by specialisation (a type name from the compiler is
// mangled and cannot be compared with "int").
template <class T>
struct sEditValType {
    static constexpr int nCode = -1;
};
template <>
struct sEditValType<char> {
    static constexpr int nCode = 0;
};
template <>
struct sEditValType<signed char> {
    static constexpr int nCode = 0;
};
template <>
struct sEditValType<unsigned char> {
    static constexpr int nCode = 1;
};
template <>
struct sEditValType<short> {
    static constexpr int nCode = 2;
};
template <>
struct sEditValType<unsigned short> {
    static constexpr int nCode = 3;
};
template <>
struct sEditValType<int> {
    static constexpr int nCode = 4;
};
template <>
struct sEditValType<unsigned int> {
    static constexpr int nCode = 5;
};
template <>
struct sEditValType<float> {
    static constexpr int nCode = 6;
};
template <>
struct sEditValType<double> {
    static constexpr int nCode = 7;
};

enum { EDITVAL_CHAR = 0, EDITVAL_UCHAR, EDITVAL_SHORT, EDITVAL_USHORT, EDITVAL_INT, EDITVAL_UINT,
       EDITVAL_FLOAT, EDITVAL_DOUBLE };

inline bool IsRealTypeCode(int nCode) { return nCode == EDITVAL_FLOAT || nCode == EDITVAL_DOUBLE; }

// The limits of the integer types (codes 0 to 5); -1 for any other code.
long long TypeMax(int nCode);
long long TypeMin(int nCode);

// Decimal places shown for a real value edit with this step (0.05 gives 2, 0.125 gives 3).
int DecimalsOf(double dStep);

// Removes from a typed text what cannot form a number: double-byte characters whole, a '-'
// that is not the first character, and everything but digits and '.'.
void FilterNumberText(std::string& strText);

// The typed text read as a value of the edit's type.
struct sEditRead {
    double dValue;
    int bEmpty;           // nothing usable was typed
    std::string strKept;  // text shown instead of the formatted value
};
// pszText as the edit holds it; dMin is the binder's minimum (an empty text reads as it when
// it is above 0, else as 0).
sEditRead ReadEditText(const char* pszText, int nTypeCode, int nDecimals, double dMin);

// The text a value edit shows for dValue: clamped to [dMin, dMax]; false when nothing is to
// be written (an empty edit, or a real value that keeps its typed form).
bool FormatEditValue(double dValue, double dMin, double dMax, int bReal, int nDecimals, int bEmpty,
                     const std::string& strKept, int bForce, std::string& strOut);

// The value after an up-down click: value + delta x step, in a range that cannot overflow,
// then clamped to [dMin, dMax].
double StepEditValue(double dValue, int nDelta, double dStep, double dMin, double dMax);

double ClampEditValue(double dValue, double dMin, double dMax);

// Characters that typing may put into a value edit: digits, '-', '.' and the codes 1 to 39.
bool IsEditValChar(unsigned int nChar);
// The characters an input method result types into a value edit: its full-width digits,
// minus and point as their single-byte forms; all else of the result is dropped.
std::string ImeResultToChars(const char* pszResult);

// A value as the up-down button's 32-bit range takes it: a real value truncated toward zero,
// and kept inside the 32-bit range.
int TruncToInt32(double dValue);
