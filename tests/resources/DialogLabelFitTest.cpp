// Every dialog template of the editor and the player, created hidden from the built programs
// under the Wine set-up of ./run: the text of each static, button, check box, radio button and
// group box, measured in the font the dialog gives its controls and laid out as the control lays
// it out, fits the control's rectangle, and its glyphs, drawn as the control draws them, stand
// inside it, and they keep a small gap from the next control to their right and from the frame of
// the group box that holds them. A label that does not fit shows the user half a word, a "が"
// without its dakuten, or a line drawn over the next control; one that touches its neighbour
// reads as one word with it.
#include "tests/resources/DialogTemplates.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

namespace {
// The labels laid out to wrap: the dialog, the control, the beginning of the text (code page
// 932) and the lines the control shows. Every other label stands on one line.
struct sWrapped {
    const char* pszProgram;
    int nDialog;
    int nControl;
    const char* pszStart;
    int nLines;
};
const sWrapped WRAPPED[] = {
    {"Korvane", 144, -1, "使用メモリ", 2},
    {"Korvane", 144, 1285, "ステージクリアの", 2},
    {"Korvane", 146, -1, "※ここでは、", 10},
    {"Korvane", 146, -1, "左から、「ステー", 2},
    {"Korvane", 161, -1, "☆ワールド開始前", 2},
    {"Korvane", 188, -1, "※色番号10～1", 2},
    {"Korvane", 188, -1, "任意のビットマッ", 6},
    {"Korvane", 193, 1507, "☆このバックアッ", 2},
    {"Korvane", 199, 1455, "※Wave拡張フ", 3},
    {"Korvane", 208, 1146, "目標座標に着くま", 2},
    {"Korvane", 208, 1150, "右向き配置なら逆", 2},
    {"Korvane", 208, 1398, "実行途中でキャラ", 2},
    {"Korvane", 209, 1158, "使用者が右向きな", 2},
    {"Korvane", 239, -1, "※#C1_3z.", 3},
    {"Korvane", 241, -1, "※「60」を推奨", 2},
    {"Korvane", 242, -1, "※括弧内は初期値", 5},
    {"Korvane", 243, -1, "※「高さがキーで", 4},
    {"Korvane", 245, -1, "※複数のステージ", 3},
    {"Korvane", 245, 1440, "リプレイの自動保", 2},
    {"Korvane", 247, -1, "※同じ名前のステ", 2},
    {"Korvane", 247, -1, "コピーするステー", 2},
    {"Korvane", 248, -1, "☆文字の表示にお", 2},
    {"Korvane", 248, -1, "・速度重視　…　", 3},
    {"Korvane", 249, -1, "☆「死亡後にリセ", 2},
    {"Korvane", 250, -1, "※文字数や最大桁", 2},
    {"Korvane", 256, 1160, "アタック（使用者", 2},
    {"Korvane", 260, -1, "※「回転方向」が", 2},
    {"Korvane", 261, 1150, "右向き配置なら逆", 2},
    {"Korvane", 266, 1495, "※「圧死回避」：", 2},
    {"Korvane", 268, 1450, "※このコマンドで", 3},
    {"Korvane", 272, -1, "※この設定を変更", 2},
    {"Korvane", 272, 1497, "このステージクリ", 3},
    {"Korvane", 273, -1, "※歩行キャラに対", 3},
    {"Korvane", 277, 1349, "死亡またはステー", 2},
    {"Korvane", 277, 1364, "「はじめから」で", 2},
    {"Korvane", 277, 1365, "複数のステージで", 2},
    {"Korvane", 278, 1358, "オートスクロール", 2},
    {"Korvane", 278, 1366, "ブロック召喚は、", 2},
    {"Korvane", 278, 1367, "キー条件の判定は", 2},
    {"Korvane", 278, 1368, "ブロックの乗り判", 2},
    {"Korvane", 278, 1369, "円移動以外の移動", 2},
    {"Korvane", 278, 1370, "タイミングが「ス", 2},
    {"Korvane", 278, 1373, "距離条件の「縦」", 2},
    {"Korvane", 278, 1374, "フローの連続実行", 2},
    {"Korvane", 278, 1375, "操作が「コンピュ", 2},
    {"Korvane", 278, 1376, "「コードの実行」", 2},
    {"Korvane", 278, 1377, "タイミング「ダメ", 4},
    {"Korvane", 278, 1378, "当たっても全く効", 2},
    {"Korvane", 280, -1, "※ループ範囲が広", 2},
    {"Korvane", 282, 1485, "直線移動コマンド", 2},
    {"Korvane", 282, 1487, "キャラが上方向へ", 2},
    {"Korvane", 282, 1489, "直線移動コマンド", 2},
    {"Korvane", 282, 1490, "主人公が、一部の", 2},
    {"Korvane", 282, 1492, "キャラが上方向へ", 2},
    {"Korvane", 282, 1493, "キャラがブロック", 2},
    {"Korvane", 282, 1494, "フローのステータ", 2},
    {"Korvane", 282, 1495, "人数が∞のときの", 3},
    {"Korvane", 282, 1496, "「絶対座標」「画", 2},
    {"Korvane", 282, 1497, "ストックにおける", 2},
    {"Korvane", 282, 1498, "飛行キャラに対し", 2},
    {"Korvane", 282, 1499, "ピクチャーの「表", 2},
    {"Korvane", 284, 1495, "「ブロック召喚」", 2},
    {"Korvane", 284, 1496, "非ブロックキャラ", 2},
    {"Korvane", 284, 1497, "複数の衝撃付きの", 2},
    {"Korvane", 284, 1498, "主人公のフローで", 3},
    {"Korvane", 284, 1499, "敵のフローで「ジ", 2},
    {"Korvane", 284, 1501, "キャラを乗せたブ", 2},
    {"Korvane", 284, 1502, "キャラにおける一", 2},
    {"Korvane", 284, 1503, "フローのキー条件", 2},
    {"Korvane", 284, 1505, "巨大化キャラに対", 2},
    {"Korvane", 284, 1506, "歩行の巨大化キャ", 2},
    {"Korvane", 284, 1507, "歩行キャラに対す", 2},
    {"Korvane", 284, 1508, "「フローの操作」", 2},
    {"Korvane", 284, 1509, "2つのブロックキ", 2},
    {"Korvane", 286, 1501, "主人公がワープな", 2},
    {"Korvane", 137, 1182, "ブロック召喚を無", 2},
    {"Korvane", 200, 1061, "オートスクロール", 2},
    {"Korvane", 201, 1088, "一度成立すると、", 2},
    {"Korvane", 144, -1, "主人公の同一キャ", 2},
    {"Korvane", 144, -1, "敵の同一キャラか", 2},
    {"Korvane", 144, 1281, "STAGE X", 2},
    {"Korvane", 144, 1288, "READY", 2},
    {"Korvane", 249, -1, "※1677万色(", 6},
    {"Korvane", 250, 1366, "タイトル画面では", 3},
    {"Korvane", 201, 1433, "押しっ放しによる", 2},
};

// Labels that may come nearer to their neighbours than the gap asks, each for its reason.
struct sCrowdedExempt {
    const char* pszProgram;
    int nDialog;
    int nControl;
    const char* pszWhy;
};
const sCrowdedExempt CROWDED_EXEMPT[] = {
    {"Korvane", 250, 1366,
     "the title menu's group box and its title picture check box keep their set places, where the check box's "
     "third line ends on the group's bottom frame"},
};

// --- one control's label, as its control draws it ---------------------------------------------

struct sLabel {
    int nDialog;
    int nControl;
    std::wstring strText;
    int nAvailW;  // the width the control leaves its text
    int nAvailH;
    int nNeedW;   // the extent the text takes, laid out in that width
    int nNeedH;
    int nLineH;
    int nLines;
    int nOneLineW;  // the whole text on one line
    int nInkOutside;  // pixels of the glyphs drawn outside the text area
    RECT rcInk;       // the glyphs' bounds, from the text area's top left corner
    // The text as laid out (the lines' advance widths and heights, placed as the control
    // places them) together with its glyphs, in the dialog's client area.
    RECT rcShown;
    bool bOwnFrame;  // a push button, whose raised edges frame its text
    int nOwnBoxGap;  // a check box's or radio button's: the pixels from its box to its text
    std::vector<std::string> vCrowded;  // neighbours and frames nearer than LABEL_GAP, each a line
};

// The free pixels a label's text leaves before the next control to its right and before the
// frame of its group box.
const int LABEL_GAP = 2;

// Where a control lays its label out: the area its text may take and the draw flags.
struct sLayout {
    RECT rcText;
    UINT uFlags;
    bool bVCentre;  // a button centres its lines in the area's height
    int nEdgeY;     // the raised edges above and below a push button, which glyphs stay clear of
    int nBoxRight;  // a check box's or radio button's: where its box ends (client x)
};

// The label of a control that shows one: the space it leaves its text and the draw flags, as
// the static and button controls lay their text out. False for controls that show no label.
bool LabelLayout(HWND hCtl, HDC hDC, sLayout* pLayout)
{
    pLayout->bVCentre = false;
    pLayout->nEdgeY = 0;
    pLayout->nBoxRight = -1;
    wchar_t szClass[64] = {};
    GetClassNameW(hCtl, szClass, 64);
    const DWORD dwStyle = (DWORD)GetWindowLongPtrW(hCtl, GWL_STYLE);
    RECT rc;
    GetClientRect(hCtl, &rc);
    UINT uFlags = DT_NOCLIP;
    if (lstrcmpiW(szClass, L"Static") == 0) {
        switch (dwStyle & SS_TYPEMASK) {
        case SS_LEFT: uFlags |= DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK; break;
        case SS_CENTER: uFlags |= DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK; break;
        case SS_RIGHT: uFlags |= DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK; break;
        case SS_SIMPLE: uFlags |= DT_LEFT | DT_SINGLELINE; break;
        case SS_LEFTNOWORDWRAP: uFlags |= DT_LEFT | DT_EXPANDTABS; break;
        default: return false;
        }
        // A label that ends in an ellipsis is cut on purpose.
        if (dwStyle & (SS_ENDELLIPSIS | SS_PATHELLIPSIS | SS_WORDELLIPSIS)) return false;
        if (dwStyle & SS_NOPREFIX) uFlags |= DT_NOPREFIX;
        if ((dwStyle & SS_TYPEMASK) != SS_SIMPLE && (dwStyle & SS_CENTERIMAGE)) uFlags |= DT_SINGLELINE | DT_VCENTER;
    } else if (lstrcmpiW(szClass, L"Button") == 0) {
        DWORD dwType = dwStyle & BS_TYPEMASK;
        if (dwStyle & BS_PUSHLIKE) dwType = BS_PUSHBUTTON;
        uFlags |= (dwStyle & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        switch (dwType) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: {
            // Between the raised edges at the sides. (The line's cell may reach into the edges
            // above and below: its glyphs stand clear of them.)
            InflateRect(&rc, -GetSystemMetrics(SM_CXEDGE), 0);
            pLayout->bVCentre = true;
            pLayout->nEdgeY = GetSystemMetrics(SM_CYEDGE);
            break;
        }
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            // The box, then a gap of half a digit, then the text.
            const int nBox = MulDiv(12, GetDeviceCaps(hDC, LOGPIXELSX), 96) + 1;
            INT nDigit = 0;
            GetCharWidth32W(hDC, L'0', L'0', &nDigit);
            pLayout->nBoxRight = rc.left + nBox;
            rc.left += nBox + nDigit / 2;
            pLayout->bVCentre = true;
            break;
        }
        case BS_GROUPBOX:
            // The caption stands on the frame, inside its corners.
            InflateRect(&rc, -7, 0);
            uFlags = (uFlags & ~(UINT)DT_WORDBREAK) | DT_SINGLELINE;
            break;
        default: return false;
        }
    } else {
        return false;
    }
    pLayout->rcText = rc;
    pLayout->uFlags = uFlags;
    return true;
}

