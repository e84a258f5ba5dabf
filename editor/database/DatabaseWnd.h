// The database window: the modeless sheet "データベース" with one page per database list
// (eleven tabs). It is opened from the stage editor while the other tool windows are hidden,
// writes every shown page's list back and saves the database and world map files on Apply or
// OK, and discards the pages' edits on Cancel.
#pragma once
#include "common/wnd/TabHolder.h"
#include "editor/database/DbRules.h"
#include "model/database/AnimeRecords.h"
#include "model/database/EffectRecords.h"
#include "model/database/FileRecords.h"
#include "model/database/SwordType.h"
#include "model/database/WorldChip.h"

class cDbAnimeSetPage;
class cDbAnimePage;
class cDbCharaSpPage;
class cDbPicturePage;
class cDbSoundPage;
class cDbBgmPage;
class cWorldChipPage;
class cDbSwordTypePage;
class cDbEffectPage;
class cDbCharaEffectPage;
class cDbScreenEffectPage;

class cDatabaseWnd : public cTabHolder {
public:
    // ppOwner: the opener's variable that points to this window; the window manager clears it
    // when it deletes an ended sheet.
    cDatabaseWnd(int nKind, cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwner);
    ~cDatabaseWnd() override;

    // Makes the pages and the sheet; false when the program is stopping (out of memory, or
    // the sheet could not be made).
    bool OnInit();
    // The idle step: the shown tab's preview.
    void OnIdle(int bAdvance);
    // Every page's list into the project, then the files saved. The sheet's answer to its
    // apply: PSNRET_NOERROR, or PSNRET_INVALID (the sheet stays open) after a failed save.
    LRESULT ApplyAll();

    cDbAnimeSetPage* m_pAnimeSetPage;
    cDbAnimePage* m_pAnimePage;
    cDbCharaSpPage* m_pCharaSpPage;
    cDbSwordTypePage* m_pSwordTypePage;
    cDbEffectPage* m_pEffectPage;
    cDbCharaEffectPage* m_pCharaEffectPage;
    cDbScreenEffectPage* m_pScreenEffectPage;
    cDbPicturePage* m_pPicturePage;
    cDbSoundPage* m_pSoundPage;
    cDbBgmPage* m_pBgmPage;
    cWorldChipPage* m_pWorldChipPage;

private:
    // Calls f on every page pointer in tab order while f returns true.
    template <class F>
    bool ForEachPage(F f);
};

// Whether the idle step paces the editor at 60 passes a second: the animation tabs (0 and 1)
// are shown.
bool DatabaseWndWantsFrames(cTabHolder* pHolder);
