/*
 * Carries hero state between stages through a cCarryOver stock. StoreCarryOver writes each player
 * by index: the record with its flows refreshed from the live ones, HP, SP, effect, time left,
 * lives and music. ApplyCarryOver writes slot 0 back into the stage's player cell, and
 * ApplyCarriedHpSp takes slot 0's HP and SP.
 */
#include "game/engine/CarryOver.h"
#include "game/data/PlayStage.h"
#include "game/data/Stock.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/StageScene.h"
#include <algorithm>

void StoreCarryOver(const cStageScene& scene, cCarryOver& stock, int nLives, int nMusic)
{
    for (size_t i = 0; i < scene.m_vPlayer.size(); i++) {
        const cGamePlayer& p = scene.m_vPlayer[i];
        // A hero's flows live beside its record while it plays.
        cEdChara rec = p.m_Chara;
        rec.m_vFlow = p.Flows();
        stock.Store((int)i, rec, p.m_nCurHp, p.m_nCurSp, p.m_Effect.m_nNumber, p.m_Effect.m_nPlayType,
                    p.m_Effect.m_bLoop, scene.m_nTimeLeft, nLives, nMusic);
    }
}

void ApplyCarryOver(cCarryOver& stock, cEdStage& stage)
{
    const int n = FindPlayerEntry(stage);
    // A negative entry, or one past the cell list, leaves the stage unchanged.
    if (n < 0 || (size_t)n >= stage.m_vCellChara.size()) return;
    stock.Apply(0, stage.m_vCellChara[(size_t)n]);
}

void ApplyCarriedHpSp(const cCarryOver& stock, cGamePlayer& hero)
{
    int nHp = hero.m_nCurHp, nSp = hero.m_nCurSp;
    stock.GetExtra(0, nHp, nSp);
    // Carried HP 120 against a record maximum of 100 becomes 100; values below 0 become 0.
    hero.m_nCurHp = std::max(0, std::min(nHp, hero.m_Chara.m_nHp));
    hero.m_nCurSp = std::max(0, std::min(nSp, hero.m_Chara.m_nSp));
}
