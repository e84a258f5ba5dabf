// Templates and controls of the command dialogs from "消滅" to "ループ": vanish and get item,
// graphic, animation and effects, picture, screen colour and background, sound effect and BGM,
// code, arrangement and loop. OK and Cancel are the command dialogs' 1000 and 1001.
#pragma once

#define IDD_CMD_CHARAEFFECT 213
#define IDD_CMD_ANIME 227
#define IDD_CMD_SOUND 228
#define IDD_CMD_BGM 229
#define IDD_CMD_ANIMESET 230
#define IDD_CMD_SCREENEFFECT 231
#define IDD_CMD_GRAPHIC 232
#define IDD_CMD_PICTURE 233
#define IDD_CMD_EFFECT 234
#define IDD_CMD_SCREENCOLOR 238
#define IDD_CMD_BACK 240
#define IDD_CMD_CODE 252
#define IDD_CMD_GETITEM 268
#define IDD_CMD_ARRANGE 279
#define IDD_CMD_LOOP 280
#define IDD_CMD_VANISH 281

// The picture in the top left corner of every one of these templates.
#define IDC_SHOWCMD_ICON 1075

// "消滅"
#define IDC_VANISH_WHAT 11175
#define IDC_VANISH_FORCE 1261
#define IDC_VANISH_FORCE_SPIN 1262
#define IDC_VANISH_RANGE 1391
#define IDC_VANISH_RETURN 1241

// "アイテムの取得"
#define IDC_GETITEM_PALETTE 1408
#define IDC_GETITEM_ITEM 1409
#define IDC_GETITEM_NOTE 1450

// "グラフィックの変更"
#define IDC_GRAPHIC_KIND 1254
#define IDC_GRAPHIC_NO 1036
#define IDC_GRAPHIC_NO_SPIN 1037
#define IDC_GRAPHIC_SHIFT 1038
#define IDC_GRAPHIC_SHIFT_SPIN 1039
#define IDC_GRAPHIC_PICK 1446
#define IDC_GRAPHIC_PREVIEW 1070

// "基本アニメセットの変更" and "アニメの実行"
#define IDC_ANIMECMD_SET 1223
#define IDC_ANIMECMD_ANIME 1263
#define IDC_ANIMECMD_END 1496

// "エフェクトの実行"; the picture command places its picture with the same controls.
#define IDC_EFFECT_EFFECT 1230
#define IDC_EFFECT_POS 1232
#define IDC_EFFECT_X 1206
#define IDC_EFFECT_X_SPIN 1207
#define IDC_EFFECT_Y 1210
#define IDC_EFFECT_Y_SPIN 1211
#define IDC_EFFECT_DX 1040
#define IDC_EFFECT_DX_SPIN 1045
#define IDC_EFFECT_DY 1048
#define IDC_EFFECT_DY_SPIN 1049
#define IDC_EFFECT_FRONT 1181
#define IDC_EFFECT_SCALE 1208
#define IDC_EFFECT_SCALE_SPIN 1209
#define IDC_EFFECT_PAUSE 1231
#define IDC_EFFECT_UNIT 1499

// "キャラエフェクトの実行" and "画面エフェクトの実行"
#define IDC_EFFECT_CHARA 1264
#define IDC_EFFECT_SCREEN 1235
#define IDC_EFFECT_PLAYMODE 1178
#define IDC_EFFECT_LOOP 1168

// "ピクチャーの表示"
#define IDC_PICTURE_PICTURE 1234
#define IDC_PICTURE_TIMEKIND 1233
#define IDC_PICTURE_TIME 1113
#define IDC_PICTURE_TIME_SPIN 1114
#define IDC_PICTURE_FOLLOW 1456
#define IDC_PICTURE_USEID 1460
#define IDC_PICTURE_ID 1461
#define IDC_PICTURE_ID_SPIN 1462
#define IDC_PICTURE_FLASH 1239

// "画面の色を変更"
#define IDC_COLOR_R 1245
#define IDC_COLOR_R_EDIT 1242
#define IDC_COLOR_G 1246
#define IDC_COLOR_G_EDIT 1243
#define IDC_COLOR_B 1247
#define IDC_COLOR_B_EDIT 1244
#define IDC_COLOR_PCT 1251
#define IDC_COLOR_PCT_EDIT 1250
#define IDC_COLOR_RESTORE 1241
#define IDC_COLOR_TIME 1113
#define IDC_COLOR_TIME_SPIN 1114
#define IDC_COLOR_FLASH 1248
#define IDC_COLOR_FLASHCOUNT 1208
#define IDC_COLOR_FLASHCOUNT_SPIN 1209
#define IDC_COLOR_PREVIEW 1249

// "背景の変更"
#define IDC_BACK_LAYER 1259
#define IDC_BACK_LAYER_SPIN 1260
#define IDC_BACK_SHOW 1261

// "効果音の再生" and "BGMの再生"
#define IDC_SOUNDCMD_SOUND 1131
#define IDC_SOUNDCMD_MUTE 1435
#define IDC_BGMCMD_BGM 11222
#define IDC_BGMCMD_PLAY 1309
#define IDC_BGMCMD_LOOP 1168

// "コードの実行"
#define IDC_CODE_TEXT 1377
#define IDC_CODE_COMMONVAR 1045
#define IDC_CODE_COMMONRENAME 1378
#define IDC_CODE_STAGEVAR 1049
#define IDC_CODE_STAGERENAME 1051

// "アレンジ"
#define IDC_ARRANGE_KIND 1473
#define IDC_ARRANGE_PARAM 1470
#define IDC_ARRANGE_OP 1174
#define IDC_ARRANGE_VARKIND 1471
#define IDC_ARRANGE_VAR 1472
#define IDC_ARRANGE_RENAME 1050

// "ループ"
#define IDC_LOOP_COUNT 1261
#define IDC_LOOP_COUNT_SPIN 1262
#define IDC_LOOP_CMDS 1183
#define IDC_LOOP_CMDS_SPIN 1184
