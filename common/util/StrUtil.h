// String helpers. Texts are narrow strings in code page 932.
#pragma once
#include <string>

// printf into a string through a 5120-byte buffer; a longer text is cut at a character boundary.
void FormatString(std::string& strOut, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
std::string FormatString(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Assigns the text (null: empty) and returns the string's text (null for a null text).
const char* SetStr(std::string& str, const char* pszText);
// The string's text, never null.
const char* GetStr(const std::string& str);
inline const char* CStrOrEmpty(const std::string& str) { return GetStr(str); }
int StrEqual(const char* pszA, const char* pszB);
std::string StrMid(const std::string& str, int nStart, int nLength);

int CountDigits(unsigned int nValue);
void NumToStr(std::string& strOut, int nValue, int nMinDigits, bool bZero, bool bPlus);
void NumToStr(std::string& strOut, short nValue, int nMinDigits, bool bZero, bool bPlus);
void PadNumber(std::string& strOut, int nValue, int nMinDigits);

// Decimal text to a number: optional blanks and sign, then digits; a value beyond the
// range saturates at its bound. *ppEnd (when given) points after the last digit read.
long long StrToInt64Sat(const char* psz, const char** ppEnd = nullptr);
int StrToIntSat(const char* psz, const char** ppEnd = nullptr);

// Cuts a lead byte left without its trail byte at the end of a cut text.
void TrimBrokenDbcsTail(char* psz);
