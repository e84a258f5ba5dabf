/*
 * Builds System files byte by byte from the file layout alone, so the record's own writer and
 * reader can be checked against them. A table gives each value field the first data version that
 * stores it, and Record walks the fields and then the lists in layout order, leaving out every
 * field or member whose version gate the file's version falls below. File puts the version word in
 * front of that body, which is what a decoder reads together with a separate version.
 * DefaultSysFile fills a cSysFile with a new project's contents at version 980. All bytes go
 * through cBytes, and every list starts with an int32 count of its items.
 */
#include "tests/model/system/SysFile.h"

// Indexed by field number, so entry 0 is only a placeholder, and a 0 means every version stores
// the field. Example: field 3 reads 838, so a file of version 837 leaves it out and one of 838
// stores it. Field 39's 221 is only its lower bound.
const int kSysFieldFrom[SYS_FIELD_COUNT + 1] = {
    -1,                                                    // no field 0
    185, 0,   838, 0,   0,   205, 966, 170, 113, 855,     // 1-10
    184, 943, 933, 943, 157, 821, 932, 0,   191, 191,     // 11-20
    915, 0,   0,   167, 167, 188, 224, 167, 167, 188,     // 21-30
    224, 188, 192, 187, 187, 187, 187, 214, 221, 261,     // 31-40
    272, 287, 515, 289, 757, 525, 555, 637, 669, 677,     // 41-50
    695, 696, 697, 721, 728, 733, 744, 749, 752, 763,     // 51-60
    763, 768, 773, 781, 782, 783, 793, 805, 808, 818,     // 61-70
    818, 819, 822, 827, 831, 833, 837, 839, 841, 845,     // 71-80
    845, 845, 845, 861, 875, 894, 895, 896, 897, 904,     // 81-90
    912, 913, 670, 670, 880,                               // 91-95
};

// nField must lie in 0..SYS_FIELD_COUNT, the table's index range.
bool SysFieldStored(int nField, int nVersion)
{
    // Field 39 is the one field with an upper bound as well: 221 and 259 store it, while 220 and
    // 260 do not.
    if (nField == 39) return nVersion >= 221 && nVersion <= 259;
    // Example: field 1 has 185, so version 184 leaves it out and 185 or any later version stores
    // it.
    return nVersion >= kSysFieldFrom[nField];
}

// Fields 35 to 37 go out as single bytes in every version, and each other stored field as an
// int32.
bool SysFieldIsByte(int nField) { return nField >= 35 && nField <= 37; }

namespace {
// A flag list is an int32 count followed by each value written through I8.
void Flags(cBytes& b, const std::vector<int>& v)
{
    b.I32((long long)v.size());
    for (int n : v) b.I8(n);
}

// Same shape as Flags, but each value is a full int32.
void Ints(cBytes& b, const std::vector<int>& v)
{
    b.I32((long long)v.size());
    for (int n : v) b.I32(n);
}

void Strings(cBytes& b, const std::vector<std::string>& v)
{
    b.I32((long long)v.size());
    for (const std::string& s : v) b.Str(s);
}

// Each entry is two groups, each led by its member count of 1: first the shown flag, then the
// text. Items and ini rows use the same counted groups.
void Menu(cBytes& b, const std::vector<sOldText>& v)
{
    b.I32((long long)v.size());
    for (const sOldText& t : v) b.I32(1).I32(t.bShown).I32(1).Str(t.strText);
}
}

// The count written first and the loop that follows use the same SysFieldStored test, so they
// always agree.
std::vector<unsigned char> cSysFile::Record() const
{
    const int v = nVersion;
    cBytes b;
    int nCount = 0;
    for (int n = 1; n <= SYS_FIELD_COUNT; n++) nCount += SysFieldStored(n, v) ? 1 : 0;
    b.I32(nCount);
    for (int n = 1; n <= SYS_FIELD_COUNT; n++) {
        if (!SysFieldStored(n, v)) continue;
        if (SysFieldIsByte(n)) b.I8(vValues[(size_t)n]);
        else b.I32(vValues[(size_t)n]);
    }
    // The string group count is 2 from version 932, when the help text follows the title; before
    // that only the title follows a count of 1.
    b.I32(v >= 932 ? 2 : 1).Str(strTitle);
    if (v >= 932) b.Str(strHelp);

    Flags(b, vStock);
    if (v >= 501) Flags(b, vStockReset);
    b.I32((long long)vItems.size());
    for (const sOldItem& it : vItems) {
        // The int member count grows with the version: 3 before 204, 4 from 204 and 6 from 587.
        // Example: version 600 writes 6, then show, symbol, digits, number flag, warn value and
        // percent flag.
        b.I32(3 + (v >= 204 ? 1 : 0) + (v >= 587 ? 2 : 0)).I32(it.bShow).I32(it.bSymbol).I32(it.nDigits);
        if (v >= 204) b.I32(it.bShowNumber);
        if (v >= 587) b.I32(it.nWarnValue).I32(it.bWarnPercent);
        b.I32(1).Str(it.strLabel);
    }
    Ints(b, vLives);
    if (v >= 191) Ints(b, vLivesInfinite);
    // Ranking rows exist only from 186. Each row is a counted group holding its on flag, then an
    // int32 0, then its columns as a flag list.
    if (v >= 186) {
        b.I32((long long)vRanking.size());
        for (const sOldRank& r : vRanking) {
            b.I32(1).I32(r.bOn).I32(0);
            Flags(b, r.vColumns);
        }
    }
    Strings(b, vWords);
    Strings(b, vSounds);
    Ints(b, vBgm);
    if (v >= 202) Flags(b, vBgmLoop);
    Menu(b, vTitleMenu);
    Menu(b, vMapMenu);
    Menu(b, vOptionMenu);
    if (v >= 674) Strings(b, vRankingKinds);
    if (v >= 961) {
        Strings(b, vReplaySaveKinds);
        Strings(b, vReplayOrderKinds);
    }
    // Each ini row is two counted groups of 2: kind and default number, then key and default text.
    b.I32((long long)vIni.size());
    for (const sOldIni& o : vIni) b.I32(2).I32(o.nKind).I32(o.nDefault).I32(2).Str(o.strKey).Str(o.strDefault);
    return b.Get();
}

