/*
 * Holds the fixed default tables the System record starts from: label lists for choice boxes, each
 * ended by an empty string, and the default words, menu texts, replay help, stock flags, lives and
 * System.ini options. Each table sized by a count constant is read by position, so entries must
 * keep their order. An array given fewer initializers than its size gets null pointers, empty
 * strings or zeros for the rest, and one given more fails to compile.
 */
#include "model/system/SystemLabels.h"
#include "model/flow/LabelArray.h"
#include "model/system/SysRecords.h"

// The empty string after the last label ends the list; a new label goes before it, and the array
// size grows by one.
const std::string CharaDrawTypeLabels[3] LABELS_FIRST = {"速度重視", "互換性重視", ""};
const std::string ReplayFileNameLabels[3] LABELS_FIRST = {
    "[年]_[月日]_[時分秒]_[ステージファイル名]_[バリエーションの変数番号]_[バリエーションの値]_[ステージクリアしたか]",
    "[年]_[月日]_[時分秒]_[ステージ名]_[バリエーションの変数番号]_[バリエーションの値]_[ステージクリアしたか]",
    "",
};
const std::string BitmapFormatLabels[3] LABELS_FIRST = {"256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし",
                                                       ""};
// Direct3D offers two colour depths and DirectDraw three, each list again ended by the empty
// string.
const std::string D3DBppLabels[3] LABELS_FIRST = {"32bit(1677万色)", "16bit(32768色)", ""};
const std::string DDBppLabels[4] LABELS_FIRST = {"32bit(1677万色)", "16bit(32768色)", "8bit(256色)", ""};
// 122 font names plus the ending empty string make the size 123; adding a name means raising the
// size too.
const std::string FontNameLabels[123] LABELS_FIRST = {
    "System", "Terminal", "FixedSys", "Roman", "Script", "Modern", "Small Fonts", "MS Serif", "WST_Czec",
    "WST_Engl", "WST_Fren", "WST_Germ", "WST_Ital", "WST_Span", "WST_Swed", "Courier", "MS Sans Serif",
    "Marlett", "Arial", "Arial CE", "Arial CYR", "Arial Greek", "Arial TUR", "Arial Baltic", "Courier New",
    "Courier New CE", "Courier New CYR", "Courier New Greek", "Courier New TUR", "Courier New Baltic",
    "Lucida Console", "Lucida Sans Unicode", "Times New Roman", "Times New Roman CE", "Times New Roman CYR",
    "Times New Roman Greek", "Times New Roman TUR", "Times New Roman Baltic", "Wingdings", "Symbol",
    "Verdana", "Arial Black", "Comic Sans MS", "Impact", "Georgia", "Franklin Gothic Medium",
    "Palatino Linotype", "Tahoma", "Trebuchet MS", "Webdings", "Estrangelo Edessa", "Gautami", "Latha",
    "Mangal", "MV Boli", "Raavi", "Shruti", "Tunga", "Sylfaen", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic",
    "ＭＳ 明朝", "ＭＳ Ｐ明朝", "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum", "DotumChe", "Batang",
    "BatangChe", "Gungsuh", "GungsuhChe", "SimSun", "NSimSun", "SimSun-PUA", "SimHei", "MingLiU", "PMingLiU",
    "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic", "Garamond",
    "MS Outlook", "HGｺﾞｼｯｸE", "HGPｺﾞｼｯｸE", "HGSｺﾞｼｯｸE", "HG丸ｺﾞｼｯｸM-PRO", "HG創英角ｺﾞｼｯｸUB", "HGP創英角ｺﾞｼｯｸUB",
    "HGS創英角ｺﾞｼｯｸUB", "HG創英角ﾎﾟｯﾌﾟ体", "HGP創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体", "HG正楷書体-PRO", "InMusicSym", "Kartika",
    "Vrinda", "メイリオ", "MT Extra", "HGｺﾞｼｯｸM", "HGPｺﾞｼｯｸM", "HGSｺﾞｼｯｸM", "HG行書体", "HGP行書体", "HGS行書体",
    "HG教科書体", "HGP教科書体", "HGS教科書体", "HG明朝B", "HGP明朝B", "HGS明朝B", "HG明朝E", "HGP明朝E", "HGS明朝E",
    "HG創英ﾌﾟﾚｾﾞﾝｽEB", "HGP創英ﾌﾟﾚｾﾞﾝｽEB", "HGS創英ﾌﾟﾚｾﾞﾝｽEB", "OCRB", "Sydnie", "",
};

