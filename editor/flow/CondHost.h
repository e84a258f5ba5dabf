// Which data window hosts the condition editors now, and what follows from it: the names of
// the targets a condition can name and whether return values can be compared.
#pragma once
#include <string>
#include <vector>

class cCtrl;

enum eCondHostWnd { CONDHOST_NONE = 0, CONDHOST_BLOCK = 1, CONDHOST_CHARA = 2, CONDHOST_ITEM = 3 };
// Pages of the data windows that matter here.
const int CHARA_PAGE_FIRST = 0;
const int CHARA_PAGE_FLOW = 3;
const int ITEM_PAGE_FIRST = 0;
const int ITEM_PAGE_EFFECT = 1;

struct sCondHost {
    int nWnd;                 // eCondHostWnd: the block, character and item windows, tested in that order
    int nPage;                // the page the window shows
    int bItemEffectChooser;   // an item-effect command chooser opened from the item window's effect page is open
};

// The data window open now, as the editor's globals have it.
sCondHost CurrentCondHost();

// The target names: "主人公" or "自分", "ターゲット1" .. "ターゲット4", then "システム" when
// asked for; empty while no data window is open. A block window, and an item window outside
// an effect being edited, speak of the hero; a character, and an item effect, of itself.
void ListCondTargetsFor(std::vector<std::string>& vLabels, int bWithSystem, const sCondHost& host);
void ListCondTargets(std::vector<std::string>& vLabels, int bWithSystem);

// True while a flow of a character (its flow page showing) or of an item effect is edited:
// only flows have return values.
bool CanUseReturnValuesFor(const sCondHost& host);
bool CanUseReturnValues();