// The glyphs of the label drawn as its control draws them, black on white into a bitmap with
// room around the text area: what lands outside the area the control cuts off on the screen
// (the tail of a glyph that reaches past its advance, a dakuten, a line too many). A pixel at
// least half dark counts as ink; the lighter edge of a smoothed glyph is not missed when cut.
void MeasureInk(HDC hDC, HFONT hFont, const sLayout& layout, sLabel* pLabel)
{
    const int nW = pLabel->nAvailW, nH = pLabel->nAvailH;
    const int nMargin = 2 * pLabel->nLineH + 8;
    const int nBmpW = nW + 2 * nMargin, nBmpH = nH + 2 * nMargin;
    void* pvBits = nullptr;
    HBITMAP hBmp = CreateTopDownBitmap32(hDC, nBmpW, nBmpH, &pvBits);
    HDC hMem = CreateCompatibleDC(hDC);
    HGDIOBJ hOldBmp = SelectObject(hMem, hBmp);
    HGDIOBJ hOldFont = SelectObject(hMem, hFont);
    RECT rcAll = {0, 0, nBmpW, nBmpH};
    FillRect(hMem, &rcAll, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetTextColor(hMem, RGB(0, 0, 0));
    SetBkMode(hMem, TRANSPARENT);
    RECT rc = {nMargin, nMargin, nMargin + nW, nMargin + nH};
    const std::wstring& str = pLabel->strText;
    if (layout.bVCentre) {
        RECT rcCalc = {0, 0, nW, 0};
        DrawTextW(hMem, str.c_str(), (int)str.size(), &rcCalc, layout.uFlags | DT_CALCRECT);
        rc.top = nMargin + (nH - rcCalc.bottom) / 2;
        rc.bottom = rc.top + rcCalc.bottom;
    }
    DrawTextW(hMem, str.c_str(), (int)str.size(), &rc, layout.uFlags);
    GdiFlush();
    const RECT rcArea = {nMargin, nMargin + layout.nEdgeY, nMargin + nW, nMargin + nH - layout.nEdgeY};
    RECT rcInk = {nBmpW, nBmpH, -1, -1};
    int nOutside = 0;
    const BYTE* pBits = (const BYTE*)pvBits;
    for (int y = 0; y < nBmpH; y++) {
        for (int x = 0; x < nBmpW; x++) {
            const BYTE* p = pBits + ((size_t)y * nBmpW + x) * 4;
            if (std::min(p[0], std::min(p[1], p[2])) >= 128) continue;
            rcInk.left = std::min<LONG>(rcInk.left, x);
            rcInk.top = std::min<LONG>(rcInk.top, y);
            rcInk.right = std::max<LONG>(rcInk.right, x + 1);
            rcInk.bottom = std::max<LONG>(rcInk.bottom, y + 1);
            if (x < rcArea.left || x >= rcArea.right || y < rcArea.top || y >= rcArea.bottom) nOutside++;
        }
    }
    OffsetRect(&rcInk, -nMargin, -nMargin);
    pLabel->rcInk = rcInk;
    pLabel->nInkOutside = nOutside;
    SelectObject(hMem, hOldFont);
    SelectObject(hMem, hOldBmp);
    DeleteDC(hMem);
    DeleteObject(hBmp);
}

bool MeasureLabel(HWND hCtl, sLabel* pLabel)
{
    pLabel->strText = WindowTextW(hCtl);
    if (pLabel->strText.empty()) return false;
    HDC hDC = GetDC(hCtl);
    HFONT hFont = (HFONT)SendMessageW(hCtl, WM_GETFONT, 0, 0);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    sLayout layout;
    bool bLabel = LabelLayout(hCtl, hDC, &layout);
    if (bLabel) {
        const RECT& rcText = layout.rcText;
        const UINT uFlags = layout.uFlags;
        TEXTMETRICW tm;
        GetTextMetricsW(hDC, &tm);
        pLabel->nAvailW = rcText.right - rcText.left;
        pLabel->nAvailH = rcText.bottom - rcText.top;
        RECT rc = {0, 0, pLabel->nAvailW, 0};
        DrawTextW(hDC, pLabel->strText.c_str(), (int)pLabel->strText.size(), &rc, uFlags | DT_CALCRECT);
        pLabel->nNeedW = rc.right - rc.left;
        pLabel->nNeedH = rc.bottom - rc.top;
        pLabel->nLineH = tm.tmHeight;
        RECT rcOne = {0, 0, 0, 0};
        DrawTextW(hDC, pLabel->strText.c_str(), (int)pLabel->strText.size(), &rcOne,
                  (uFlags & ~(UINT)DT_WORDBREAK) | DT_SINGLELINE | DT_CALCRECT);
        pLabel->nOneLineW = rcOne.right - rcOne.left;
        pLabel->nLines = tm.tmHeight > 0 ? (pLabel->nNeedH + tm.tmHeight - 1) / tm.tmHeight : 0;
        MeasureInk(hDC, hFont, layout, pLabel);
        RECT rcLaid = {0, 0, pLabel->nNeedW, pLabel->nNeedH};
        if (uFlags & DT_CENTER) OffsetRect(&rcLaid, (pLabel->nAvailW - pLabel->nNeedW) / 2, 0);
        if (uFlags & DT_RIGHT) OffsetRect(&rcLaid, pLabel->nAvailW - pLabel->nNeedW, 0);
        if (layout.bVCentre || (uFlags & DT_VCENTER)) OffsetRect(&rcLaid, 0, (pLabel->nAvailH - pLabel->nNeedH) / 2);
        UnionRect(&pLabel->rcShown, &rcLaid, &pLabel->rcInk);
        pLabel->nOwnBoxGap = layout.nBoxRight < 0 ? 0 : rcText.left + pLabel->rcShown.left - layout.nBoxRight;
        POINT pt = {rcText.left, rcText.top};
        MapWindowPoints(hCtl, GetParent(hCtl), &pt, 1);
        OffsetRect(&pLabel->rcShown, pt.x, pt.y);
        pLabel->bOwnFrame = layout.nEdgeY > 0;
    }
    SelectObject(hDC, hOld);
    ReleaseDC(hCtl, hDC);
    return bLabel;
}

DWORD ButtonType(HWND hCtl)
{
    wchar_t szClass[64] = {};
    GetClassNameW(hCtl, szClass, 64);
    if (lstrcmpiW(szClass, L"Button") != 0) return (DWORD)-1;
    const DWORD dwStyle = (DWORD)GetWindowLongPtrW(hCtl, GWL_STYLE);
    return (dwStyle & BS_PUSHLIKE) ? (DWORD)BS_PUSHBUTTON : dwStyle & BS_TYPEMASK;
}

bool IsGroupBox(HWND hCtl) { return ButtonType(hCtl) == BS_GROUPBOX; }

// A check box or radio button: a box at its left, then its text.
bool HasBox(HWND hCtl)
{
    switch (ButtonType(hCtl)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return true;
    default: return false;
    }
}

bool Contains(const RECT& rcOut, const RECT& rcIn)
{
    return rcIn.left >= rcOut.left && rcIn.top >= rcOut.top && rcIn.right <= rcOut.right && rcIn.bottom <= rcOut.bottom;
}

std::string CtlName(HWND hCtl)
{
    const RECT rc = RectInDialog(hCtl);
    const std::wstring strText = WindowTextW(hCtl);
    return "control " + std::to_string((int)(short)GetDlgCtrlID(hCtl)) +
           (strText.empty() ? "" : " \"" + Utf8(strText) + "\"") + " at x " + std::to_string(rc.left) + ".." +
           std::to_string(rc.right) + ", y " + std::to_string(rc.top) + ".." + std::to_string(rc.bottom);
}

// What comes nearer to the label's text (rcText, in the dialog) than LABEL_GAP: the controls to
// its right on its rows (a group box to the right by its left frame line) and the sides and
// bottom of the etched frame, two pixels wide, of the smallest group box that holds the label's
// control. The text of a check box or radio button also keeps from a box to its right at least
// the room it leaves after its own box (nOwnBoxGap): nearer, it reads as that box's text; a
// text that ends in an arrow leads into what it points at.
std::vector<std::string> CrowdedBy(HWND hDlg, HWND hLabel, const RECT& rcText, int nOwnBoxGap)
{
    std::vector<std::string> v;
    const RECT rcLabel = RectInDialog(hLabel);
    const bool bLabelGroup = IsGroupBox(hLabel);
    std::wstring strText = WindowTextW(hLabel);
    while (!strText.empty() && iswspace(strText.back())) strText.pop_back();
    if (!strText.empty() && strText.back() == L'→') nOwnBoxGap = 0;
    HWND hGroup = nullptr;
    RECT rcGroup = {};
    for (HWND hCtl = GetWindow(hDlg, GW_CHILD); hCtl; hCtl = GetWindow(hCtl, GW_HWNDNEXT)) {
        if (hCtl == hLabel || NeverShown(hCtl)) continue;
        const RECT rc = RectInDialog(hCtl);
        if (IsGroupBox(hCtl) && Contains(rc, rcLabel)) {
            if (!hGroup || Contains(rcGroup, rc)) {
                hGroup = hCtl;
                rcGroup = rc;
            }
            continue;
        }
        // What a group box holds stands below its caption's line.
        if (bLabelGroup && Contains(rcLabel, rc)) continue;
        if (rc.bottom <= rcText.top || rc.top >= rcText.bottom || rc.left < rcLabel.left) continue;
        const int nGap = rc.left - rcText.right;
        if (nGap < LABEL_GAP) {
            v.push_back(std::to_string(nGap) + " px before " + CtlName(hCtl));
        } else if (HasBox(hCtl) && nGap < nOwnBoxGap) {
            v.push_back(std::to_string(nGap) + " px before the box of " + CtlName(hCtl) + ", nearer than to its own box (" +
                        std::to_string(nOwnBoxGap) + " px)");
        }
    }
    if (hGroup) {
        const int nFrame = 2;
        const int aGap[3] = {rcText.left - (rcGroup.left + nFrame), (rcGroup.right - nFrame) - rcText.right,
                             (rcGroup.bottom - nFrame) - rcText.bottom};
        const char* aSide[3] = {"left", "right", "bottom"};
        for (int i = 0; i < 3; i++) {
            if (aGap[i] < LABEL_GAP)
                v.push_back(std::to_string(aGap[i]) + " px from the " + aSide[i] + " frame of group box " + CtlName(hGroup));
        }
    }
    return v;
}

// Every label of every dialog of the program, each dialog created hidden as the program creates it.
std::vector<sLabel> ProgramLabels(const std::string& strExe, int* pnDialogs)
{
    std::vector<sLabel> v;
    const std::vector<sDialog> dialogs = ProgramDialogs(strExe);
    *pnDialogs = (int)dialogs.size();
    HWND hOwner = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const sDialog& dlg : dialogs) {
        HWND hDlg = CreateHiddenDialog(dlg, hOwner);
        EXPECT_TRUE(hDlg) << strExe << ": dialog " << dlg.nId << " cannot be created";
        if (!hDlg) continue;
        for (HWND hCtl = GetWindow(hDlg, GW_CHILD); hCtl; hCtl = GetWindow(hCtl, GW_HWNDNEXT)) {
            sLabel label = {};
            label.nDialog = dlg.nId;
            label.nControl = (int)(short)GetDlgCtrlID(hCtl);
            if (NeverShown(hCtl)) continue;
            if (!MeasureLabel(hCtl, &label)) continue;
            if (!label.bOwnFrame) label.vCrowded = CrowdedBy(hDlg, hCtl, label.rcShown, label.nOwnBoxGap);
            v.push_back(label);
        }
        DestroyWindow(hDlg);
    }
    DestroyWindow(hOwner);
    return v;
}

