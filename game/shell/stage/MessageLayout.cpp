/*
 * Turns a message's written text into the text it shows and measures that text for the window.
 * LayoutMessageText walks the text byte by byte and keeps a pen position in 16-pixel cells. It
 * replaces each "#C" or "#S" sequence with the value that FormatMessageValue makes from the
 * cMessageVars source. Each "#R" sequence becomes one blank, and the pen position of that blank
 * goes into the choice list. The text is cut to MESSAGE_TEXT_MAX before expansion and after every
 * value is put in, and the measuring functions then size the window in font cells or, for a
 * proportional face, with GDI.
 */
#include "game/shell/stage/MessageLayout.h"
#include "common/log/Log.h"
#include "game/data/SaveData.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/PlayField.h"
#include "game/graphics/Font.h"
#include <algorithm>
#include <cctype>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (char)std::toupper((unsigned char)c); }

// Reads the digits at j into a number that stops growing past the largest value any sequence
// takes; false (j unchanged) when there is no digit.
bool ReadNumber(const std::string& s, size_t& j, long long& nOut)
{
    if (j >= s.size() || !IsDigit(s[j])) return false;
    long long n = 0;
    while (j < s.size() && IsDigit(s[j])) {
        // Digits past the cap are still read, so j ends after the whole run: "1234567890" gives
        // 123456789.
        if (n < 100000000) n = n * 10 + (s[j] - '0');
        j++;
    }
    nOut = n;
    return true;
}

int Clamp(long long n, int nMin, int nMax) { return (int)std::min<long long>(std::max<long long>(n, nMin), nMax); }

}  // namespace

bool cPlayMessageVars::Common(int nNo, int& nValue) const
{
    const std::vector<int>& v = g_Session.m_vCommonVar;
    // Numbers count from 1, so index 0 is never read, and a number must also lie below the
    // vector's size.
    if (nNo < 1 || nNo > MESSAGE_COMMON_MAX || (size_t)nNo >= v.size()) return false;
    nValue = v[(size_t)nNo];
    return true;
}

bool cPlayMessageVars::Stage(int nNo, int& nValue) const
{
    const std::vector<int>& v = PlayField().m_vStageVar;
    if (nNo < 1 || nNo > MESSAGE_STAGE_MAX || (size_t)nNo >= v.size()) return false;
    nValue = v[(size_t)nNo];
    return true;
}

void CutOnCharBoundary(std::string& s, size_t nMax)
{
    if (s.size() <= nMax) return;
    size_t k = 0;
    const char* p = s.c_str();
    // Walks whole characters from the start, because a single byte can't tell whether it ends a
    // pair. With nMax 3, "ab" followed by a pair stops at k 2, since the pair would end at 4.
    while (k < s.size()) {
        size_t nStep = IsSjisPair(p + k) ? 2 : 1;
        if (k + nStep > nMax) break;
        k += nStep;
    }
    s.resize(k);
}

std::string FormatMessageValue(int nValue, int nWidth, bool bZero, bool bPlus)
{
    long long a = nValue < 0 ? -(long long)nValue : nValue;
    std::string strDigits = std::to_string(a);
    int nPlaces = (int)strDigits.size();
    // Width only pads and never pads past 10 places; longer values keep every digit. For -7 with
    // width 3 and no bZero, the padding gives "007", blanking gives "  7", and the result is "-
    // 7".
    if (nWidth > nPlaces) nPlaces = std::min(nWidth, 10);
    std::string s(nPlaces > (int)strDigits.size() ? (size_t)nPlaces - strDigits.size() : 0, '0');
    s += strDigits;
    if (!bZero)
        for (size_t i = 0; i + 1 < s.size() && s[i] == '0'; i++) s[i] = ' ';
    if (nValue < 0) return "-" + s;
    if (bPlus) return "+" + s;
    return s;
}

