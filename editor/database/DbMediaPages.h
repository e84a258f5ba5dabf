// The pages of the database window that name a media file: pictures (tab 7), sound effects
// (tab 8, played through the editor's MCI player) and music (tab 9, played through the music
// manager at the volume of its slider).
#pragma once
#include "editor/database/DbPage.h"
#include "model/database/FileRecords.h"

class cDbPicturePage : public cDbPage<cEdPicture> {
public:
    cDbPicturePage(cWnd* pParent, cWndManager* pManager);

protected:
    void SyncDependent() override { SyncNameWithFile(); }
    bool OnPageCommand(WPARAM wParam) override;
};

class cDbSoundPage : public cDbPage<cEdSound> {
public:
    cDbSoundPage(cWnd* pParent, cWndManager* pManager);

protected:
    void SyncDependent() override { SyncNameWithFile(); }
    bool OnPageCommand(WPARAM wParam) override;
};

class cDbBgmPage : public cDbPage<cEdBgm> {
public:
    cDbBgmPage(cWnd* pParent, cWndManager* pManager);

protected:
    void SyncDependent() override { SyncNameWithFile(); }
    bool OnPageCommand(WPARAM wParam) override;
};