template <size_t N>
const sWrapped* ListedEntry(const sWrapped (&aList)[N], const char* pszProgram, const sLabel& label)
{
    for (const sWrapped& w : aList) {
        if (strcmp(w.pszProgram, pszProgram) != 0) continue;
        if (w.nDialog != label.nDialog || w.nControl != label.nControl) continue;
        if (label.strText.compare(0, FromCp932(w.pszStart).size(), FromCp932(w.pszStart)) == 0) return &w;
    }
    return nullptr;
}

std::string Describe(const char* pszProgram, const sLabel& label)
{
    std::string strText = Utf8(label.strText);
    for (size_t n = strText.find('\n'); n != std::string::npos; n = strText.find('\n', n)) strText.replace(n, 1, "\\n");
    for (size_t n = strText.find('\r'); n != std::string::npos; n = strText.find('\r', n)) strText.erase(n, 1);
    return std::string(pszProgram) + " dialog " + std::to_string(label.nDialog) + " control " +
           std::to_string(label.nControl) + " \"" + strText + "\": " + std::to_string(label.nNeedW) + "x" +
           std::to_string(label.nNeedH) + " px (" + std::to_string(label.nLines) + " lines) in " +
           std::to_string(label.nAvailW) + "x" + std::to_string(label.nAvailH) + " px (" +
           std::to_string(label.nOneLineW) + " px on one line; glyphs at x " + std::to_string(label.rcInk.left) +
           ".." + std::to_string(label.rcInk.right) + ", y " + std::to_string(label.rcInk.top) + ".." +
           std::to_string(label.rcInk.bottom) + ")";
}

}  // namespace

