// The dialog scale: the factors by which the pages of property sheets are sized to the
// system's fonts. They are measured once on a computer with a small sheet and kept in
// e_data\SheetSize.dat, and measured again when the Windows version or the icon-title font
// changes.
//
// Stored (a record file, no version gates): Windows major (int32), minor (int32), the
// icon-title font's width (int32) and height (int32), the horizontal and vertical factors
// (double each); then its face name (string).
#pragma once
#include "common/record/EdRecord.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/TabHolder.h"
#include <string>

class cSheetSizeRecord : public cEdRecord {
public:
    cSheetSizeRecord() { Reset(); }
    void RegisterFields(int nVersion) override;

    int m_nWinMajor;
    int m_nWinMinor;
    std::string m_strFontFace;
    int m_nFontWidth;
    int m_nFontHeight;
    double m_dRateX;
    double m_dRateY;
};

// The measuring page: dialog 285, one picture and "実行環境の情報を取得中...".
class cSheetMeasurePage : public cDlgWnd {
public:
    cSheetMeasurePage(cWnd* pParent, cWndManager* pManager);
    ~cSheetMeasurePage() override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
};

// The measuring window: a sheet of that one page.
class cSheetMeasure : public cTabHolder {
public:
    cSheetMeasure(cWnd* pOwner, cWndManager* pManager, cSheetMeasure** ppOwnerVar);
    ~cSheetMeasure() override;
    // Makes the sheet and sets g_dSheetRateX and g_dSheetRateY from its client size; a size of
    // 0 or less leaves its factor at 1.0. False when the sheet could not be made.
    bool Measure();

    cSheetMeasurePage* m_pPage;
};

// The rates a sheet of this client size gives: 393 x 235 is the client size of the measuring
// sheet in the fonts the templates were drawn with.
double SheetRateOf(double dBase, int nMeasured);

// The system's icon-title font (the font the sheets' pages are laid out in).
LOGFONTA IconTitleFont();
// Whether the stored scale still fits this computer: the file loaded, it is newer than 873,
// and its Windows version and icon-title font are the current ones.
bool IsSheetSizeCurrent(const cSheetSizeRecord& rec, int nFileVersion, const LOGFONTA& font);

extern cSheetSizeRecord g_SheetSize;

// Start-up: takes the scale from e_data\SheetSize.dat when it is current ("Sheet Rate : OK" to
// the report), otherwise measures it with a sheet owned by pOwner and saves the record. True
// when the scale came from the file.
bool SettleDialogScale(cWnd* pOwner, cWndManager* pManager);
