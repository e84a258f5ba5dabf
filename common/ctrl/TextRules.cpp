/*
 * Keeps an edit's text, a byte string with CR LF breaks and double-byte characters, within a
 * per-line length and a line count. ApplyTextRules is the entry point. It may first refuse a
 * Backspace that joined two lines. WrapLines then re-wraps the text, moving the selection offsets
 * with each break it inserts or removes. A change that leaves too many lines is refused, and at
 * the end the selection is moved off a line feed. Lengths are bytes, or characters with
 * bCountChars, in which a line feed costs nothing.
 */
#include "common/ctrl/TextRules.h"
#include "common/util/Path.h"

namespace {
// 2 only when the pair's second byte still lies before nEnd; a lead byte at the last position
// counts as one byte.
size_t CharWidth(const std::string& strText, size_t i, size_t nEnd)
{
    return i + 1 < nEnd && IsDbcsPair(strText.c_str() + i) ? 2 : 1;
}

// The end of the longest part of [nStart, nEnd) that holds at most nMax (bytes or characters),
// on a character boundary.
size_t FitPrefix(const std::string& strText, size_t nStart, size_t nEnd, int nMax, int bCountChars)
{
    size_t i = nStart;
    int n = 0;
    while (i < nEnd) {
        size_t w = CharWidth(strText, i, nEnd);
        // In byte mode "ab" followed by a double-byte character, with nMax 3, stops after "ab" (2
        // + 2 > 3), so a pair is never split.
        int nCost = bCountChars ? (w == 1 && strText[i] == '\n' ? 0 : 1) : (int)w;
        if (n + nCost > nMax) break;
        n += nCost;
        i += w;
    }
    return i;
}

// Two bytes are inserted at nAt; an offset exactly at the cut moves after the new break.
void ShiftForInsert(int& nPos, size_t nAt)
{
    if (nPos >= (int)nAt) nPos += 2;
}

// Two bytes are erased at nAt; an offset inside the erased pair collapses to nAt.
void ShiftForErase(int& nPos, size_t nAt)
{
    if (nPos >= (int)nAt + 2) nPos -= 2;
    else if (nPos > (int)nAt) nPos = (int)nAt;
}

// Clamps to [0, size] and steps over a '\n', so a caret never sits between CR and LF.
void SkipLineFeed(const std::string& strText, int& nPos)
{
    if (nPos < 0) nPos = 0;
    if (nPos < (int)strText.size() && strText[(size_t)nPos] == '\n') nPos++;
    if (nPos > (int)strText.size()) nPos = (int)strText.size();
}

// Wraps the first nMaxLines lines (all with no limit) at nCharsPerLine; the cut tail joins
// the start of the following line, so one wrap can run on through the lines below.
void WrapLines(const sTextLimits& limits, std::string& strText, int& nSelStart, int& nSelEnd)
{
    size_t nPos = 0;
    for (int nLine = 0; limits.nMaxLines <= 0 || nLine < limits.nMaxLines; nLine++) {
        size_t nCr = strText.find('\r', nPos);
        size_t nEnd = nCr == std::string::npos ? strText.size() : nCr;
        size_t nCut = FitPrefix(strText, nPos, nEnd, limits.nCharsPerLine, limits.bCountChars);
        // A line too narrow for its first character keeps that character, so the wrap ends.
        if (nCut == nPos && nPos < nEnd) nCut += CharWidth(strText, nPos, nEnd);
        // With a limit of 3, "abcde\r\nxy" becomes "abc\r\nde\r\nxy", and removing the next break
        // gives "abc\r\ndexy". The next pass gives "abc\r\ndex\r\ny", so the line count stays the
        // same.
        if (nCut < nEnd) {
            strText.insert(nCut, "\r\n");
            ShiftForInsert(nSelStart, nCut);
            ShiftForInsert(nSelEnd, nCut);
            size_t nNext = strText.find("\r\n", nCut + 2);
            if (nNext != std::string::npos) {
                strText.erase(nNext, 2);
                ShiftForErase(nSelStart, nNext);
                ShiftForErase(nSelEnd, nNext);
            }
        }
        // After a cut, this finds the break just inserted, so the joined tail is checked next.
        size_t nBreak = strText.find("\r\n", nPos);
        if (nBreak == std::string::npos) break;
        nPos = nBreak + 2;
    }
}
}