TEST(DialogLabels, EveryLabelFitsItsControlAndKeepsOffItsNeighboursInTheDialogFont)
{
    InitCommonControls();
    std::set<const sWrapped*> seen;
    std::set<const sCrowdedExempt*> crowdedSeen;
    for (const sProgram& prog : PROGRAMS) {
        int nDialogs = 0;
        const std::vector<sLabel> labels = ProgramLabels(prog.pszExe, &nDialogs);
        ASSERT_GT(nDialogs, 0) << prog.pszExe << " holds no dialog template";
        for (const sLabel& label : labels) {
            // Labels of one start in one dialog may be laid out for one line or for more.
            const sWrapped* pWrapped = ListedEntry(WRAPPED, prog.pszName, label);
            if (pWrapped && label.nAvailH < 2 * label.nLineH) {
                seen.insert(pWrapped);
                pWrapped = nullptr;
            }
            if (pWrapped) {
                seen.insert(pWrapped);
                EXPECT_EQ(pWrapped->nLines, label.nLines) << "wraps otherwise than laid out: " << Describe(prog.pszName, label);
            } else {
                EXPECT_EQ(1, label.nLines) << "wraps: " << Describe(prog.pszName, label);
            }
            EXPECT_LE(label.nNeedW, label.nAvailW) << "too wide: " << Describe(prog.pszName, label);
            EXPECT_LE(label.nNeedH, label.nAvailH) << "too tall: " << Describe(prog.pszName, label);
            EXPECT_EQ(0, label.nInkOutside) << "glyphs cut off: " << Describe(prog.pszName, label);
            const sCrowdedExempt* pExempt = nullptr;
            for (const sCrowdedExempt& e : CROWDED_EXEMPT) {
                if (strcmp(e.pszProgram, prog.pszName) == 0 && e.nDialog == label.nDialog && e.nControl == label.nControl)
                    pExempt = &e;
            }
            if (pExempt && !label.vCrowded.empty()) {
                crowdedSeen.insert(pExempt);
                continue;
            }
            for (const std::string& strCrowded : label.vCrowded)
                ADD_FAILURE() << "text at x " << label.rcShown.left << ".." << label.rcShown.right
                              << " of the dialog ends " << strCrowded << ": " << Describe(prog.pszName, label);
        }
    }
    for (const sWrapped& w : WRAPPED) EXPECT_TRUE(seen.count(&w)) << "no such label: " << w.pszProgram << " dialog " << w.nDialog << " control " << w.nControl;
    for (const sCrowdedExempt& e : CROWDED_EXEMPT) {
        EXPECT_TRUE(crowdedSeen.count(&e)) << "no longer nearer its neighbours than the gap: " << e.pszProgram << " dialog "
                                          << e.nDialog << " control " << e.nControl << " (" << e.pszWhy << ")";
    }
}

