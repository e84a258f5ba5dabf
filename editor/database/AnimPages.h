// The animation tabs of the database window: tab 0, the basic animation sets (three cell
// offsets and four motions whose patterns the pattern window edits), and tab 1, the
// animations. Both show a sample graphic ("サンプル", its number with "一覧", its start cell)
// on which the selected animation runs in a preview, stepped by the database window's idle hook
// while the tab is shown.
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "editor/database/AnimPatternWnd.h"
#include "editor/database/AnimRules.h"
#include "editor/database/DbPage.h"
#include "model/database/AnimeRecords.h"

class cAnimeSampleCtrls;

// The sample kind combo. Showing a kind puts the number and start cell edits into that kind's
// ranges at once, before the edits show the record's values, so that a record chosen after one
// of another kind shows and keeps its own values.
class cSampleKindCombo : public cBindCombo<signed char> {
public:
    typedef cCtrlElem<cSampleKindCombo> Elem;
    void DataToCtrl() override;
    cAnimeSampleCtrls* m_pSample = nullptr;
};

// The sample controls of both tabs, bound to one animation's sample fields, and the preview.
class cAnimeSampleCtrls {
public:
    // pSample: the animation whose sample the controls edit; y: the preview's top in dialog units.
    void SetBind(cEdAnime* pSample, int nPreviewY);
    // Attached after the page's own controls; the combo before the edits.
    void Attach(cDlgWnd* pOwner);
    bool Attached() const { return m_hOwner != nullptr; }

    // The kind's ranges on the edits (each re-shows its number within them) and the enabled
    // state of the start cell and "一覧".
    void ApplyRanges(int nGraphicKind);
    int ShownKind();
    int ShownNo();
    int ShownStart();
    // Whether the edits show other numbers than the animation holds.
    bool Differs(const cEdAnime& anime);
    // The animation's numbers shown again where the edits differ.
    void Resync(const cEdAnime& anime);
    // "一覧": the chip picker on the sheet of the shown kind; a chosen chip goes into the edit.
    void Pick(cWnd* pOwner, cCtrl* pButton);
    // The preview: the sample at its start cell plus nShift, plus the preview animation's cell
    // (one step further when bAdvance).
    void Draw(int nShift, int bAdvance);

    std::vector<cSampleKindCombo::Elem> m_vCombo;
    std::vector<cCtrlEditVal<short>::Elem> m_vEdit16;
    cCtrlImage::Elem m_Preview;

private:
    HWND m_hOwner = nullptr;
};

// What the two tabs share: the sample update after every command, its resynchronisation on the
// idle pass, the preview animation rebuilt after every command and drawn by the idle hook.
template <class T>
class cDbAnimeTabPage : public cDbPage<T> {
public:
    cDbAnimeTabPage(const sDbTab& tab, std::vector<T>* pvSource, cWnd* pParent, cWndManager* pManager)
        : cDbPage<T>(tab, pvSource, pParent, pManager)
    {
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDbPage<T>::OnCommand(wParam, lParam);
        if (const cEdAnime* pAnime = this->m_bReady ? PreviewAnime() : nullptr)
            g_AnimePlayer.SetPatterns(AnimePreviewPatterns(*pAnime));
    }
    // The resynchronisation of the sample edits, once after a sample update found them apart
    // from the selected record.
    void OnIdle() override
    {
        if (!this->m_bReady || !m_bResync) return;
        const cEdAnime* pWork = SelectedSample();
        if (!pWork) return;
        m_bResync = 0;
        m_Sample.Resync(*pWork);
    }
    // The database window's idle hook while the tab is shown.
    void PreviewStep(int bAdvance)
    {
        if (this->m_bReady) m_Sample.Draw(PreviewShift(), bAdvance);
    }

    cAnimeSampleCtrls m_Sample;
    cAnimePatternWnd* m_pPatternWnd = nullptr;
    int m_bResync = 0;

protected:
    // The animation whose sample the controls show, in a record.
    virtual const cEdAnime& SampleOf(const T& rec) = 0;
    // The animation of the current record that the preview runs, or none.
    virtual const cEdAnime* PreviewAnime() = 0;
    virtual int PreviewShift() { return 0; }

    void SyncDependent() override
    {
        if (!m_Sample.Attached()) return;
        m_Sample.ApplyRanges(m_Sample.ShownKind());
        const cEdAnime* pWork = SelectedSample();
        if (pWork && m_Sample.Differs(*pWork)) m_bResync = 1;
    }
    const cEdAnime* SelectedSample()
    {
        const int n = this->m_lstRec.m_Ctrl.GetCurDataIndex();
        if (n < 0 || n >= (int)this->m_vWork.size()) return nullptr;
        return &SampleOf(this->m_vWork[(size_t)n]);
    }
};

class cDbAnimePage : public cDbAnimeTabPage<cEdAnime> {
public:
    cDbAnimePage(const sDbTab& tab, std::vector<cEdAnime>* pvSource, cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;

protected:
    const cEdAnime& SampleOf(const cEdAnime& rec) override { return rec; }
    const cEdAnime* PreviewAnime() override { return &m_Current; }
    bool OnPageCommand(WPARAM wParam) override;

private:
    void EditPatterns();
};

class cDbAnimeSetPage : public cDbAnimeTabPage<cEdAnimeSet> {
public:
    cDbAnimeSetPage(const sDbTab& tab, std::vector<cEdAnimeSet>* pvSource, cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The preview is drawn again, without a step, after every message the page handles.
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The selected motion row, -1 for none.
    int MotionRow();
    // The flying offset as its edit shows it.
    int ShownFlyShift();

    std::vector<cCtrlEditVal<int>::Elem> m_vEdit32;
    cCtrlList<cEdAnime>::Elem m_lstMotion;

protected:
    const cEdAnime& SampleOf(const cEdAnimeSet& rec) override { return rec.m_vMotion[0]; }
    const cEdAnime* PreviewAnime() override;
    int PreviewShift() override;
    bool OnPageCommand(WPARAM wParam) override;

private:
    static void FormatMotion(std::string& strOut, int, const cEdAnime* pMotion);
    void EditMotion();
};

// For the pattern window: the set tab's selected motion row when the database window shows the
// set tab (the window then edits that motion), else -1; and the flying offset it shows.
int AnimeSetMotionRowForPatterns();
int AnimeSetShownFlyShift();
