// The one-line descriptions of commands: a golden line per command kind and item-effect kind,
// the time forms and move estimates, and references that no longer name anything.
#include "common/log/Log.h"
#include "model/flow/CmdText.h"
#include "model/flow/EdCmd.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/ParamTable.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "tests/model/ModelState.h"
#include <functional>

namespace {

// Formats into an empty string, so the result is the command's line alone; CmdToText appends to
// what it is given.
std::string Line(const cEdCmd& c)
{
    std::string s;
    CmdToText(s, c);
    return s;
}

// A flow command of the kind with its full parameter count, the given positions set.
cEdCmd Cmd(int nKind, std::initializer_list<std::pair<int, int>> vSet = {}, int nTime = 0)
{
    // Sizes the parameters with CmdParamCount for the kind, so every position reads 0 unless it is
    // set below.
    cEdCmd c = MakeCmd(CMDSET_FLOW, nKind, std::vector<int>((size_t)CmdParamCount(CMDSET_FLOW, nKind), 0));
    // Each pair is (position, value); the position must be below the kind's parameter count.
    for (auto& p : vSet) c.m_vParam[(size_t)p.first] = p.second;
    // The time is stored as a short. Some kinds show their own time instead: game wait shows its
    // parameter 25, not 99, and warp shows 0.
    c.m_sTime = (short)nTime;
    return c;
}

// Returns a copy with the parallel flag set; the line then starts with "P-", as in "P-30" for a
// wait of 30.
cEdCmd Parallel(cEdCmd c)
{
    c.m_cParallel = 1;
    return c;
}

// Sets the text that message and code lines show as their details.
cEdCmd Text(cEdCmd c, const char* psz)
{
    c.m_strText = psz;
    return c;
}

// Builds a command of the kind and time, creates its move record, then lets f fill the record.
cEdCmd MoveCmd(int nKind, int nTime, const std::function<void(cEdMove&)>& f)
{
    cEdCmd c = Cmd(nKind, {}, nTime);
    // The record must exist before f is called, because f writes through m_pMove.
    c.NewMove();
    f(*c.m_pMove);
    return c;
}

// The shot-record counterpart of MoveCmd, used for shots, swords and summons.
cEdCmd ShotCmd(int nKind, int nTime, const std::function<void(cEdShot&)>& f)
{
    cEdCmd c = Cmd(nKind, {}, nTime);
    c.NewShot();
    f(*c.m_pShot);
    return c;
}

// Replaces the list with one default element per name, so the first name is index 0, and the
// commands below refer to entries by position.
template <class T>
void Names(std::vector<T>& v, std::initializer_list<const char*> vNames)
{
    v.assign(vNames.size(), T());
    size_t i = 0;
    for (const char* p : vNames) v[i++].m_strName = p;
}

// One golden check: a label printed on failure, the command, and the line it must produce.
struct sCase {
    const char* pszWhat;
    cEdCmd cmd;
    std::string strLine;
};

class CmdText : public ModelState {
protected:
    // Fills the database, the palettes and the variable names with small known lists whose names
    // and times the golden lines quote.
    void SetUp() override
    {
        ModelState::SetUp();
        // Both tables are set up before any line is formatted.
        InitParamTable();
        InitScrollStateTable();
        cEdDatabase& db = g_Database;
        Names(db.m_vAnimeSet, {"標準", "ザコ"});
        Names(db.m_vAnime, {"なし", "歩く", "長い"});
        // Animation 1 has patterns of 5 and 7, so running it shows as 0(12).
        db.m_vAnime[1].m_vPattern.resize(2);
        db.m_vAnime[1].m_vPattern[0].m_nTime = 5;
        db.m_vAnime[1].m_vPattern[1].m_nTime = 7;
        // Animation 2 has three patterns of 6000, 18000 in all, which shows capped as 0(9999).
        db.m_vAnime[2].m_vPattern.resize(3);
        for (auto& p : db.m_vAnime[2].m_vPattern) p.m_nTime = 6000;
        Names(db.m_vEffect, {"", "爆発"});
        db.m_vEffect[1].m_vFrame.resize(3);
        // Effect 1 has frames of 3, 4 and 5, which show as 0(12).
        for (int i = 0; i < 3; i++) db.m_vEffect[1].m_vFrame[(size_t)i].m_nTime = 3 + i;
        Names(db.m_vCharaEffect, {"なし", "点滅"});
        // Parameter 1 gives the character effect's time: 0(15), or 0(30) when it runs there and
        // back.
        db.m_vCharaEffect[1].m_anParam[1] = 15;
        Names(db.m_vScreenEffect, {"なし", "揺れ"});
        // Screen effect 1 shows as 0(20).
        db.m_vScreenEffect[1].m_anParam[1] = 20;
        Names(db.m_vPicture, {"", "タイトル"});
        Names(db.m_vSound, {"", "ジャンプ音", "爆発音"});
        Names(db.m_vBgm, {"", "ステージ1"});
        Names(db.m_vSwordType, {"剣", "槍"});

        // The common palette answers palette 0; its block entry 2 reads 「002 土」.
        cPaletteLists& common = CommonPalette();
        Names(common.m_vBlock, {"", "レンガ", "土"});
        Names(common.m_vChara, {"", "主人公", "スライム"});
        Names(common.m_vItem, {"", "コイン"});
        // The stage palette answers palette 1, where block 2 is 床; its item list has 鍵 at 1, and
        // its character list has only entry 0.
        Names(m_StagePalette.m_vBlock, {"", "氷", "床"});
        Names(m_StagePalette.m_vChara, {""});
        Names(m_StagePalette.m_vItem, {"", "鍵"});
        // Points at the fixture's own member, which lives as long as the fixture.
        SetStagePalette(&m_StagePalette);

        // The global lists are saved here and put back in TearDown, so other tests see them
        // unchanged.
        m_vOldCommonVars = g_CommonVarList;
        g_CommonVarList.assign(VAR_COUNT, cValInfo());
        // Only common variable 3 and stage variable 7 get names, quoted as 「003 スコア倍率」 and 「007
        // 鍵の数」.
        g_CommonVarList[3].m_strName = "スコア倍率";
        m_vOldStageVars = g_Stage.m_vVarInfo;
        g_Stage.m_vVarInfo.assign(VAR_COUNT, cValInfo());
        g_Stage.m_vVarInfo[7].m_strName = "鍵の数";
    }
    void TearDown() override
    {
        // Restores the saved lists before the base tear-down runs.
        g_CommonVarList = m_vOldCommonVars;
        g_Stage.m_vVarInfo = m_vOldStageVars;
        ModelState::TearDown();
    }