// Small labels whose glyphs the control cuts, and the same labels with room: the glyphs are
// measured as drawn, so a "が" that loses its dakuten or its foot is found.
TEST(DialogLabels, GlyphsThatTheControlCutsAreFound)
{
    InitCommonControls();
    struct sCase {
        const char* pszWhat;
        const wchar_t* pszClass;
        const wchar_t* pszText;
        DWORD dwStyle;
        short cx, cy;
        bool bCut;
    } aCases[] = {
        {"a label as wide as its glyph", L"Static", L"が", SS_LEFT, 8, 8, false},
        {"a label that ends before the dakuten", L"Static", L"が", SS_LEFT, 5, 8, true},
        {"a label that ends above the glyph's foot", L"Static", L"が", SS_LEFT, 8, 6, true},
        {"a centred label narrower than its glyph", L"Static", L"が", SS_CENTER, 5, 8, true},
        {"a check box with room for its text", L"Button", L"表示", BS_AUTOCHECKBOX, 30, 10, false},
        {"a check box that ends in its text", L"Button", L"表示", BS_AUTOCHECKBOX, 18, 10, true},
    };
    for (const sCase& c : aCases) {
        const sDialog dlg = BuildTemplate(100, 40, {{c.pszClass, c.pszText, 12, c.dwStyle, 7, 7, c.cx, c.cy}});
        HWND hDlg = CreateHiddenDialog(dlg, nullptr);
        ASSERT_TRUE(hDlg) << c.pszWhat;
        sLabel label = {};
        label.nControl = 12;
        ASSERT_TRUE(MeasureLabel(GetDlgItem(hDlg, 12), &label)) << c.pszWhat;
        DestroyWindow(hDlg);
        EXPECT_EQ(c.bCut, label.nInkOutside > 0) << c.pszWhat << ": " << Describe("Korvane", label);
    }
}

