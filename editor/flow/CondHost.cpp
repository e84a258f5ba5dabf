/*
 * Reads the editor's global window pointers to tell which data window hosts condition editing.
 * From that host it derives the target label table and whether return values may be compared; the
 * wrappers without "For" apply these rules to CurrentCondHost.
 */
#include "editor/flow/CondHost.h"
#include "editor/app/EditSession.h"
#include "editor/flow/CondHostLinks.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"

sCondHost CurrentCondHost()
{
    // With no data window open, the host is NONE with page -1.
    sCondHost host = {CONDHOST_NONE, -1, 0};
    // The tests run in order, so a block window wins if more than one pointer is set.
    if (g_lpBlockEditWnd) {
        host.nWnd = CONDHOST_BLOCK;
        host.nPage = 0;
    } else if (g_lpCharaEditWnd) {
        host.nWnd = CONDHOST_CHARA;
        host.nPage = CharaDataPage();
    } else if (g_lpItemEditWnd) {
        host.nWnd = CONDHOST_ITEM;
        host.nPage = ItemDataPage();
        host.bItemEffectChooser = IsItemEffectChooserOpen() ? 1 : 0;
    }
    return host;
}

static bool EditsItemEffect(const sCondHost& host)
{
    // All three must hold: the item window, its effect page and an open chooser.
    return host.nWnd == CONDHOST_ITEM && host.nPage == ITEM_PAGE_EFFECT && host.bItemEffectChooser;
}

void ListCondTargetsFor(std::vector<std::string>& vLabels, int bWithSystem, const sCondHost& host)
{
    vLabels.clear();
    const std::string* pTable = nullptr;
    switch (host.nWnd) {
    case CONDHOST_BLOCK:
        pTable = bWithSystem ? HeroTargetSysLabels : HeroTargetLabels;
        break;
    case CONDHOST_CHARA:
        pTable = bWithSystem ? SelfTargetSysLabels : SelfTargetLabels;
        break;
    case CONDHOST_ITEM:
        if (EditsItemEffect(host)) pTable = bWithSystem ? SelfTargetSysLabels : SelfTargetLabels;
        else pTable = bWithSystem ? HeroTargetSysLabels : HeroTargetLabels;
        break;
    default:
        // With no host the labels stay cleared.
        return;
    }
    vLabels = LabelVector(pTable);
}

void ListCondTargets(std::vector<std::string>& vLabels, int bWithSystem)
{
    ListCondTargetsFor(vLabels, bWithSystem, CurrentCondHost());
}

bool CanUseReturnValuesFor(const sCondHost& host)
{
    return (host.nWnd == CONDHOST_CHARA && host.nPage == CHARA_PAGE_FLOW) || EditsItemEffect(host);
}

bool CanUseReturnValues() { return CanUseReturnValuesFor(CurrentCondHost()); }