    cPaletteLists m_StagePalette;
    std::vector<cValInfo> m_vOldCommonVars;
    std::vector<cValInfo> m_vOldStageVars;
};

// The golden lines of the flow command kinds, several forms of each where the form depends on
// the settings.
std::vector<sCase> FlowCases()
{
    using F = FlowCmd::eKind;
    // Each line has the form "time ◆ kind name ◆ details". "P-" appears for parallel commands and
    // for some settings without the flag, such as a message shown until the stage ends. A bare "?"
    // is a time that cannot be known, a trailing "?" marks a one-decimal estimate, and "(n)" gives
    // a duration.
    return {
        {"wait", Cmd(F::Wait, {}, 30), "30 ◆ ウエイト ◆"},
        {"wait in parallel", Parallel(Cmd(F::Wait, {}, 30)), "P-30 ◆ ウエイト ◆"},
        {"line move by direction", MoveCmd(F::LineMove, 20, [](cEdMove& m) {
             // Direction 3 shows as 右, followed by the angle.
             m.m_cDirection = 3;
             m.m_sAngle = 45;
             m.m_sSpeed = 15;
         }),
         "20 ◆ 直線移動 ◆ 右45 時20 速15"},
        {"line move by time and distance", MoveCmd(F::LineMove, 12, [](cEdMove& m) {
             // Speed spec 1 shows the time and the distance instead of the speed.
             m.m_cSpeedSpec = 1;
             m.m_sDistance = 4;
         }),
         "12 ◆ 直線移動 ◆ 前 時12 距4"},
        {"line move estimate", MoveCmd(F::LineMove, 0, [](cEdMove& m) {
             // Spec type 1 aims at a target, shown as 目標(x,y).
             m.m_cSpecType = 1;
             m.m_cUseTargetX = 1;
             m.m_cUseTargetY = 1;
             m.m_sTargetX = 5;
             m.m_sTargetY = -3;
             // Speed spec 2 replaces the time with an estimate from speed and distance: 10.7 here,
             // 13.3 for distance 5 at speed 10, and 8.0 for distance 9 at speed 30.
             m.m_cSpeedSpec = 2;
             m.m_sSpeed = 20;
             m.m_sDistance = 8;
         }),
         "10.7? ◆ 直線移動 ◆ 目標(5,-3) 速20 距8"},
        {"line move estimate in dots, in parallel", Parallel(MoveCmd(F::LineMove, 0, [](cEdMove& m) {
             m.m_cSpecType = 1;
             // An axis not in use shows as "-".
             m.m_cUseTargetY = 0;
             m.m_sTargetX = 5;
             m.m_cSpeedSpec = 2;
             m.m_sSpeed = 20;
             m.m_sDistance = 8;
             // Distance unit 1 appends "dot" and shrinks the estimate for the same numbers from
             // 10.7 to 0.7.
             m.m_cDistanceUnit = 1;
         })),
         "P-0.7? ◆ 直線移動 ◆ 目標(5,-) 速20 距8dot"},
        {"line move without speed", MoveCmd(F::LineMove, 0, [](cEdMove& m) {
             m.m_cSpecType = 1;
             m.m_cUseTargetX = 0;
             m.m_sTargetY = 9;
             m.m_cSpeedSpec = 2;
             // A speed of 0 gives an estimate of 0.0.
             m.m_sSpeed = 0;
             m.m_sDistance = 8;
         }),
         "0.0? ◆ 直線移動 ◆ 目標(-,9) 速0 距8"},
        {"line move toward no axis", MoveCmd(F::LineMove, 6, [](cEdMove& m) {
             // With no axis in use the target shows (-,-); the speed was never set and shows the
             // new record's 10.
             m.m_cSpecType = 1;
             m.m_cUseTargetX = 0;
             m.m_cUseTargetY = 0;
         }),
         "6 ◆ 直線移動 ◆ 目標(-,-) 時6 速10"},
        {"ground turn move", MoveCmd(F::GroundTurnMove, 40, [](cEdMove& m) { m.m_sSpeed = 10; }),
         "40 ◆ 地上折り返し移動 ◆ 時40 速10"},
        {"ground turn move estimate", MoveCmd(F::GroundTurnMove, 40, [](cEdMove& m) {
             m.m_cSpeedSpec = 2;
             m.m_sSpeed = 30;
             m.m_sDistance = 9;
         }),
         "8.0? ◆ 地上折り返し移動 ◆ 速30 距9"},
        {"circle move by speed", MoveCmd(F::CircleMove, 0, [](cEdMove& m) {
             // By speed, the circle's time is an estimate (20.0?), and the angles show as 0～360.
             m.m_cSpeedSpec = 1;
             m.m_sSpeed = 30;
             m.m_sDistance = 360;
         }),
         "20.0? ◆ 円移動 ◆ 速30 角0～360"},
        {"circle move by time", MoveCmd(F::CircleMove, 50, [](cEdMove& m) {
             // m_sDistance holds the end angle here, giving 90～180.
             m.m_sAngle = 90;
             m.m_sDistance = 180;
         }),
         "50 ◆ 円移動 ◆ 時50 角90～180"},
        {"rush move", MoveCmd(F::RushMove, 10, [](cEdMove& m) {
             // Target numbers show one higher: 1 shows as ターゲット2, and the default 0 as ターゲット1.
             m.m_cTargetNo = 1;
             m.m_sSpeed = 40;
         }),
         "10 ◆ 突撃移動 ◆ ターゲット2 時10 速40"},
        {"homing move estimate", MoveCmd(F::HomingMove, 0, [](cEdMove& m) {
             m.m_cSpeedSpec = 2;
             m.m_sSpeed = 10;
             m.m_sDistance = 5;
         }),
         "13.3? ◆ 誘導移動 ◆ ターゲット1 速10 距5"},
        {"offscreen move to a target", MoveCmd(F::OffscreenMove, 25, [](cEdMove& m) {
             m.m_cSpecType = 1;
             m.m_sTargetX = 7;
             m.m_sTargetY = 8;
             m.m_sSpeed = 3;
         }),
         "25 ◆ 画面外回避移動 ◆ 目標(7,8) 時25 速3"},
        {"offscreen move by direction", MoveCmd(F::OffscreenMove, 25, [](cEdMove& m) { m.m_cDirection = 6; }),
         "25 ◆ 画面外回避移動 ◆ 上 時25 速10"},
        {"disable move", Cmd(F::DisableMove, {}, 15), "15 ◆ 移動の無効化 ◆"},
        {"turn", Cmd(F::Turn, {{0, 1}}), "0 ◆ 向き変更 ◆ 右を向く"},
        {"jump", Cmd(F::Jump, {{0, 0}, {2, 4}}), "? ◆ ジャンプ ◆ 高さ4"},
        {"jump between heights, in parallel", Parallel(Cmd(F::Jump, {{0, 2}, {2, 6}, {4, 2}})),
         "P-? ◆ ジャンプ ◆ 高さ2～6"},
        {"shot", ShotCmd(F::Shot, 5, [](cEdShot& s) {
             // Formation 2 shows as 拡散, and 3 shots with 1 clone as 数3(1); move type 1 adds
             // 主人公を狙う.
             s.m_cFormation = 2;
             s.m_cCount = 3;
             s.m_cClones = 1;
             s.m_sSpeed = 8;
             s.m_nPower = 10;
             s.m_cMoveType = 1;
         }),
         "5 ◆ ショット ◆ 拡散 数3(1) 前 速8 威10 主人公を狙う"},
        {"shot at an angle", ShotCmd(F::Shot, 5, [](cEdShot& s) {
             // Direction 1 with angle -30 shows as 後-30.
             s.m_cDirection = 1;
             s.m_sAngle = -30;
             s.m_cCount = 1;
         }),
         "5 ◆ ショット ◆ 直進A 数1(0) 後-30 速0 威0 直進"},
        {"sword", ShotCmd(F::Sword, 12, [](cEdShot& s) {
             // Move type 1 picks the second sword type name, 槍.
             s.m_cMoveType = 1;
             s.m_nPower = 25;
         }),
         "12 ◆ ソード ◆ 槍 威25"},
        {"summon block", ShotCmd(F::SummonBlock, 0, [](cEdShot& s) { s.m_sEntry = 2; }),
         "0 ◆ ブロック召喚 ◆ 「002 土」"},
        {"summon block from the stage palette", ShotCmd(F::SummonBlock, 0, [](cEdShot& s) {
             // Summon mode 2 with palette 1 reads the stage palette, where block 2 is 床.
             s.m_cSummonMode = 2;
             s.m_cPalette = 1;
             s.m_sEntry = 2;
         }),
         "0 ◆ ブロック召喚 ◆ 「002 床」"},
        {"summon block past the stage palette", ShotCmd(F::SummonBlock, 0, [](cEdShot& s) {
             // Entry 5 is past the stage palette's three blocks, so the name is empty while the
             // padded number still shows.
             s.m_cPalette = 1;
             s.m_sEntry = 5;
         }),
         "0 ◆ ブロック召喚 ◆ 「005 」"},
        {"erase blocks", ShotCmd(F::SummonBlock, 0, [](cEdShot& s) { s.m_cSummonMode = 1; }),
         "0 ◆ ブロック召喚 ◆ ブロックを消す"},
        {"summon character", ShotCmd(F::SummonChara, 0, [](cEdShot& s) { s.m_sEntry = 2; }),
         "0 ◆ キャラ召喚 ◆ 「002 スライム」"},
        {"summon item", ShotCmd(F::SummonItem, 3, [](cEdShot& s) { s.m_sEntry = 1; }),
         "3 ◆ アイテム召喚 ◆ 「001 コイン」"},
        {"summon from another palette", ShotCmd(F::SummonItem, 3, [](cEdShot& s) {
             // Palette 2 gives an empty name next to the number.
             s.m_cPalette = 2;
             s.m_sEntry = 1;
         }),
         "3 ◆ アイテム召喚 ◆ 「001 」"},
        {"flow operation", Cmd(F::FlowOp, {{0, 3}, {1, 1}, {3, 2}}), "0 ◆ フローの操作 ◆ ターゲット2 の このフロー以外全て を 再開"},
        {"flow operation by ID with conditions", [] {
             // An enabled condition list adds ★条件あり★ to the line.
             cEdCmd c = Cmd(F::FlowOp, {{0, 1}, {1, 2}, {2, 3}});
             c.NewCondList();
             c.m_pCondList->m_cEnabled = 1;
             return c;
         }(),
         "0 ◆ フローの操作 ◆ 自分 の 指定IDのフロー を 終了 (ID:C)  ★条件あり★"},
        {"flow operation with conditions switched off", [] {
             // A condition list that exists but is not enabled adds nothing.
             cEdCmd c = Cmd(F::FlowOp, {});
             c.NewCondList();
             return c;
         }(),
         "0 ◆ フローの操作 ◆ 自分 の このフロー を 開始"},
        {"stage clear", Cmd(F::StageClear, {{0, 1}, {1, 3}}), "0 ◆ ステージクリア ◆"},
        {"game wait", Cmd(F::GameWait, {{0, 25}}, 99), "25 ◆ ゲームウエイト ◆"},
        {"game wait in parallel", Parallel(Cmd(F::GameWait, {{0, 25}})), "P-25 ◆ ゲームウエイト ◆"},
        {"message with choices", Parallel(Text(Cmd(F::Message, {{19, 1}}), "はい／いいえ")),
         "? ◆ メッセージ ◆ 選択肢 はい／いいえ"},
        {"message until the stage ends", Text(Cmd(F::Message, {{6, 1}, {19, 1}}), "こんにちは"),
         "P-0(∞) ◆ メッセージ ◆ こんにちは"},
        {"message for a time, in parallel", Parallel(Text(Cmd(F::Message, {{6, 2}, {7, 30}}), "こんにちは")),
         "P-0(30) ◆ メッセージ ◆ こんにちは"},
        {"message for a time", Text(Cmd(F::Message, {{6, 2}, {7, 70000}}), "a"), "0(4464) ◆ メッセージ ◆ a"},
        {"message erased", Text(Cmd(F::Message, {{6, 2}, {15, 1}}), "x"), "P-0 ◆ メッセージ ◆ メッセージの消去"},
        {"message of an unknown time kind", Text(Cmd(F::Message, {{6, 3}}), "x"), " ◆ メッセージ ◆ x"},
        {"warp by direction", MoveCmd(F::Warp, 7, [](cEdMove& m) {
             // The warp line shows 0 whatever the time is set to (7 here).
             m.m_cDirection = 2;
             m.m_sDistance = 4;
         }),
         "0 ◆ ワープ ◆ 方向と距離で指定 左 距4"},
        {"warp from a target", MoveCmd(F::Warp, 0, [](cEdMove& m) {
             // Spec type 3 is measured from target 3.
             m.m_cSpecType = 3;
             m.m_sDistance = 2;
         }),
         "0 ◆ ワープ ◆ ターゲット3からの方向と距離で指定 前 距2"},
        {"warp to coordinates", MoveCmd(F::Warp, 0, [](cEdMove& m) {
             m.m_cSpecType = 5;
             // Target type 1 shows 絶対座標; the default shows 相対座標, as in the next case.
             m.m_cTargetType = 1;
             m.m_cUseTargetY = 0;
             m.m_sTargetX = 10;
         }),
         "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (10,-)"},
        {"warp to both coordinates", MoveCmd(F::Warp, 0, [](cEdMove& m) {
             m.m_cSpecType = 5;
             m.m_cUseTargetX = 1;
             m.m_cUseTargetY = 1;
             m.m_sTargetX = 1;
             m.m_sTargetY = 2;
         }),
         "0 ◆ ワープ ◆ 目標座標で指定 相対座標 (1,2)"},
        {"target", Cmd(F::Target, {{0, 0}, {1, 2}}), "0 ◆ ターゲットの設定 ◆ ターゲット1 を 最も近いキャラ にする"},
        {"status plus a constant", Cmd(F::StatusOp, {{3, 1}, {4, 1}, {6, 1}, {8, 5}}),
         "0 ◆ ステータスの操作 ◆ ターゲット1 の HP を ＋ 5"},
        {"stage variable set to a random number", Cmd(F::StatusOp, {{0, 1}, {1, 1}, {2, 7}, {7, 1}, {9, 1}, {10, 6}}),
         "0 ◆ ステータスの操作 ◆ 「007 鍵の数」を ＝ 1～6"},
        {"coordinate minus a system status in percent",
         Cmd(F::StatusOp, {{4, 6}, {20, 2}, {6, 2}, {7, 2}, {13, 5}, {14, 3}, {16, 1}}),
         "0 ◆ ステータスの操作 ◆ 自分 の X座標 (画面座標) を － スコア%"},
        {"character variables", Cmd(F::StatusOp, {{3, 2}, {2, 3}, {6, 3}, {7, 2}, {13, 4}, {12, 8}}),
         "0 ◆ ステータスの操作 ◆ ターゲット2 の 「3 キャラ変数-3」を × ターゲット4 の 「8 キャラ変数-8」"},
        {"system status from a common variable", Cmd(F::StatusOp, {{3, 5}, {6, 4}, {7, 3}, {11, 0}, {12, 3}}),
         "0 ◆ ステータスの操作 ◆ 時間 を ÷ 「003 スコア倍率」"},
        {"return values and a coordinate", Cmd(F::StatusOp, {{0, 2}, {5, 1}, {6, 5}, {7, 2}, {13, 1}, {14, 7}, {21, 1}}),
         "0 ◆ ステータスの操作 ◆ 戻り値B を ÷ X の余り ターゲット1 の Y座標 (絶対座標)"},
        {"status from a return value", Cmd(F::StatusOp, {{3, 0}, {4, 2}, {6, 6}, {7, 4}, {15, 0}}),
         "0 ◆ ステータスの操作 ◆ 自分 の SP を X ％ 戻り値A"},
        {"status from another target's status", Cmd(F::StatusOp, {{4, 3}, {7, 2}, {13, 3}, {14, 13}}),
         "0 ◆ ステータスの操作 ◆ 自分 の 最大HP を ＝ ターゲット3 の 防御力"},
        {"variable of no scope", Cmd(F::StatusOp, {{0, 1}, {1, 2}, {2, 7}, {7, 3}, {11, 2}, {12, 1}}),
         "0 ◆ ステータスの操作 ◆ ＝"},
        {"character state", Cmd(F::StatusOp2, {{0, 0}, {1, 5}, {2, 2}}),
         "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×4 にする"},
        {"state of a target", Cmd(F::StatusOp2, {{0, 3}, {1, 3}, {2, 2}}),
         "0 ◆ ステータスの操作2 ◆ ターゲット3 の 飛行 を ON (ブロックに当たる) にする"},
        {"scroll state", Cmd(F::StatusOp2, {{0, 5}, {1, 0}, {2, 1}}),
         "0 ◆ ステータスの操作2 ◆ 横スクロール を オートスクロール にする"},
        {"vanish in a faction", Cmd(F::Vanish, {{0, 1}, {1, 3}}), "0 ◆ 消滅 ◆ ショット 画面内 対象勢力3"},
        {"vanish children", Cmd(F::Vanish, {{0, 2}, {1, 3}, {2, 1}}), "0 ◆ 消滅 ◆ 子以下のキャラ"},
        {"get item", Cmd(F::GetItem, {{1, 1}}, 2), "2 ◆ アイテムの取得 ◆ 「001 コイン」"},
        {"get item from the stage palette", Cmd(F::GetItem, {{0, 1}, {1, 1}}), "0 ◆ アイテムの取得 ◆ 「001 鍵」"},
        {"graphic", Cmd(F::Graphic, {{1, 5}}), "0 ◆ グラフィックの変更 ◆"},
        {"animation set", Cmd(F::AnimeSet, {{0, 1}}), "0 ◆ 基本アニメセットの変更 ◆ ザコ"},
        {"animation", Cmd(F::Anime, {{0, 1}}), "0(12) ◆ アニメの実行 ◆ 歩く"},
        {"long animation", Parallel(Cmd(F::Anime, {{0, 2}})), "P-0(9999) ◆ アニメの実行 ◆ 長い"},
        {"animation ended", Cmd(F::Anime, {{0, 1}, {1, 1}}), "P-0 ◆ アニメの実行 ◆ 歩く を 終了"},
        {"effect", Cmd(F::Effect, {{0, 1}}), "0(12) ◆ エフェクトの実行 ◆ 爆発"},
        {"effect erased", Cmd(F::Effect, {}), "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去"},
        {"character effect there and back", Cmd(F::CharaEffect, {{0, 1}, {1, 2}, {2, 1}}),
         "0(30) ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
        {"character effect", Cmd(F::CharaEffect, {{0, 1}}), "0(15) ◆ キャラエフェクトの実行 ◆ 点滅"},
        {"no character effect", Cmd(F::CharaEffect, {{1, 1}}), "0(0) ◆ キャラエフェクトの実行 ◆ なし"},
        {"screen effect", Cmd(F::ScreenEffect, {{0, 1}, {1, 1}}), "0(20) ◆ 画面エフェクトの実行 ◆ 揺れ 反転実行"},
        {"picture for a time", Cmd(F::Picture, {{0, 1}, {8, 2}, {9, 50}}), "0(50) ◆ ピクチャーの表示 ◆ タイトル"},
        {"picture until the key", Parallel(Cmd(F::Picture, {{0, 1}})), "? ◆ ピクチャーの表示 ◆ タイトル"},
        {"picture until the stage ends", Cmd(F::Picture, {{0, 1}, {8, 1}}), "P-0(∞) ◆ ピクチャーの表示 ◆ タイトル"},
        {"picture erased", Cmd(F::Picture, {{8, 2}}), "P-0 ◆ ピクチャーの表示 ◆ ピクチャーの消去"},
        {"screen colour flashing", Cmd(F::ScreenColor, {{0, 255}, {3, 50}, {5, 10}, {6, 1}, {7, 3}}),
         "0(30) ◆ 画面の色を変更 ◆ R255 G0 B0 50% 瞬間表示 × 3"},
        {"screen colour back", Cmd(F::ScreenColor, {{4, 1}, {5, 5}}), "0(5) ◆ 画面の色を変更 ◆ 元に戻す"},
        {"background", Cmd(F::Back, {{0, 2}, {1, 1}}), "0 ◆ 背景の変更 ◆ 2番 を 非表示"},
        {"sound", Cmd(F::Sound, {{0, 2}}), "0 ◆ 効果音の再生 ◆ 爆発音"},
        {"music", Cmd(F::Bgm, {{0, 1}}), "0 ◆ BGMの再生 ◆ ステージ1"},
        {"code", Text(Cmd(F::Code), "$C1=5"), "0 ◆ コードの実行 ◆ $C1=5"},
        {"arrangement by a common variable", Cmd(F::Arrange, {{0, 11}, {1, 28}, {2, 1}, {3, 0}, {4, 3}}),
         "0 ◆ アレンジ ◆ 次の 「ショット」 の 威力 ＋ 「003 スコア倍率」"},
        {"arrangement by a stage variable", Cmd(F::Arrange, {{0, 35}, {3, 1}, {4, 7}}),
         "0 ◆ アレンジ ◆ 次の 「効果音の再生」 の 効果音 ＝ 「007 鍵の数」"},
        {"arrangement by a character variable", Cmd(F::Arrange, {{0, 2}, {3, 2}, {4, 4}}),
         "0 ◆ アレンジ ◆ 次の 「直線移動」 の 目標X ＝ 「004 4 キャラ変数-4」"},
        {"arrangement of a kind without parameters", Cmd(F::Arrange, {{0, 37}}),
         "0 ◆ アレンジ ◆ ※不正です。設定を見直して下さい。"},
        {"loop", Cmd(F::Loop, {{0, 3}, {1, 2}}), "0 ◆ ループ ◆ 後続 2 個のコマンドを 3 回繰り返す"},
    };
}

// The flow formatter of every kind is covered.
bool CoversEveryKind(const std::vector<sCase>& v)
{
    // Indexed by kind, so every kind used in the cases must be below FlowCmd::Count.
    bool bSeen[FlowCmd::Count] = {};
    for (const sCase& c : v) bSeen[c.cmd.m_cKind] = true;
    // Kind 0 is left out because it has no formatter and appends nothing.
    for (int k = 1; k < FlowCmd::Count; k++)
        if (!bSeen[k]) return false;
    return true;
}

} // namespace

// Checks the line of every flow case, after making sure that each flow kind from 1 up has at least
// one case.
TEST_F(CmdText, GoldenLineOfEveryFlowKind)
{
    std::vector<sCase> v = FlowCases();
    // Stops here when a kind has no case, instead of passing with a gap.
    ASSERT_TRUE(CoversEveryKind(v));
    for (const sCase& c : v) EXPECT_EQ(c.strLine, Line(c.cmd)) << c.pszWhat;
    // Formatting, even of the odd settings above, must not raise the fatal flag.
    EXPECT_EQ(0, g_bFatal);
}

TEST_F(CmdText, GoldenLineOfEveryItemEffectKind)
{
    // Item-effect kinds 2..24 are described as the flow kinds they stand for, under their own
    // table's name; the flow cases of those kinds give the golden lines.
    bool bSeen[ItemCmd::Count] = {};
    for (const sCase& c : FlowCases()) {
        // The offset maps each flow kind to its item-effect kind; results below 2 have no flow
        // counterpart and are skipped.
        const int nItemKind = c.cmd.m_cKind - ItemCmd::FLOW_KIND_OFFSET;
        if (nItemKind < 2) continue;
        cEdCmd item = c.cmd;
        // Same command and parameters with only the set and kind switched, so the line must come
        // out the same.
        item.m_cSet = CMDSET_ITEM;
        item.m_cKind = (signed char)nItemKind;
        EXPECT_EQ(c.strLine, Line(item)) << "item-effect " << c.pszWhat;
        bSeen[nItemKind] = true;
    }
    // Every item-effect kind from 2 up must have come from some flow case.
    for (int k = 2; k < ItemCmd::Count; k++) EXPECT_TRUE(bSeen[k]) << "item-effect kind " << k;

    // The flow change shows 0 whatever m_sTime holds (40 here), and no details.
    cEdCmd change = MakeCmd(CMDSET_ITEM, ItemCmd::FlowChange, {1, 3});
    change.m_sTime = 40;
    EXPECT_EQ("0 ◆ フローの変更 ◆", Line(change));
    // The parallel flag adds "P-" here just as it does for flow kinds.
    EXPECT_EQ("P-0 ◆ フローの変更 ◆", Line(Parallel(change)));

    // The item-effect warp has no parameters; its move record still gives its details.
    cEdCmd warp = MakeCmd(CMDSET_ITEM, FlowCmd::Warp - ItemCmd::FLOW_KIND_OFFSET);
    // Made without parameters or a move record, the warp shows no details.
    EXPECT_EQ("0 ◆ ワープ ◆", Line(warp));
    // Once a record is created and filled, direction 3 and distance 2 show as 右 距2.
    warp.NewMove();
    warp.m_pMove->m_cDirection = 3;
    warp.m_pMove->m_sDistance = 2;
    EXPECT_EQ("0 ◆ ワープ ◆ 方向と距離で指定 右 距2", Line(warp));
}

TEST_F(CmdText, LinesAreAppended)
{
    // CmdToText adds to what the string already holds and does not clear it first.
    std::string s = "12: ";
    CmdToText(s, Cmd(FlowCmd::Wait, {}, 3));
    EXPECT_EQ("12: 3 ◆ ウエイト ◆", s);
}

TEST_F(CmdText, KindsWithoutFormatterAppendNothing)
{
    // Flow kinds 0, 40 and -3, item kinds 0 and 25, and set 2 all leave the string as it was.
    for (cEdCmd c : {MakeCmd(CMDSET_FLOW, 0), MakeCmd(CMDSET_FLOW, 40), MakeCmd(CMDSET_FLOW, -3),
                     MakeCmd(CMDSET_ITEM, 0), MakeCmd(CMDSET_ITEM, 25), MakeCmd(2, 1)}) {
        // A non-empty start shows that nothing was appended, not even a separator.
        std::string s = "x";
        CmdToText(s, c);
        EXPECT_EQ("x", s) << (int)c.m_cSet << "/" << (int)c.m_cKind;
    }
}

TEST_F(CmdText, StaleReferencesShowEmptyNames)
{
    // Counts closes of the editor window, which must stay at 0 below.
    cCloseCounter wnd(true);
    using F = FlowCmd::eKind;
    // Indices past or before their lists give empty names, while the padded number still shows,
    // sign included, as 「-002 」.
    const sCase aCase[] = {
        {"sound past the list", Cmd(F::Sound, {{0, 9}}), "0 ◆ 効果音の再生 ◆ "},
        {"negative music", Cmd(F::Bgm, {{0, -1}}), "0 ◆ BGMの再生 ◆ "},
        {"animation set", Cmd(F::AnimeSet, {{0, 2}}), "0 ◆ 基本アニメセットの変更 ◆ "},
        {"animation", Cmd(F::Anime, {{0, 3}}), "0(0) ◆ アニメの実行 ◆ "},
        {"animation ended", Cmd(F::Anime, {{0, 3}, {1, 1}}), "P-0 ◆ アニメの実行 ◆  を 終了"},
        {"effect", Cmd(F::Effect, {{0, 2}}), "0(0) ◆ エフェクトの実行 ◆ "},
        {"character effect", Cmd(F::CharaEffect, {{0, 7}, {1, 2}}), "0(0) ◆ キャラエフェクトの実行 ◆  往復実行"},
        {"screen effect", Cmd(F::ScreenEffect, {{0, 2}}), "0(0) ◆ 画面エフェクトの実行 ◆ "},
        {"picture", Cmd(F::Picture, {{0, 2}, {8, 1}}), "P-0(∞) ◆ ピクチャーの表示 ◆ "},
        {"sword type", ShotCmd(F::Sword, 4, [](cEdShot& s) { s.m_cMoveType = 2; }), "4 ◆ ソード ◆  威0"},
        {"palette entry", Cmd(F::GetItem, {{1, -2}}), "0 ◆ アイテムの取得 ◆ 「-002 」"},
        {"common variable", Cmd(F::StatusOp, {{0, 1}, {2, 1000}, {7, 0}, {8, 1}}),
         "0 ◆ ステータスの操作 ◆ 「1000 」を ＝ 1"},
        {"character variable", Cmd(F::StatusOp, {{3, 0}, {4, 0}, {2, 9}, {7, 0}}),
         "0 ◆ ステータスの操作 ◆ 自分 の 「」を ＝ 0"},
        {"status", Cmd(F::StatusOp, {{3, 0}, {4, 40}, {7, 0}}), "0 ◆ ステータスの操作 ◆ 自分 の  を ＝ 0"},
        {"state", Cmd(F::StatusOp2, {{0, 1}, {1, 9}, {2, 1}}), "0 ◆ ステータスの操作2 ◆ ターゲット1 の  を  にする"},
        {"state value", Cmd(F::StatusOp2, {{0, 0}, {1, 5}, {2, 0}}), "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を  にする"},
        {"arranged parameter", Cmd(F::Arrange, {{0, 9}, {1, 1}}), "0 ◆ アレンジ ◆ 次の 「向き変更」 の  ＝ 「000 」"},
        {"arranged kind", Cmd(F::Arrange, {{0, 99}}), "0 ◆ アレンジ ◆ ※不正です。設定を見直して下さい。"},
        {"label past its array", Cmd(F::Turn, {{0, 50}}), "0 ◆ 向き変更 ◆ "},
    };
    for (const sCase& c : aCase) EXPECT_EQ(c.strLine, Line(c.cmd)) << c.pszWhat;
    // Nothing of this is an access failure: the editor stays open and keeps saving.
    EXPECT_EQ(0, g_bFatal);
    // No close was asked for while the stale references were formatted.
    EXPECT_EQ(0, wnd.Closes());
}

// Commands that need a move or shot record but have none show only their time and name.
TEST_F(CmdText, MissingRecordsAndParametersShowNoDetails)
{
    using F = FlowCmd::eKind;
    const sCase aCase[] = {
        {"line move", Cmd(F::LineMove, {}, 20), "20 ◆ 直線移動 ◆"},
        {"circle move", Parallel(Cmd(F::CircleMove, {}, 20)), "P-20 ◆ 円移動 ◆"},
        {"homing move", Cmd(F::HomingMove, {}, 3), "3 ◆ 誘導移動 ◆"},
        {"warp", Cmd(F::Warp, {}, 3), "0 ◆ ワープ ◆"},
        {"shot", Cmd(F::Shot, {}, 5), "5 ◆ ショット ◆"},
        {"sword", Cmd(F::Sword, {}, 5), "5 ◆ ソード ◆"},
        {"summon block", Cmd(F::SummonBlock, {}, 1), "1 ◆ ブロック召喚 ◆"},
        {"summon item", Cmd(F::SummonItem, {}, 1), "1 ◆ アイテム召喚 ◆"},
        // Parameters a damaged command lacks read as 0.
        {"loop without parameters", MakeCmd(CMDSET_FLOW, F::Loop), "0 ◆ ループ ◆ 後続 0 個のコマンドを 0 回繰り返す"},
        {"status operation without parameters", MakeCmd(CMDSET_FLOW, F::StatusOp),
         "0 ◆ ステータスの操作 ◆ 自分 の 「」を ＝ 0"},
    };
    for (const sCase& c : aCase) EXPECT_EQ(c.strLine, Line(c.cmd)) << c.pszWhat;
}

TEST_F(CmdText, TimeSumsKeepTheirWidth)
{
    // The effect's frames add up past 16 bits and show as the 16-bit value; a screen colour's
    // flashes multiply without overflowing.
    g_Database.m_vEffect[1].m_vFrame.assign(2, cEdEffectFrame());
    // 40000 + 2000000000 = 2000040000, which leaves 12352 after removing 30518 × 65536; a message
    // time of 70000 likewise shows 4464.
    g_Database.m_vEffect[1].m_vFrame[0].m_nTime = 40000;
    g_Database.m_vEffect[1].m_vFrame[1].m_nTime = 2000000000;
    EXPECT_EQ("0(12352) ◆ エフェクトの実行 ◆ 爆発", Line(Cmd(FlowCmd::Effect, {{0, 1}})));
    // Running there and back doubles 2000000000 to 4000000000, which leaves 10240 in 16 bits.
    g_Database.m_vCharaEffect[1].m_anParam[1] = 2000000000;
    EXPECT_EQ("0(10240) ◆ キャラエフェクトの実行 ◆ 点滅 往復実行", Line(Cmd(FlowCmd::CharaEffect, {{0, 1}, {1, 2}})));
    // 100000 × 100000 = 10000000000; its low 16 bits are 58368, which read as signed give -7168.
    EXPECT_EQ("0(-7168) ◆ 画面の色を変更 ◆ R0 G0 B0 0% 瞬間表示 × 100000",
              Line(Cmd(FlowCmd::ScreenColor, {{5, 100000}, {6, 1}, {7, 100000}})));
}