// Small layouts of labels against what lies to their right and the frame that holds them: the
// stage settings' ranking row and the flow page's "一度成立すると、以後無条件で成立" as they
// were, and with room; a label whose edit box begins where its text ends; a label at its group's
// right frame. Each finds the one neighbour named, or none.
TEST(DialogLabels, NeighboursThatTouchALabelAreFound)
{
    InitCommonControls();
    const DWORD CHECK = BS_AUTOCHECKBOX, GROUP = BS_GROUPBOX;
    const wchar_t* const STICKY = L"一度成立すると、以後無条件で成立";
    struct sCase {
        const char* pszWhat;
        std::vector<sTemplateItem> vItems;
        std::string strFault;  // a part of the one line found; none when empty
    } aCases[] = {
        {"a check box whose text ends nearer the next check box's box than its own",
         {{L"Button", L"クリア時間", 12, CHECK, 293, 157, 41, 10}, {L"Button", L"残りHP", 13, CHECK, 335, 157, 38, 10}},
         " px before the box of control 13 "},
        {"the same check boxes with room between them",
         {{L"Button", L"クリア時間", 12, CHECK, 293, 157, 41, 10}, {L"Button", L"残りHP", 13, CHECK, 338, 157, 38, 10}},
         ""},
        {"an inherit check whose arrow leads into the check box it names",
         {{L"Button", L"継承→", 12, CHECK, 13, 126, 32, 10}, {L"Button", L"右向き", 13, CHECK, 45, 126, 60, 10}},
         ""},
        {"a right-aligned label whose edit box begins where its text ends",
         {{L"Static", L"重力", 12, SS_RIGHT, 7, 7, 16, 10}, {L"Edit", L"", 13, WS_BORDER, 23, 6, 28, 12}},
         "0 px before control 13 "},
        {"the same label with its edit box on the next row",
         {{L"Static", L"重力", 12, SS_RIGHT, 7, 7, 16, 10}, {L"Edit", L"", 13, WS_BORDER, 23, 17, 28, 12}},
         ""},
        {"a two-line check box whose second line ends on its group's bottom frame",
         {{L"Button", L"基本条件", 10, GROUP, 138, 114, 258, 80},
          {L"Button", STICKY, 12, CHECK | BS_MULTILINE, 298, 176, 96, 16}},
         " px from the bottom frame of group box control 10 "},
        {"the same check box with room below it",
         {{L"Button", L"基本条件", 10, GROUP, 138, 114, 258, 84},
          {L"Button", STICKY, 12, CHECK | BS_MULTILINE, 298, 176, 96, 16}},
         ""},
        {"a right-aligned label that ends at its group's right frame",
         {{L"Button", L"表示", 10, GROUP, 5, 3, 100, 30}, {L"Static", L"GAMEOVER", 12, SS_RIGHT, 53, 15, 50, 10}},
         " px from the right frame of group box control 10 "},
        {"the same label clear of the frame",
         {{L"Button", L"表示", 10, GROUP, 5, 3, 100, 30}, {L"Static", L"GAMEOVER", 12, SS_RIGHT, 50, 15, 50, 10}},
         ""},
    };
    for (const sCase& c : aCases) {
        HWND hDlg = CreateHiddenDialog(BuildTemplate(420, 330, c.vItems), nullptr);
        ASSERT_TRUE(hDlg) << c.pszWhat;
        sLabel label = {};
        label.nControl = 12;
        HWND hLabel = GetDlgItem(hDlg, 12);
        ASSERT_TRUE(MeasureLabel(hLabel, &label)) << c.pszWhat;
        const std::vector<std::string> crowded = CrowdedBy(hDlg, hLabel, label.rcShown, label.nOwnBoxGap);
        DestroyWindow(hDlg);
        if (c.strFault.empty()) {
            EXPECT_TRUE(crowded.empty()) << c.pszWhat << ": " << (crowded.empty() ? "" : crowded[0]);
            continue;
        }
        ASSERT_EQ(1u, crowded.size()) << c.pszWhat << ": " << (crowded.empty() ? "" : crowded[0]);
        EXPECT_NE(std::string::npos, crowded[0].find(c.strFault)) << c.pszWhat << ": " << crowded[0];
    }
}
