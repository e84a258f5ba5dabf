// The common library's resources as the programs get them: the accelerator tables and popup
// menus of the record lists (the templates are tested through their dialogs).
#include "common/ctrl/ListCmdIds.h"
#include "common/ctrl/ListRules.h"
#include "common/wnd/GenericDlgIds.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {
// "^X" for Ctrl+X, "Delete", "Space", "F5": each key of a table with its command.
std::map<std::string, WORD> AccelKeys(int nTable)
{
    // Loads the table from the test program's own module and copies at most 64 entries. A missing
    // table gives an empty map, so each later lookup reads 0. Other keys are named by their
    // virtual-key code as a character, which for letters is the capital letter, and a repeated key
    // keeps the last command.
    std::map<std::string, WORD> keys;
    HACCEL h = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nTable));
    if (!h) return keys;
    ACCEL a[64];
    int n = CopyAcceleratorTableA(h, a, 64);
    for (int i = 0; i < n; i++) {
        std::string strKey;
        if (a[i].key == VK_DELETE) strKey = "Delete";
        else if (a[i].key == VK_SPACE) strKey = "Space";
        else if (a[i].key == VK_F5) strKey = "F5";
        else strKey = std::string(1, (char)a[i].key);
        if (a[i].fVirt & FCONTROL) strKey = "^" + strKey;
        // Each entry must be a virtual-key entry, because the names above read the key field as a
        // virtual-key code.
        EXPECT_TRUE(a[i].fVirt & FVIRTKEY) << nTable << " " << strKey;
        keys[strKey] = a[i].cmd;
    }
    DestroyAcceleratorTable(h);
    return keys;
}

TEST(ListResources, EachSetsTableCarriesItsIds)
{
    for (int nMode = 0; nMode <= 1; nMode++)
        for (int nSet = 1; nSet <= 4; nSet++) {
            WORD a[LISTOP_COUNT];
            ASSERT_TRUE(GetListAccelIds(nMode, nSet, a));
            std::map<std::string, WORD> keys = AccelKeys(ListAccelTableOf(nMode, nSet));
            EXPECT_EQ(a[LISTOP_CUT], keys["^X"]) << nMode << "," << nSet;
            EXPECT_EQ(a[LISTOP_COPY], keys["^C"]);
            EXPECT_EQ(a[LISTOP_PASTE], keys["^V"]);
            EXPECT_EQ(nMode ? a[LISTOP_INSERT] : a[LISTOP_ADD], keys["^I"]);
            EXPECT_EQ(nMode ? a[LISTOP_DELETE] : a[LISTOP_CLEAR], keys["Delete"]);
        }
}

// Whole key maps are compared here, so an added or a removed key fails the test. For table 110,
// only two things are checked: that ^S sends 40005 and that ^G is absent.
TEST(ListResources, TheEditorsKeysInTables105And108)
{
    std::map<std::string, WORD> t105 = AccelKeys(105);
    std::map<std::string, WORD> want105 = {
        {"^C", 40001}, {"^D", 40162}, {"^G", 40133}, {"^I", 40002}, {"^N", 40003},  {"^O", 40004},
        {"^S", 40005}, {"^T", 40006}, {"^V", 40007}, {"Delete", 40008}, {"Space", 40163}, {"^X", 40009},
        {"^Y", 40010}, {"^Z", 40011}, {"F5", 40165},
    };
    EXPECT_EQ(want105, t105);
    std::map<std::string, WORD> want108 = {
        {"^C", 40001}, {"^G", 40133}, {"^I", 40033}, {"^N", 40003}, {"^O", 40004}, {"^S", 40005},
        {"^T", 40006}, {"^V", 40007}, {"Delete", 40032}, {"^X", 40009}, {"^Y", 40010}, {"^Z", 40011},
    };
    EXPECT_EQ(want108, AccelKeys(108));
    std::map<std::string, WORD> t110 = AccelKeys(110);
    EXPECT_EQ(40005, t110["^S"]);
    EXPECT_EQ(0u, t110.count("^G"));
}

// Each popup must hold, in order, cut, copy, paste and a separator, followed by insert, a
// separator and delete in mode 1, or by clear alone in mode 0, each with the id GetListMenuIds
// gives.
TEST(ListResources, PopupMenusOfBothModes)
{
    for (int nMode = 0; nMode <= 1; nMode++)
        for (int nSet = 1; nSet <= 4; nSet++) {
            // The bar's item at position 0 carries the popup; its label is checked first, then
            // GetSubMenu gives the popup whose items are compared.
            HMENU hMenu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ListMenuOf(nMode, nSet)));
            ASSERT_TRUE(hMenu != nullptr) << nMode << "," << nSet;
            char sz[64] = "";
            GetMenuStringA(hMenu, 0, sz, sizeof(sz), MF_BYPOSITION);
            EXPECT_EQ(std::string("メニュー"), sz);
            HMENU hPopup = GetSubMenu(hMenu, 0);
            WORD a[LISTOP_COUNT];
            GetListMenuIds(nMode, nSet, a);
            std::vector<std::pair<WORD, std::string>> want = {
                {a[LISTOP_CUT], "切り取り"}, {a[LISTOP_COPY], "コピー"}, {a[LISTOP_PASTE], "貼り付け"}, {0, ""}};
            if (nMode) {
                want.push_back({a[LISTOP_INSERT], "新規挿入"});
                want.push_back({0, ""});
                want.push_back({a[LISTOP_DELETE], "削除"});
            } else {
                want.push_back({a[LISTOP_CLEAR], "データのクリア"});
            }
            ASSERT_EQ((int)want.size(), GetMenuItemCount(hPopup));
            for (int i = 0; i < (int)want.size(); i++) {
                UINT nId = GetMenuItemID(hPopup, i);
                // Clearing the buffer before each read makes a separator, whose expected text is
                // empty, read as empty even if the call writes nothing.
                sz[0] = 0;
                GetMenuStringA(hPopup, (UINT)i, sz, sizeof(sz), MF_BYPOSITION);
                EXPECT_EQ(want[(size_t)i].second, sz) << nMode << "," << nSet << " item " << i;
                // A zero id in the expected list marks a separator, which is checked through the
                // menu state instead of the id.
                if (want[(size_t)i].first) {
                    EXPECT_EQ(want[(size_t)i].first, nId);
                } else {
                    EXPECT_TRUE(GetMenuState(hPopup, (UINT)i, MF_BYPOSITION) & MF_SEPARATOR);
                }
            }
            // Destroying the bar also destroys the popup attached to it.
            DestroyMenu(hMenu);
        }
}

// Only the presence of the three dialog templates in the module is checked here.
TEST(GenericDialogResources, TemplatesExist)
{
    for (int nId : {IDD_VALUE_INPUT, IDD_TEXT_INPUT, IDD_WAIT_BOX})
        EXPECT_TRUE(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nId), (LPCSTR)RT_DIALOG) != nullptr)
            << nId;
}
}
