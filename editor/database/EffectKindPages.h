// Tabs 5 and 6 of the database window, "キャラエフェクト" and "画面エフェクト": effects of one of
// the kinds of the model's effect tables with five parameters. Beyond the page scheme each page
// has the kind combo box and the kind view: the kind's note, the label, range and enabled state
// of each parameter, and the kind's defaults when the user chooses another kind. The character
// effect page also shows the palette colour of "色変化".
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlLabel.h"
#include "editor/database/DbPage.h"
#include "editor/database/EffectPageRules.h"
#include "model/database/EffectRecords.h"

template <class T>
class cDbEffectKindPage : public cDbPage<T> {
public:
    cDbEffectKindPage(int nTab, std::vector<T>* pvSource, eEffectFamily family, cWnd* pParent, cWndManager* pManager);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The view of the kind the combo box holds: the note and labels, the enabled edits, with
    // bRanges their ranges (the shown numbers clamped into them), and with bDefaults the kind's
    // defaults when the user chose a kind other than the one shown.
    void UpdateKindView(bool bRanges, bool bDefaults);
    // Every parameter edit takes any stored value, so that showing a record clamps nothing.
    void WidenParamRanges();

    eEffectFamily m_Family;
    int m_nShownKind;  // the kind of the last kind view; -1 before the first
    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlLabel::Elem> m_vLabel;

protected:
    void ShowSelected(WPARAM wParam) override;
    void RecordsChanged(WPARAM wParam) override;
    bool OnPageCommand(WPARAM wParam) override;
    // The kind view has been built for nKind.
    virtual void OnKindShown(int) {}

private:
    // The current record shown again, with its kind's view.
    void ShowCurrent(WPARAM wParam);
};

class cDbCharaEffectPage : public cDbEffectKindPage<cEdCharaEffect> {
public:
    cDbCharaEffectPage(cWnd* pParent, cWndManager* pManager);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The swatch of "色変化": the colour of bmp\plt\Palette.bmp that parameter 4 shows.
    void Paint() override { DrawSwatch(); }
    void DrawSwatch();

    cCtrlImage::Elem m_Swatch;

protected:
    void OnKindShown(int nKind) override;
};

class cDbScreenEffectPage : public cDbEffectKindPage<cEdScreenEffect> {
public:
    cDbScreenEffectPage(cWnd* pParent, cWndManager* pManager);
};
