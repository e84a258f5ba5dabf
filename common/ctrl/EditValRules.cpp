/*
 * Window-free rules of the value edit; the only shared state is the constant tables of type limits
 * and full-width characters. ReadEditText filters typed text with FilterNumberText and gives a
 * value kept within its type's limits, plus for some inputs a text to keep showing.
 * FormatEditValue then chooses between that kept text and the value clamped to the binder's range.
 * StepEditValue moves a value by the up-down step.
 */
#include "common/ctrl/EditValRules.h"
#include "common/util/Path.h"
#include "common/util/StrUtil.h"
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
struct sTypeLimits {
    long long nMax, nMin;
};
// Indexed by the integer type codes 0 to 5, in the order of the EDITVAL_ enum.
const sTypeLimits s_Limits[] = {
    {127, -128}, {255, 0}, {32767, -32768}, {65535, 0}, {2147483647LL, -2147483647LL - 1}, {4294967295LL, 0},
};

// The full-width characters an input method gives for a number, with what they type.
struct sFullWidth {
    const char* pszWide;
    char cHalf;
};
const sFullWidth s_FullWidth[] = {
    {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"０", '0'}, {"－", '-'}, {"．", '.'},
};

// The first snprintf only measures, and the second fills a buffer of that length plus the
// terminator; an encoding error gives an empty string.
std::string FormatFixed(double dValue, int nDecimals)
{
    int nLen = snprintf(nullptr, 0, "%.*f", nDecimals, dValue);
    if (nLen < 0) return std::string();
    std::vector<char> buf((size_t)nLen + 1);
    snprintf(buf.data(), buf.size(), "%.*f", nDecimals, dValue);
    return std::string(buf.data());
}
}

long long TypeMax(int nCode)
{
    return nCode >= 0 && nCode < (int)(sizeof(s_Limits) / sizeof(s_Limits[0])) ? s_Limits[nCode].nMax : -1;
}

long long TypeMin(int nCode)
{
    return nCode >= 0 && nCode < (int)(sizeof(s_Limits) / sizeof(s_Limits[0])) ? s_Limits[nCode].nMin : -1;
}

int DecimalsOf(double dStep)
{
    std::string str = FormatFixed(dStep < 0 ? -dStep : dStep, 10);
    int nLen = (int)str.size();
    int nZeros = 0;
    while (nZeros < 10 && nZeros < nLen && str[nLen - 1 - nZeros] == '0') nZeros++;
    if (nZeros >= nLen || str[nLen - 1 - nZeros] == '.') return 0;
    // The digits left after the point; the integer part is whatever stands before it.
    size_t nDot = str.find('.');
    if (nDot == std::string::npos) return 0;
    int nPlaces = nLen - nZeros - (int)nDot - 1;
    return nPlaces > 0 ? nPlaces : 0;
}

void FilterNumberText(std::string& strText)
{
    size_t i = 0;
    while (i < strText.size()) {
        // A double-byte pair is dropped whole, so its trail byte is never judged as a digit;
        // "-1-2.5x" becomes "-12.5".
        if (IsDbcsPair(strText.c_str() + i)) {
            strText.erase(i, 2);
            continue;
        }
        char c = strText[i];
        bool bKeep = (c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0);
        if (bKeep) i++;
        else strText.erase(i, 1);
    }
}

sEditRead ReadEditText(const char* pszText, int nTypeCode, int nDecimals, double dMin)
{
    sEditRead r = {0.0, 0, std::string()};
    // dMin 1 makes an empty text read as 1, and dMin -5 makes it read as 0.
    double dEmptyValue = dMin > 0 ? dMin : 0;
    std::string str = pszText ? pszText : "";
    if (str.empty()) {
        r.bEmpty = 1;
        r.dValue = dEmptyValue;
        return r;
    }
    FilterNumberText(str);
    if (IsRealTypeCode(nTypeCode)) {
        double d = strtod(str.c_str(), nullptr);
        // Rounded through the shown format, so 1.236 with 2 decimals reads as 1.24; the filtered
        // text is kept as typed.
        r.dValue = strtod(FormatFixed(d, nDecimals).c_str(), nullptr);
        r.strKept = str;
    } else {
        long long n = StrToInt64Sat(str.c_str());
        // A minus kept this way is one whose digits read as zero, as only then does the value
        // equal that of its unsigned part: "-00" keeps "-0", while "-5" keeps nothing.
        if (str == "-") r.strKept = str;
        else if (!str.empty() && str[0] == '-' && StrToInt64Sat(str.c_str() + 1) == n)
            r.strKept = FormatString("-%lld", n);  // a typed minus zero stays until leaving
        // A value past the type's limits is clamped, and the kept text is dropped so that the
        // limit itself is shown.
        if (n > TypeMax(nTypeCode)) {
            n = TypeMax(nTypeCode);
            r.strKept.clear();
        } else if (n < TypeMin(nTypeCode)) {
            n = TypeMin(nTypeCode);
            r.strKept.clear();
        }
        r.dValue = (double)n;
    }
    // A text the filter emptied, such as "abc", reads as empty too.
    if (str.empty()) {
        r.bEmpty = 1;
        r.dValue = dEmptyValue;
    }
    return r;
}

double ClampEditValue(double dValue, double dMin, double dMax)
{
    if (dValue < dMin) return dMin;
    if (dValue > dMax) return dMax;
    return dValue;
}

bool FormatEditValue(double dValue, double dMin, double dMax, int bReal, int nDecimals, int bEmpty,
                     const std::string& strKept, int bForce, std::string& strOut)
{
    double dShown = ClampEditValue(dValue, dMin, dMax);
    // Judged before the empty check, yet an empty edit writes nothing even when its value lies
    // outside the range.
    bool bClamped = dShown != dValue;
    if (bEmpty) return false;
    if (!bReal) {
        strOut = strKept.empty() ? FormatString("%lld", (long long)dShown) : strKept;
        return true;
    }
    // A real edit rewrites its text only when forced or clamped: 150 with dMax 100 and 2 decimals
    // writes "100.00".
    if (bForce || bClamped) {
        strOut = FormatFixed(dShown, nDecimals);
        return true;
    }
    if (strKept.empty()) return false;
    strOut = strKept;
    return true;
}

double StepEditValue(double dValue, int nDelta, double dStep, double dMin, double dMax)
{
    return ClampEditValue(dValue + (double)nDelta * dStep, dMin, dMax);
}

bool IsEditValChar(unsigned int nChar)
{
    return (nChar >= '0' && nChar <= '9') || nChar == '-' || nChar == '.' || (nChar >= 1 && nChar <= 39);
}

std::string ImeResultToChars(const char* pszResult)
{
    std::string strOut;
    // Single bytes are skipped; each double-byte pair is matched on both bytes against the table,
    // and a pair without a match adds nothing.
    for (const char* p = pszResult; p && *p;) {
        if (!IsDbcsPair(p)) {
            p++;
            continue;
        }
        for (const sFullWidth& fw : s_FullWidth)
            if (p[0] == fw.pszWide[0] && p[1] == fw.pszWide[1]) strOut += fw.cHalf;
        p += 2;
    }
    return strOut;
}

int TruncToInt32(double dValue)
{
    if (!(dValue > (double)INT_MIN)) return INT_MIN;  // also NaN
    // 3.9 gives 3, -3.9 gives -3 and 3e9 gives INT_MAX.
    if (dValue >= (double)INT_MAX) return INT_MAX;
    return (int)dValue;
}
