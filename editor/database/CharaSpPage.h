// Tab 2 of the database window, "キャラの専用bmp": the character special bitmaps, each a
// character's own picture in bmp\chara_sp\ with its name and, for a huge character, its size
// n (frames of n x n chips). Applying rebuilds the editor's pictures of them, from which the
// stage editor draws the characters that use them.
#pragma once
#include "common/ctrl/BindCombo.h"
#include "editor/database/DbPage.h"
#include "model/database/FileRecords.h"

class cDbCharaSpPage : public cDbPage<cEdCharaSp> {
public:
    cDbCharaSpPage(const sDbTab& tab, std::vector<cEdCharaSp>* pvSource, cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The working list into the project's (when the tab was shown), then the special bitmaps
    // rebuilt from the project's list in any case.
    void Apply();

    std::vector<cBindCombo<int>::Elem> m_vCombo;

protected:
    // The name follows the file name; the size applies only to a huge character.
    void SyncDependent() override;
    bool OnPageCommand(WPARAM wParam) override;
};
