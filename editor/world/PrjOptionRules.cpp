/*
 * Holds the fixed tables and the window-free rules that the project options pages use.
 * SplitInheritChecks walks the check id table by list type, then situation, then flag number. It
 * yields one record per check box, which the inherit page binds to a default flag. The two
 * kind/position functions let an inherit combo show and store kinds when a row's positions and
 * kinds differ. GeneralPageEnables turns the general page's two check states into its two
 * enablings.
 */
#include "editor/world/PrjOptionRules.h"
#include "model/palette/PaletteEntry.h"
#include "model/system/PrjOption.h"

// Each row is one situation's run of ids for its list type, so each row's length must equal that
// type's flag count. Here the rows hold 11 ids per block set, 16 + 16 + 5 = 37 per character set
// and 13 per item set. SplitInheritChecks checks this at run time.
const int g_anInheritCheckIds[] = {
    // block S, C, P
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,
    // character S
    1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283,
    1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299,
    1301, 1303, 1369, 1371, 1375,
    // character C
    1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345,
    1346, 1347, 1348, 1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327,
    1329, 1370, 1373, 1374, 1376,
    // character P
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212,
    1213, 1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228,
    1300, 1302, 1368, 1372, 1377,
    // item S, C, P
    1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363,
    1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364,
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,
    -1};

bool SplitInheritChecks(const int* pIds, std::vector<sInheritCheck>& vOut)
{
    // vOut is emptied first, so on false it holds only the records read before the failure.
    vOut.clear();
    const int* p = pIds;
    for (int t = 0; t < LIST_TYPE_COUNT; t++)
        for (int s = 0; s < SITUATION_COUNT; s++)
            for (int k = 0; k < InheritFlagCount(t); k++) {
                // An end mark met before the counts are used up means the table is short.
                if (*p == -1) return false;
                vOut.push_back(sInheritCheck{*p++, s, t, k});
            }
    // Once the counts are used up, the next entry must be the end mark, so a table that is too
    // long also fails.
    return *p == -1;
}

const int g_anInheritKindComboIds[3][3] = {{1255, 1266, 1230}, {1304, 1305, 1306}, {1256, 1267, 1254}};

int InheritKindFromPos(int nSituation, int nPos)
{
    // Only the stage-place row remaps: position 1 gives INHERIT_STAGE, position 0 stays 0, and in
    // the other rows position 1 is kind 1.
    if (nSituation == SIT_STAGE_PLACE && nPos == 1) return INHERIT_STAGE;
    return nPos;
}

int InheritPosFromKind(int nSituation, int nKind)
{
    // The stage-place combo has rows only for kind 0 and INHERIT_STAGE. Any other kind maps to -1,
    // which leaves the combo with no selection under CB_SETCURSEL.
    if (nSituation == SIT_STAGE_PLACE) return nKind == INHERIT_STAGE ? 1 : nKind == 0 ? 0 : -1;
    return nKind;
}

const std::string g_strInheritCommonLabels[3] = {"継承しない", "コモンパレット", ""};
const std::string g_strInheritStageLabels[3] = {"継承しない", "ステージパレット", ""};
const std::string g_strOldVerLabels[4] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動",
                                          "旧バージョンのステージファイルをそのまま残す",
                                          "旧バージョンのステージファイルを削除", ""};

sGeneralEnables GeneralPageEnables(int bAutoGame, int bBackupAtStart)
{
    // For example, (1, 0) gives {false, false} and (0, 1) gives {true, true}.
    return sGeneralEnables{bAutoGame == 0, bBackupAtStart != 0};
}
