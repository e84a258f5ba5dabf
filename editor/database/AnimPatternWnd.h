// The animation pattern window, dialog "アニメパターン": the steps of one animation (cell,
// display time, command flag) in a list with insert, delete, cut, copy and paste, the selected
// step's values and a picture of its cell. It edits a working copy and writes it back into the
// animation only on OK. The animation tab opens it for its animation, the basic animation set
// tab for one motion of its set.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlList.h"
#include "common/wnd/DlgWnd.h"
#include "model/database/AnimeRecords.h"
#include <vector>

// The animation that the next pattern window edits: the opener sets it just before it makes
// the window.
extern cEdAnime* g_pPatternTarget;

class cAnimePatternWnd : public cDlgWnd {
public:
    cAnimePatternWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor, int bPlace);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The picture of the selected step's cell on the animation's sample.
    void Paint() override;

    cEdAnime* m_pAnime;
    int m_nMotionRow;  // the set tab's motion row, or -1 when the window edits an animation
    std::vector<cEdAnimePattern> m_vPattern;
    cEdAnimePattern m_EditPattern;
    cCtrlList<cEdAnimePattern>::Elem m_lstPattern;
    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    cCtrlImage::Elem m_Preview;

private:
    static void FormatRow(std::string& strOut, int, const cEdAnimePattern* pPattern);
    int ShownValue(int nId);
};