int TextLength(const std::string& strText, size_t nStart, size_t nEnd, int bCountChars)
{
    if (nEnd > strText.size()) nEnd = strText.size();
    if (nStart >= nEnd) return 0;
    if (!bCountChars) return (int)(nEnd - nStart);
    int n = 0;
    for (size_t i = nStart; i < nEnd;) {
        size_t w = CharWidth(strText, i, nEnd);
        // In character mode "a\r\nb" counts 3: the CR counts, the LF does not.
        if (w == 2 || strText[i] != '\n') n++;
        i += w;
    }
    return n;
}

int CountTextLines(const std::string& strText)
{
    // "ab\r\n" counts 2, because a trailing break opens an empty line.
    if (strText.empty()) return 0;
    int n = 1;
    for (char c : strText)
        if (c == '\n') n++;
    return n;
}

// In character mode each character may take two bytes: a buffer of 10 allows 19 bytes, that is 9
// characters and the zero.
int TextReadLimit(int nBufSize, int bCountChars) { return bCountChars ? nBufSize * 2 - 1 : nBufSize; }

void CutTextTo(std::string& strText, int nMax, int bCountChars)
{
    // A negative nMax empties the text; a cut through CR LF drops the CR it leaves at the end.
    strText.resize(FitPrefix(strText, 0, strText.size(), nMax < 0 ? 0 : nMax, bCountChars));
    if (!strText.empty() && strText.back() == '\r') strText.pop_back();
}

void ApplyTextRules(const sTextLimits& limits, const std::string& strPrev, sTextState& state, bool bProgrammatic,
                    bool bBackspaceDown)
{
    // With neither limit set, the text and the selection are left untouched.
    if (limits.nCharsPerLine <= 0 && limits.nMaxLines <= 0) return;
    std::string& strText = state.strText;

    // A Backspace that deleted a line break: refused when the line it would join onto is full.
    if (bBackspaceDown && limits.nCharsPerLine > 0 && state.nSelStart == state.nSelEnd &&
        strPrev.size() == strText.size() + 2 && CountTextLines(strText) < CountTextLines(strPrev)) {
        size_t nCaret = state.nSelStart < 0 ? 0 : (size_t)state.nSelStart;
        if (nCaret > strPrev.size()) nCaret = strPrev.size();
        size_t nLf = nCaret ? strPrev.rfind('\n', nCaret - 1) : std::string::npos;
        size_t nLineStart = nLf == std::string::npos ? 0 : nLf + 1;
        if (TextLength(strPrev, nLineStart, nCaret, limits.bCountChars) >= limits.nCharsPerLine) {
            strText = strPrev;
            return;
        }
    }

    int nSelStart = state.nSelStart, nSelEnd = state.nSelEnd;
    // WrapLines works on copies of the selection, so that a refusal below can restore the
    // originals.
    if (limits.nCharsPerLine > 0) WrapLines(limits, strText, nSelStart, nSelEnd);

    // The previous text is restored; for a programmatic change it is also cut to nCharsPerLine.
    if (limits.nMaxLines > 0 && CountTextLines(strText) > limits.nMaxLines) {
        strText = strPrev;
        if (bProgrammatic) {
            // A text set by the program is kept as far as one line's length allows.
            if (limits.nCharsPerLine > 0) CutTextTo(strText, limits.nCharsPerLine, limits.bCountChars);
        }
        nSelStart = state.nSelStart;
        nSelEnd = state.nSelEnd;
    }
    SkipLineFeed(strText, nSelStart);
    SkipLineFeed(strText, nSelEnd);
    state.nSelStart = nSelStart;
    state.nSelEnd = nSelEnd;
}

// With "a" and a double-byte pair, 2 characters give 3 bytes and 4 give 5, because each character
// past the end counts one byte.
int CharIndexToByte(const std::string& strText, int nChars)
{
    size_t i = 0;
    for (int k = 0; k < nChars; k++) {
        if (i >= strText.size()) return (int)strText.size() + (nChars - k);
        i += CharWidth(strText, i, strText.size());
    }
    return (int)i;
}

// An offset inside a pair rounds up: byte 2 of "a" plus a pair gives 2.
int ByteIndexToChar(const std::string& strText, int nBytes)
{
    int k = 0;
    size_t i = 0;
    while ((int)i < nBytes && i < strText.size()) {
        i += CharWidth(strText, i, strText.size());
        k++;
    }
    if (nBytes > (int)strText.size()) k += nBytes - (int)strText.size();
    return k;
}
