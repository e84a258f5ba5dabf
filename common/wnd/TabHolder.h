// A set of page windows shown as the pages of one modeless property sheet. Each page's
// template is copied and scaled by the sheet rates before the sheet is made.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <vector>

class cWnd;
class cDlgWnd;
class cWndManager;

// The dialog scale that the editor measures at start-up (1.0 until it is set).
extern double g_dSheetRateX;
extern double g_dSheetRateY;

class cTabHolder {
public:
    cTabHolder(int bModeless, cWnd* pParent, cWndManager* pManager);
    virtual ~cTabHolder();

    // For the derived constructor: makes the holder its own key and lists it with the window
    // manager together with the opener's variable that points to it.
    template <class T>
    void RegisterHolder(T** ppOwner);

    // Builds and shows the sheet from the page vector; true when the sheet exists.
    bool Create();
    void SelectPage(int nIndex);
    int GetCurPage();
    // Paint of the current page: the editor's idle step runs the page's preview so.
    void CallPageHook();
    void DestroySheet();
    void AddSheetStyle(DWORD dwBits);
    void RemoveSheetStyle(DWORD dwBits);
    // Scales one template in place by the sheet rates (the first two arguments are unused).
    static void ScaleDialogTemplate(HINSTANCE hInst, WORD wTemplate, void* pTemplate, DWORD nSize);

    int m_bModeless;
    HWND m_hWndParent;
    cWnd* m_pParent;
    void* m_pRegKey;
    cWndManager* m_pWndManager;
    std::vector<cDlgWnd*> m_vpPage;  // owned and deleted by the derived class
    HPROPSHEETPAGE* m_phPages;
    std::vector<BYTE*> m_vpTemplate;
    HWND m_hSheet;

private:
    void FreeTemplates();
    void CreateFailed();
    static int CALLBACK SheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam);
    cTabHolder(const cTabHolder&) = delete;
    cTabHolder& operator=(const cTabHolder&) = delete;
};

#include "common/wnd/WndManager.h"

template <class T>
void cTabHolder::RegisterHolder(T** ppOwner)
{
    m_pRegKey = this;
    if (m_pWndManager) m_pWndManager->AddHolder(this, ppOwner);
}