// A copy with a changed nVersion gives the same contents in an older layout.
std::vector<unsigned char> cSysFile::File() const
{
    return cBytes().I32(nVersion).Raw(Record()).Get();
}

// Only members that differ from zero or empty are set here. vValues starts all zero, and nVersion
// stays at 980.
cSysFile DefaultSysFile()
{
    cSysFile f;
    // Fields whose default is 1.
    const int anOnes[] = {4, 7, 11, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 45};
    for (int n : anOnes) f.vValues[(size_t)n] = 1;
    f.vValues[2] = 100;
    f.vValues[6] = 60;
    f.vValues[22] = 40;
    f.vValues[43] = 16;
    f.vValues[94] = 2;
    f.strHelp =
        "「手動登録」によるランキング登録はステージクリア時にF3キーを押しましょう。\r\n\r\n"
        "リプレイは自動保存の設定に関係なくF1・F2キーでも手動保存できます。\r\n"
        "F1キー:現在プレイ中のステージにおける今回のプレイを保存\r\n"
        "F2キー:現在プレイ中のステージにおける1つ前のプレイを保存\r\n\r\n"
        "「リプレイ再生順」の「ソート順＆ステージクリアのみ」では、ファイル名の最後が\r\n"
        "「_CLEAR_」となっているリプレイのみが再生対象となります。";
    // 25 stock flags. Of the 25 reset flags only 11 and 12 are set.
    f.vStock = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0};
    f.vStockReset = std::vector<int>(25, 0);
    f.vStockReset[11] = f.vStockReset[12] = 1;
    // Each row follows sOldItem's order: show, symbol, digits, number flag, warn value, warn
    // percent, label.
    f.vItems = {{1, 1, 4, 0, 0, 0, "スコア"},
                {1, 1, 3, 0, 0, 0, "スコア"},
                {1, 1, 0, 0, 0, 0, "HP"},
                {1, 1, 0, 0, 0, 0, "SP"},
                {1, 1, 2, 0, 0, 0, "人"}};
    f.vLives = {5, 5, 5, 99};
    f.vLivesInfinite = {1, 1, 1, 1};
    // Four rows of five columns; only the last row is off, with all its columns 0.
    f.vRanking = {{1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0}}};
    // 39 words, the size the record's text list has by default.
    f.vWords = {"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
                "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
                "ステージに挑む", "やっぱりやめる",
                "セーブする", "やっぱりやめる",
                "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
                "タイトルへ戻る", "やっぱりやめる",
                "しゅうりょう", "つづける", "リトライ", "マップへ戻る", "次のリプレイへ", "前のリプレイへ", "リプレイの選択へ",
                "リトライ", "マップへ戻る",
                "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録",
                "Cキー：ソートの切り替え", "Vキー：エクスプローラーで開く", "Aキー：ファイル情報の更新",
                "更新日時順↓（推奨）", "更新日時順↑", "ファイル名順↓", "ファイル名順↑"};
    f.vSounds = std::vector<std::string>(17);
    f.vBgm = {0, 0, 0, 0, 0, 0};
    f.vBgmLoop = {1, 1, 1, 1, 1, 1};
    f.vTitleMenu = {{1, "はじめから"}, {1, "つづきから"}, {1, "チャレンジ"}, {1, "フリー"},
                    {1, "リプレイ"},   {1, "オプション"}, {1, "しゅうりょう"}};
    f.vMapMenu = {{1, "セーブ"}, {1, "オートセーブ"}, {1, "もどる"}, {1, "タイトルへ"}};
    f.vOptionMenu = {{1, "カラー"},           {1, "ゲームパッド"},   {1, "BGM"},
                     {1, "SE"},               {1, "ランキング登録"}, {1, "ランキング登録名"},
                     {1, "リプレイ自動保存"}, {1, "リプレイ再生順"}, {1, "リプレイのメッセージ自動進行秒数"},
                     {1, "もどる"}};
    f.vRankingKinds = {"手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）", "自動登録（登録名固定）"};
    f.vReplaySaveKinds = {"自動保存しない", "ステージクリア時のみ", "全て保存"};
    f.vReplayOrderKinds = {"ソート順", "ソート順＆ステージクリアのみ", "同じリプレイをリピート"};
    // Rows follow the option table's positions, with row 8 FreeStage and row 3 VSync. FreeStage is
    // the only row of kind 1.
    f.vIni = {{0, 2, "Direct3D", ""},      {0, 0, "WindowMode", ""},    {0, 0, "Bpp", ""},
              {0, 2, "VSync", ""},         {0, 0, "D3D_FontCache", ""}, {0, 1, "DD_FontCache", ""},
              {0, 0, "DD_VideoStretch", ""}, {0, 1, "ShowFps", ""},      {1, 0, "FreeStage", ""},
              {0, 0, "English", ""},       {0, 1, "Midi_DirectMusic", ""}};
    return f;
}
