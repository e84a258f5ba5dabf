// Every dialog template of the editor and the player, created hidden from the built programs
// under the Wine set-up of ./run: no control lies over another. A group box holds controls
// wholly inside its frame and below its title line; a control that lies partly inside covers
// the frame, one in the title line covers the caption. Combo boxes count with the height they
// show closed; an up-down control and the edit box it steps count as one box.
#include "tests/resources/DialogTemplates.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
// Controls that may lie over others, each for the reason its dialog's code gives: a control that
// no code ever shows, or a frame that no code draws in, around what it encloses. nControlB 0: any.
struct sExempt {
    const char* pszProgram;
    int nDialog;
    int nControlA;
    int nControlB;
    const char* pszWhy;
};
const sExempt EXEMPT[] = {
    {"Korvane", 201, 1006, 0, "the flow page's picture is hidden by the template and no code shows it"},
    {"Korvane", 285, 1006, -1,
     "the measuring page's black frame goes round the whole page, no code draws in it, and the page's one text "
     "stands inside it"},
};

struct sCtl {
    HWND hWnd;
    int nId;
    std::wstring strText;
    RECT rc;
    bool bGroup;
};

bool IsClass(HWND hWnd, const wchar_t* pszClass)
{
    wchar_t szClass[64] = {};
    GetClassNameW(hWnd, szClass, 64);
    return lstrcmpiW(szClass, pszClass) == 0;
}

// An up-down control and the edit box it steps show as one box: the system lays an up-down on
// its buddy's border; an up-down that the program binds to its value edit itself (the edit just
// before it, as the system would choose) stands on the edit's right end, as tall as the edit.
bool JoinedUpDown(const sCtl& updown, const sCtl& edit)
{
    if (!IsClass(updown.hWnd, UPDOWN_CLASSW) || !IsClass(edit.hWnd, L"Edit")) return false;
    HWND hBuddy = (HWND)SendMessageW(updown.hWnd, UDM_GETBUDDY, 0, 0);
    if (hBuddy) return hBuddy == edit.hWnd;
    return GetWindow(updown.hWnd, GW_HWNDPREV) == edit.hWnd && updown.rc.top == edit.rc.top &&
           updown.rc.bottom == edit.rc.bottom && updown.rc.left > edit.rc.left && updown.rc.right >= edit.rc.right;
}

bool Intersect(const RECT& a, const RECT& b)
{
    RECT rc;
    return IntersectRect(&rc, &a, &b) != FALSE;
}

bool Inside(const RECT& rcIn, const RECT& rcOut)
{
    return rcIn.left >= rcOut.left && rcIn.top >= rcOut.top && rcIn.right <= rcOut.right && rcIn.bottom <= rcOut.bottom;
}

// The part of a group box that may hold controls: below the title line (the caption and the
// frame's top edge drawn through its middle, as tall as the caption's font) and clear of the
// etched frame at the sides and the bottom.
RECT GroupInside(const sCtl& group, int nTitleH)
{
    RECT rc = group.rc;
    InflateRect(&rc, -2, -2);
    rc.top = group.rc.top + nTitleH;
    return rc;
}

std::string Name(const sCtl& c)
{
    return "control " + std::to_string(c.nId) + (c.strText.empty() ? "" : " \"" + Utf8(c.strText) + "\"") + " at " +
           std::to_string(c.rc.left) + "," + std::to_string(c.rc.top) + " " + std::to_string(c.rc.right - c.rc.left) +
           "x" + std::to_string(c.rc.bottom - c.rc.top) + " px";
}

const sExempt* ExemptEntry(const char* pszProgram, int nDialog, const sCtl& a, const sCtl& b)
{
    for (const sExempt& e : EXEMPT) {
        if (strcmp(e.pszProgram, pszProgram) != 0 || e.nDialog != nDialog) continue;
        if (e.nControlA == a.nId && (e.nControlB == 0 || e.nControlB == b.nId)) return &e;
        if (e.nControlA == b.nId && (e.nControlB == 0 || e.nControlB == a.nId)) return &e;
    }
    return nullptr;
}