void LayoutMessageText(std::string& s, bool bVars, bool bChoices, std::vector<sChoiceEntry>* pChoices,
                       const cMessageVars& vars)
{
    // The list is emptied even when bChoices is off, so no stale entries are left.
    if (pChoices) pChoices->clear();
    CutOnCharBoundary(s, MESSAGE_TEXT_MAX);
    // px and py are pixel offsets of the pen; a newline goes back to column 0 one cell lower.
    int px = 0, py = 0;
    size_t i = 0;
    while (i < s.size()) {
        // A pair counts as one cell and is skipped whole, so its second byte is never taken for
        // '#' or a newline.
        if (IsSjisPair(s.c_str() + i)) {
            px += MESSAGE_CELL;
            i += 2;
            continue;
        }
        if (s[i] == '\n') {
            px = 0;
            py += MESSAGE_CELL;
            i++;
            continue;
        }
        if (s[i] != '#' || i + 1 >= s.size()) {
            px += MESSAGE_CELL;
            i++;
            continue;
        }
        const char cKind = Upper(s[i + 1]);
        size_t j = i + 2;
        long long nNumber = 0;
        // Without bChoices, "#R" falls to the last step and stays as written.
        if (cKind == 'R' && bChoices) {
            // '-' counts only before a digit. "#R-3_12C." reads the value -3 and common variable
            // 12.
            bool bNegative = j + 1 < s.size() && s[j] == '-' && IsDigit(s[j + 1]);
            if (bNegative) j++;
            if (!ReadNumber(s, j, nNumber)) {
                px += MESSAGE_CELL;
                i++;
                continue;
            }
            sChoiceEntry e;
            e.x = px;
            e.y = py;
            e.nValue = Clamp(bNegative ? -nNumber : nNumber, -999999, 999999);
            long long nVar = 0;
            bool bCommon = false, bStage = false;
            if (j < s.size() && s[j] == '_') {
                // Flags may come in any order or repeat. The first other byte ends them and is
                // left for the '.' test.
                for (j++; j < s.size(); j++) {
                    char c = Upper(s[j]);
                    if (IsDigit(c)) nVar = std::min<long long>(nVar * 10 + (c - '0'), 100000000);
                    else if (c == 'C') bCommon = true;
                    else if (c == 'S') bStage = true;
                    else if (c == 'D') e.bDefault = 1;
                    else break;
                }
            }
            if (j < s.size() && s[j] == '.') j++;
            // A variable number outside the variables' vectors would stop the game: each side is
            // held to the numbers it has.
            if (bCommon) {
                e.bCommon = 1;
                e.nCommonNo = Clamp(nVar, 1, MESSAGE_COMMON_MAX);
            } else if (bStage) {
                e.bStage = 1;
                e.nStageNo = Clamp(nVar, 1, MESSAGE_STAGE_MAX);
            }
            if (pChoices) pChoices->push_back(e);
            // The sequence shrinks to one blank, so the cursor drawn at (x, y) sits on that
            // blank's cell.
            s.replace(i, j - i, " ");
            px += MESSAGE_CELL;
            i++;
            CutOnCharBoundary(s, MESSAGE_TEXT_MAX);
            continue;
        }
        if ((cKind == 'C' || cKind == 'S') && bVars) {
            if (!ReadNumber(s, j, nNumber)) {
                px += MESSAGE_CELL;
                i++;
                continue;
            }
            int nWidth = 0;
            bool bZero = false, bPlus = false;
            if (j < s.size() && s[j] == '_') {
                for (j++; j < s.size(); j++) {
                    char c = Upper(s[j]);
                    // Only the last width digit counts: "_12" gives a width of 2.
                    if (IsDigit(c)) nWidth = c - '0';
                    else if (c == 'Z') bZero = true;
                    else if (c == 'P') bPlus = true;
                    else break;
                }
            }
            if (j < s.size() && s[j] == '.') j++;
            int nValue = 0;
            bool bFound = cKind == 'C' ? vars.Common((int)nNumber, nValue) : vars.Stage((int)nNumber, nValue);
            if (!bFound) {
                // Left as written; the pen stays where it is.
                i++;
                continue;
            }
            std::string e = FormatMessageValue(nValue, nWidth, bZero, bPlus);
            // i jumps past the value so its characters are never read as a new sequence. The cut
            // follows because a value can be longer than its sequence.
            s.replace(i, j - i, e);
            px += MESSAGE_CELL * (int)e.size();
            i += e.size();
            CutOnCharBoundary(s, MESSAGE_TEXT_MAX);
            continue;
        }
        px += MESSAGE_CELL;
        i++;
    }
}

void MeasureMessageCells(const std::string& strText, int nCellW, int nCellH, int& nW, int& nH)
{
    MeasureCellText(strText.c_str(), nCellW, nCellH, &nW, &nH);
    // The 2 extra pixels each way match RenderText drawing at (1, 1).
    nW += 2;
    nH += 2;
}

void MeasureMessageText(int& nW, int& nH, const std::string& strText)
{
    Font& f = g_Font[1];
    const int nCellH = f.m_nCellH > 0 ? f.m_nCellH : MESSAGE_CELL;
    // Fixed cells are used when the font has a cell width or when it has no GDI handle to measure
    // with.
    if (f.m_nCellW > 0 || !f.m_hFont) {
        MeasureMessageCells(strText, f.m_nCellW > 0 ? f.m_nCellW : MESSAGE_CELL, nCellH, nW, nH);
        return;
    }
    // A proportional face: the widest line as the main window's device context measures it.
    HDC hDC = GetDC(g_hMainWnd);
    HGDIOBJ hOld = SelectObject(hDC, f.m_hFont);
    int nWidest = 0, nLines = 0;
    size_t nStart = 0;
    while (true) {
        // An empty or trailing line still adds height: "ab\n" counts two lines.
        size_t nEnd = strText.find('\n', nStart);
        std::string strLine = strText.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        SIZE sz = {0, 0};
        if (!strLine.empty() && GetTextExtentPoint32A(hDC, strLine.c_str(), (int)strLine.size(), &sz) && sz.cx > nWidest)
            nWidest = sz.cx;
        nLines++;
        if (nEnd == std::string::npos) break;
        nStart = nEnd + 1;
    }
    SelectObject(hDC, hOld);
    ReleaseDC(g_hMainWnd, hDC);
    nW = nWidest + 2;
    nH = nLines * nCellH + 2;
}
