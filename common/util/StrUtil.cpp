/*
 * Implements the string helpers: printf formatting through a fixed buffer, null-tolerant text
 * access, a clamping substring, padded number text and saturating decimal parsing. Both
 * FormatString overloads go through FormatV, which formats into 5120 bytes and then drops a lead
 * byte the cut left without its trail byte.
 */
#include "common/util/StrUtil.h"
#include "common/log/Log.h"
#include <windows.h>
#include <climits>
#include <cstdarg>
#include <cstring>

namespace {
void FormatV(std::string& strOut, const char* pszFormat, va_list args)
{
    char szBuf[5120];
    FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
    // A text cut at the buffer's end can end in half a double-byte character.
    TrimBrokenDbcsTail(szBuf);
    strOut = szBuf;
}
}

// Walks forward from the start, pairing each lead byte with the byte after it, because a trail
// byte can have a lead byte's value and only a forward scan tells the two apart. Example: lead,
// trail, lead with n = 3 reaches i = 2, finds no room for a trail byte and ends the text there.
void TrimBrokenDbcsTail(char* psz)
{
    size_t i = 0, n = strlen(psz);
    while (i < n) {
        if (IsDBCSLeadByte((BYTE)psz[i])) {
            if (i + 1 >= n) {
                psz[i] = 0;
                return;
            }
            i += 2;
        } else {
            i++;
        }
    }
}

void FormatString(std::string& strOut, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(strOut, pszFormat, args);
    va_end(args);
}

std::string FormatString(const char* pszFormat, ...)
{
    std::string strOut;
    va_list args;
    va_start(args, pszFormat);
    FormatV(strOut, pszFormat, args);
    va_end(args);
    return strOut;
}

const char* SetStr(std::string& str, const char* pszText)
{
    if (!pszText) {
        str.clear();
        return nullptr;
    }
    str = pszText;
    return str.c_str();
}

const char* GetStr(const std::string& str) { return str.empty() ? "" : str.c_str(); }

// A null pointer counts as the empty text, so StrEqual(nullptr, "") is 1.
int StrEqual(const char* pszA, const char* pszB) { return lstrcmpA(pszA ? pszA : "", pszB ? pszB : "") == 0; }

// A negative start shortens the length by the same amount: StrMid("abcdef", -2, 4) takes 2
// characters from 0, giving "ab". A start past the end gives an empty string, and a negative or
// overlong length takes the rest.
std::string StrMid(const std::string& str, int nStart, int nLength)
{
    if (nStart < 0) {
        nLength += nStart;
        nStart = 0;
    } else if ((size_t)nStart > str.size()) {
        return std::string();
    }
    if (nLength == 0) return std::string();
    if (nLength < 0 || (size_t)nStart + (size_t)nLength > str.size()) return str.substr((size_t)nStart);
    return str.substr((size_t)nStart, (size_t)nLength);
}

// Zero has one digit, so the result is at least 1.
int CountDigits(unsigned int nValue)
{
    int n = 1;
    while (nValue >= 10) {
        nValue /= 10;
        n++;
    }
    return n;
}

// Width is the larger of the value's digits and nMinDigits, capped at 64. Example: -7 with
// nMinDigits 3 and bZero false gives digits "007", blanked to "  7", so the result is "-  7": the
// sign stays in front of the blanks.
void NumToStr(std::string& strOut, int nValue, int nMinDigits, bool bZero, bool bPlus)
{
    // The magnitude in a wider type, so the most negative value has one too.
    unsigned long long nMag = nValue < 0 ? (unsigned long long)(-(long long)nValue) : (unsigned long long)nValue;
    int n = CountDigits((unsigned int)nMag);
    if (nMinDigits > n) n = nMinDigits;
    if (n > 64) n = 64;
    std::string strDigits((size_t)n, '0');
    for (int i = n - 1; i >= 0; i--) {
        strDigits[(size_t)i] = (char)('0' + nMag % 10);
        nMag /= 10;
    }
    if (!bZero) {
        // Only leading zeros are blanked; the last digit always stays.
        for (size_t i = 0; i + 1 < strDigits.size() && strDigits[i] == '0'; i++) strDigits[i] = ' ';
    }
    if (nValue < 0) strOut = "-" + strDigits;
    else if (bPlus) strOut = "+" + strDigits;
    else strOut = strDigits;
}

void NumToStr(std::string& strOut, short nValue, int nMinDigits, bool bZero, bool bPlus)
{
    NumToStr(strOut, (int)nValue, nMinDigits, bZero, bPlus);
}

// Zero-filled and without a plus sign.
void PadNumber(std::string& strOut, int nValue, int nMinDigits) { NumToStr(strOut, nValue, nMinDigits, true, false); }

// Digits after saturation are still read, so *ppEnd lands after the whole number. A negative
// number may reach one past LLONG_MAX, so "-9223372036854775808" reads exactly as LLONG_MIN.
long long StrToInt64Sat(const char* psz, const char** ppEnd)
{
    const char* p = psz ? psz : "";
    while (*p == ' ' || *p == '\t') p++;
    bool bNeg = false;
    if (*p == '+' || *p == '-') {
        bNeg = *p == '-';
        p++;
    }
    unsigned long long nMag = 0;
    const unsigned long long nLimit = bNeg ? (unsigned long long)LLONG_MAX + 1 : (unsigned long long)LLONG_MAX;
    bool bSat = false;
    while (*p >= '0' && *p <= '9') {
        unsigned d = (unsigned)(*p - '0');
        if (!bSat) {
            // Tests nMag*10+d > nLimit without overflowing: with nLimit LLONG_MAX and d = 8,
            // (nLimit-8)/10 is 922337203685477579, so nMag 922337203685477580 saturates.
            if (nMag > (nLimit - d) / 10) {
                nMag = nLimit;
                bSat = true;
            } else {
                nMag = nMag * 10 + d;
            }
        }
        p++;
    }
    if (ppEnd) *ppEnd = p;
    if (bNeg) return nMag == (unsigned long long)LLONG_MAX + 1 ? LLONG_MIN : -(long long)nMag;
    return (long long)nMag;
}

// Clamps the 64-bit result, so a text beyond int range but within long long still gives INT_MAX or
// INT_MIN.
int StrToIntSat(const char* psz, const char** ppEnd)
{
    long long n = StrToInt64Sat(psz, ppEnd);
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return (int)n;
}