bool IsGroupBox(HWND hCtl)
{
    return IsClass(hCtl, L"Button") && (GetWindowLongPtrW(hCtl, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// What lies over what in one created dialog; each fault a line.
std::vector<std::string> LayoutFaults(const char* pszProgram, int nDialog, HWND hDlg, std::set<const sExempt*>* pSeen)
{
    std::vector<sCtl> ctls;
    for (HWND hCtl = GetWindow(hDlg, GW_CHILD); hCtl; hCtl = GetWindow(hCtl, GW_HWNDNEXT)) {
        if (NeverShown(hCtl)) continue;
        ctls.push_back({hCtl, (int)(short)GetDlgCtrlID(hCtl), WindowTextW(hCtl), RectInDialog(hCtl), IsGroupBox(hCtl)});
    }
    HDC hDC = GetDC(hDlg);
    HGDIOBJ hOld = SelectObject(hDC, (HFONT)SendMessageW(hDlg, WM_GETFONT, 0, 0));
    TEXTMETRICW tm;
    GetTextMetricsW(hDC, &tm);
    SelectObject(hDC, hOld);
    ReleaseDC(hDlg, hDC);

    std::vector<std::string> faults;
    const std::string strWhere = std::string(pszProgram) + " dialog " + std::to_string(nDialog) + ": ";
    for (size_t i = 0; i < ctls.size(); i++) {
        for (size_t j = i + 1; j < ctls.size(); j++) {
            const sCtl& a = ctls[i];
            const sCtl& b = ctls[j];
            if (!Intersect(a.rc, b.rc)) continue;
            if (const sExempt* pExempt = ExemptEntry(pszProgram, nDialog, a, b)) {
                pSeen->insert(pExempt);
                continue;
            }
            if (JoinedUpDown(a, b) || JoinedUpDown(b, a)) continue;
            if (!a.bGroup && !b.bGroup) {
                faults.push_back(strWhere + Name(a) + " overlaps " + Name(b));
                continue;
            }
            // A group box and what it holds (another group box too).
            const sCtl& group = (a.bGroup && (!b.bGroup || Inside(b.rc, a.rc))) ? a : b;
            const sCtl& held = &group == &a ? b : a;
            if (Inside(held.rc, GroupInside(group, tm.tmHeight))) continue;
            if (!Inside(held.rc, group.rc)) {
                faults.push_back(strWhere + Name(held) + " crosses the frame of group box " + Name(group));
            } else if (held.rc.top < group.rc.top + tm.tmHeight) {
                faults.push_back(strWhere + Name(held) + " covers the title line of group box " + Name(group));
            } else {
                faults.push_back(strWhere + Name(held) + " covers the frame of group box " + Name(group));
            }
        }
    }
    return faults;
}
}  // namespace

TEST(DialogLayout, NoControlLiesOverAnotherNorAcrossAGroupFrame)
{
    InitCommonControls();
    std::set<const sExempt*> seen;
    HWND hOwner = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const sProgram& prog : PROGRAMS) {
        const std::vector<sDialog> dialogs = ProgramDialogs(prog.pszExe);
        ASSERT_FALSE(dialogs.empty()) << prog.pszExe << " holds no dialog template";
        for (const sDialog& dlg : dialogs) {
            HWND hDlg = CreateHiddenDialog(dlg, hOwner);
            EXPECT_TRUE(hDlg) << prog.pszName << ": dialog " << dlg.nId << " cannot be created";
            if (!hDlg) continue;
            for (const std::string& strFault : LayoutFaults(prog.pszName, dlg.nId, hDlg, &seen))
                ADD_FAILURE() << strFault;
            DestroyWindow(hDlg);
        }
    }
    DestroyWindow(hOwner);
    for (const sExempt& e : EXEMPT) {
        EXPECT_TRUE(seen.count(&e)) << "no longer lies over another: " << e.pszProgram << " dialog " << e.nDialog
                                    << " control " << e.nControlA << " (" << e.pszWhy << ")";
    }
}

// Small layouts of the faults the rule is there for, and of what it lets stand: each finds the
// one fault named by its controls' ids, or none.
TEST(DialogLayout, SmallLayoutsShowWhatIsFound)
{
    InitCommonControls();
    const DWORD GROUP = BS_GROUPBOX, LABEL = SS_LEFT, COMBO = CBS_DROPDOWNLIST | WS_VSCROLL;
    const DWORD SPIN = UDS_ARROWKEYS, BUDDY_SPIN = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
    struct sCase {
        const char* pszWhat;
        std::vector<sTemplateItem> vItems;
        std::vector<std::string> vFault;  // the parts of the one fault; none when empty
    } aCases[] = {
        {"a label between two groups reaching into the right one's frame, which hides its dakuten",
         {{L"Button", L"左辺", 10, GROUP, 7, 5, 155, 150},
          {L"Button", L"右辺", 11, GROUP, 168, 5, 155, 150},
          {L"Static", L"が", 12, LABEL, 163, 19, 8, 8}},
         {"control 12 ", " crosses the frame of group box control 11 "}},
        {"the same label with the room of its own between the frames",
         {{L"Button", L"左辺", 10, GROUP, 7, 5, 153, 150},
          {L"Button", L"右辺", 11, GROUP, 170, 5, 153, 150},
          {L"Static", L"が", 12, LABEL, 161, 19, 8, 8}},
         {}},
        {"a row below one group's frame, in the title line of the next group",
         {{L"Button", L"当たり判定範囲", 10, GROUP, 5, 3, 410, 270},
          {L"Button", L"表示", 11, GROUP, 5, 276, 410, 50},
          {L"Static", L"対ショット", 12, LABEL, 16, 277, 120, 10}},
         {"control 12 ", " covers the title line of group box control 11 "}},
        {"an edit box across the bottom of its group's frame",
         {{L"Button", L"当たり判定範囲", 10, GROUP, 5, 3, 410, 270},
          {L"Edit", L"", 12, WS_BORDER, 140, 263, 24, 12}},
         {"control 12 ", " crosses the frame of group box control 10 "}},
        {"rows of combo boxes closer than a combo box is tall",
         {{L"ComboBox", L"", 12, COMBO, 104, 16, 40, 60}, {L"ComboBox", L"", 13, COMBO, 104, 26, 40, 60}},
         {"control 12 ", " overlaps control 13 "}},
        {"rows of combo boxes as far apart as a combo box is tall, in their group below its title",
         {{L"Button", L"キー", 10, GROUP, 7, 5, 286, 40},
          {L"ComboBox", L"", 12, COMBO, 104, 16, 40, 60},
          {L"ComboBox", L"", 13, COMBO, 104, 29, 40, 60}},
         {}},
        {"an up-down control on its buddy's border",
         {{L"Edit", L"", 12, WS_BORDER, 140, 37, 24, 12}, {UPDOWN_CLASSW, L"", 13, BUDDY_SPIN, 164, 37, 10, 12}},
         {}},
        {"an up-down control that the program binds to the edit box on whose right end it stands",
         {{L"Edit", L"", 12, WS_BORDER, 147, 37, 21, 14}, {UPDOWN_CLASSW, L"", 13, SPIN, 162, 37, 9, 14}},
         {}},
        {"such an up-down control reaching into the next edit box",
         {{L"Edit", L"", 12, WS_BORDER, 134, 342, 24, 14},
          {UPDOWN_CLASSW, L"", 13, SPIN, 150, 342, 9, 14},
          {L"Edit", L"", 14, WS_BORDER, 159, 342, 24, 14}},
         {"control 13 ", " overlaps control 14 "}},
    };
    for (const sCase& c : aCases) {
        HWND hDlg = CreateHiddenDialog(BuildTemplate(430, 360, c.vItems), nullptr);
        ASSERT_TRUE(hDlg) << c.pszWhat;
        std::set<const sExempt*> seen;
        const std::vector<std::string> faults = LayoutFaults("Korvane", 0, hDlg, &seen);
        DestroyWindow(hDlg);
        if (c.vFault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.pszWhat << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.pszWhat << ": " << (faults.empty() ? "" : faults[0]);
        for (const std::string& strPart : c.vFault)
            EXPECT_NE(std::string::npos, faults[0].find(strPart)) << c.pszWhat << ": " << faults[0];
    }
}
