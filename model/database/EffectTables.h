// Kind names, drawing-cost notes and parameter descriptors of the character effects and the
// screen effects. Kind k (1..N) has its name and note at k - 1 and its parameter p (1..5) at
// 5k + p - 1; group 0 (no effect) is five unused descriptors.
#pragma once
#include "model/flow/MoveShotLabels.h"
#include <string>

const int CHARA_EFFECT_KINDS = 16;
const int SCREEN_EFFECT_KINDS = 13;

extern const std::string CharaEffectKindLabels[CHARA_EFFECT_KINDS + 1];
extern const std::string CharaEffectNotes[CHARA_EFFECT_KINDS + 1];
extern const cParamInfo CharaEffectParamLabels[(CHARA_EFFECT_KINDS + 1) * 5];
extern const std::string ScreenEffectKindLabels[SCREEN_EFFECT_KINDS + 1];
extern const std::string ScreenEffectNotes[SCREEN_EFFECT_KINDS + 1];
extern const cParamInfo ScreenEffectParamLabels[(SCREEN_EFFECT_KINDS + 1) * 5];

// Lookups by stored numbers: an empty name or note, and an unused descriptor, for a kind
// outside the table or a parameter outside 1..5.
const std::string& CharaEffectKindName(int nKind);
const std::string& CharaEffectNote(int nKind);
const cParamInfo& CharaEffectParam(int nKind, int nParam);
const std::string& ScreenEffectKindName(int nKind);
const std::string& ScreenEffectNote(int nKind);
const cParamInfo& ScreenEffectParam(int nKind, int nParam);
