// What the code command's expressions read and assign: variables, return values and the
// statuses of characters and of the play. The evaluator asks for them through this interface,
// so that it runs without a scene; the stage scene connects it to the running actor, its flow
// and the play state, and tests supply a table.
#pragma once

// Objects an expression can name before a full stop ("my.hp", "tg2.x_abs", "sys.time"),
// in the order of ExprObjects.
enum eExprObject {
    EXPR_OBJ_MY = 0,   // the executing actor
    EXPR_OBJ_TG,       // its target 1
    EXPR_OBJ_TG1,
    EXPR_OBJ_TG2,
    EXPR_OBJ_TG3,
    EXPR_OBJ_TG4,
    EXPR_OBJ_PL,       // the first player
    EXPR_OBJ_SYS,      // the play itself: names no character
    EXPR_OBJ_COUNT,
};

// Character statuses, in the order of ExprCharaStatuses.
enum eExprCharaStatus {
    EXPR_ST_V1 = 0,  // v1..v8: character variables 1..8
    EXPR_ST_V8 = 7,
    EXPR_ST_HP,
    EXPR_ST_SP,
    EXPR_ST_MHP,
    EXPR_ST_MSP,
    EXPR_ST_CID,
    EXPR_ST_X_REL,
    EXPR_ST_X_ABS,
    EXPR_ST_X_SCR,
    EXPR_ST_Y_REL,
    EXPR_ST_Y_ABS,
    EXPR_ST_Y_SCR,
    EXPR_ST_Z,
    EXPR_ST_MARK,
    EXPR_ST_SIGHT,
    EXPR_ST_POWER,
    EXPR_ST_IMP,
    EXPR_ST_DEF,
    EXPR_ST_IMPD,
    EXPR_ST_STOP,
    EXPR_ST_GETSC,
    EXPR_ST_COUNT,
};

// System statuses, in the order of ExprSystemStatuses.
enum eExprSysStatus {
    EXPR_SYS_TIME = 0,   // remaining time of the stage
    EXPR_SYS_SCRLX,      // automatic scroll speeds
    EXPR_SYS_SCRLY,
    EXPR_SYS_SCORE,      // total score
    EXPR_SYS_LIFE,       // remaining lives as stored: EXPR_UNLIMITED_LIVES when unlimited
    EXPR_SYS_COUNT,
};

const int EXPR_UNLIMITED_LIVES = 999999;

// One value an expression names. nKind is an eExprTokenKind: EXPR_VARIABLE,
// EXPR_RETURN_VALUE, EXPR_CHARA_STATUS or EXPR_SYSTEM_STATUS.
struct sExprRef {
    int nKind;
    int nScope;   // variables: 0 common ("C"), 1 stage ("S")
    int nIndex;   // variable number, return value (0 A, 1 B), or status index
    int nObject;  // character statuses: eExprObject (never EXPR_OBJ_SYS)
};

class cExprValues {
public:
    virtual ~cExprValues() {}
    // Whether the object names a character now: an empty target slot is false.
    virtual bool HasObject(int nObject) = 0;
    // Whether the object is the executing actor itself.
    virtual bool IsSelf(int nObject) = 0;
    // The value as it is stored (lives unlimited read EXPR_UNLIMITED_LIVES; coordinates in
    // their kind of coordinate); false when the value cannot be had (no running flow for a
    // return value, a coordinate that cannot be read, the sight range of an object that is not
    // player-controlled): the evaluator reports it as not identified.
    virtual bool Get(const sExprRef& ref, int& nValue) = 0;
    // Stores a value already within its limits, with what storing it means in play: the
    // coordinates move the object, the scroll speeds restart the automatic scroll of their
    // axis, the sight range of a player-controlled object sets its sight in pixels and
    // rebuilds the sight mask. False as for Get.
    virtual bool Set(const sExprRef& ref, int nValue) = 0;
    // Another object's HP dropped below 1: the stage scene checks for defeats.
    virtual void RequestDefeatCheck() = 0;
    // The executing actor's HP (or SP) changed by the code: starts the gauge's change display.
    virtual void StartGauge(bool bSp, int nChange) = 0;
};