// The groups follow the order the comments give; an entry inserted in the middle shifts every
// later word to another index. Repeated texts, such as the two cancel answers of the world map,
// are separate entries, so each index can be renamed on its own.
const char* const SysDefaultWords[SYS_WORD_COUNT] = {
    // general
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    // ranking columns
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    // world map: play confirmation, save confirmation
    "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
    // world map menu: automatic saving
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
    // world map menu: back to the title
    "タイトルへ戻る", "やっぱりやめる",
    // pause menu
    "しゅうりょう", "つづける", "リトライ", "マップへ戻る", "次のリプレイへ", "前のリプレイへ", "リプレイの選択へ",
    // menu after death
    "リトライ", "マップへ戻る",
    // key help
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録",
    // key help of the replay mode
    "Cキー：ソートの切り替え", "Vキー：エクスプローラーで開く", "Aキー：ファイル情報の更新",
    // names of the replay sort orders
    "更新日時順↓（推奨）", "更新日時順↑", "ファイル名順↓", "ファイル名順↑",
};

// Each menu table is sized by its count constant, so its texts must match that count in number and
// in order.
const char* const SysDefaultTitleMenu[SYS_TITLE_MENU_COUNT] = {"はじめから", "つづきから", "チャレンジ", "フリー",
                                                               "リプレイ",   "オプション", "しゅうりょう"};
const char* const SysDefaultMapMenu[SYS_MAP_MENU_COUNT] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
const char* const SysDefaultOptionMenu[SYS_OPTION_MENU_COUNT] = {
    "カラー",           "ゲームパッド",   "BGM",
    "SE",               "ランキング登録", "ランキング登録名",
    "リプレイ自動保存", "リプレイ再生順", "リプレイのメッセージ自動進行秒数",
    "もどる",
};
const char* const SysDefaultRankingKinds[SYS_RANKING_KIND_COUNT] = {"手動登録（登録名入力）", "手動登録（登録名固定）",
                                                                    "自動登録（登録名入力）", "自動登録（登録名固定）"};
const char* const SysDefaultReplaySaveKinds[SYS_REPLAY_SAVE_KIND_COUNT] = {"自動保存しない", "ステージクリア時のみ",
                                                                           "全て保存"};
const char* const SysDefaultReplayOrderKinds[SYS_REPLAY_ORDER_KIND_COUNT] = {
    "ソート順", "ソート順＆ステージクリアのみ", "同じリプレイをリピート"};
// Adjacent literals join into one string, with CR LF between its lines and none after the last
// line.
const char* const SysDefaultReplayHelp =
    "「手動登録」によるランキング登録はステージクリア時にF3キーを押しましょう。\r\n"
    "\r\n"
    "リプレイは自動保存の設定に関係なくF1・F2キーでも手動保存できます。\r\n"
    "F1キー:現在プレイ中のステージにおける今回のプレイを保存\r\n"
    "F2キー:現在プレイ中のステージにおける1つ前のプレイを保存\r\n"
    "\r\n"
    "「リプレイ再生順」の「ソート順＆ステージクリアのみ」では、ファイル名の最後が\r\n"
    "「_CLEAR_」となっているリプレイのみが再生対象となります。";

// Graphic, basic animation set, maximum HP and SP, body-contact power and impact, impact
// resistance, ease of stopping and action are carried; remaining HP and SP are reset.
const unsigned char SysDefaultStock[SYS_STOCK_COUNT] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                        1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0};
// Parallel to SysDefaultStock: the byte at each index belongs to the same stock item as the byte
// at that index there.
const unsigned char SysDefaultStockReset[SYS_STOCK_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
                                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// One count per play mode, in play-mode order.
const int SysDefaultLives[SYS_PLAY_MODE_COUNT] = {5, 5, 5, 99};

// Entry i is option table entry i: IniOptionTargets pairs each index with a setting, and
// ApplyOption in SystemIni.cpp matches keys by this index. Entry 8 must therefore stay the
// FreeStage text at INI_FREESTAGE_ENTRY, and the numeric entries must keep their places. Each key
// equals the name of the SystemIniSettings member its entry fills.
const sIniOptionDefault SysDefaultIniOptions[SYS_INI_OPTION_COUNT] = {
    {"Direct3D", INI_NUMBER, 2},      {"WindowMode", INI_NUMBER, 0},    {"Bpp", INI_NUMBER, 0},
    {"VSync", INI_NUMBER, 2},         {"D3D_FontCache", INI_NUMBER, 0}, {"DD_FontCache", INI_NUMBER, 1},
    {"DD_VideoStretch", INI_NUMBER, 0}, {"ShowFps", INI_NUMBER, 1},     {"FreeStage", INI_TEXT, 0},
    {"English", INI_NUMBER, 0},       {"Midi_DirectMusic", INI_NUMBER, 1},
};
