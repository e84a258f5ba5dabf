// Palette entries: blocks, characters and items. The same classes serve as entries of the
// common palette, of a stage's palette and as the cells of the stage's placement grids, where
// every placed thing is a full copy of an entry. An entry whose graphic number is 0 is empty.
//
// Each entry's value fields start with inheritKind(1) inheritNo(2) appearJudge(1)
// appearLatch(1); the name is its only string. After the base part every entry stores its
// cell position x(2) y(2) (a character then its carried-item ordinal(4)), its inherit flags
// (uint32 count, one byte each) and its appearance conditions (uint32 count, the records);
// a character then its flows, an item its effect commands.
#pragma once
#include "common/record/EdRecord.h"
#include "model/flow/Cond.h"
#include "model/flow/EdFlow.h"
#include <string>
#include <vector>

enum eInheritKind { INHERIT_NONE = 0, INHERIT_COMMON = 1, INHERIT_STAGE = 2 };
enum eListType { LIST_BLOCK = 0, LIST_CHARA = 1, LIST_ITEM = 2, LIST_TYPE_COUNT = 3 };

// Inheritable field groups of each kind (one inherit flag each).
const int BLOCK_INHERIT_COUNT = 11;
const int CHARA_INHERIT_COUNT = 37;
const int ITEM_INHERIT_COUNT = 13;
const int CHARA_INHERIT_CONTROL = 1;  // "操作": never taken by a placed character
const int CHARA_INHERIT_FLOWS = 36;   // "行動"
int InheritFlagCount(int nListType);

// Graphic kinds (GraphicKindLabels) that the records treat specially.
const int GRAPHIC_SHOT = 3;
const int GRAPHIC_SPECIAL = 4;  // "専用bmp": a character special bitmap of the database

// The flag vectors of entries and of the project's default inheritance.
typedef std::vector<unsigned char> cFlagVector;
// For i from the last index down to nIndex + 1, flag i = flag i - 1: the last flag is lost,
// flag nIndex keeps its value.
void ShiftInheritFlags(cFlagVector& v, int nIndex);
void SetAllFlags(cFlagVector& v, unsigned char nValue);
// A group that came in after older data was written: the flags resized to nCount, those from
// nIndex on moved up one place, and flag nIndex set to nValue.
void InsertInheritFlag(cFlagVector& v, int nCount, int nIndex, unsigned char nValue);

// What blocks, characters and items have in common.
class cEdPaletteEntry : public cEdRecord {
public:
    // Registers the common fields; each class appends its own.
    void RegisterFields(int nVersion) override;
    bool IsEmptyEntry() const { return m_sGraphicNo == 0; }

    signed char m_cInheritKind;   // eInheritKind
    short m_sInheritNo;           // the parent's index in its palette's list of this kind; 0 none
    std::string m_strName;
    signed char m_cAppearJudge;   // 0 all conditions true, 1 one or more true
    signed char m_cAppearLatch;   // once the conditions held, they hold from then on
    short m_sGraphicNo;           // 0: the entry is empty
    short m_sCellX;               // the cell that holds the entry (placement grids)
    short m_sCellY;
    cFlagVector m_bbInherit;      // flag i: field group i follows the parent
    std::vector<cCond> m_vAppearCond;

protected:
    cEdPaletteEntry();
    // The common defaults: Reset, nFlags cleared inherit flags, no conditions.
    void SetCommonDefault(int nFlags);
    void ReadCell(cRecFile* fp);
    void WriteCell(cRecFile* fp);
    void ReadFlagsAndConds(cRecFile* fp);
    void WriteFlagsAndConds(cRecFile* fp);
    bool SameCommon(const cEdPaletteEntry& o) const;
    // Inherit kind 1 or 2 with a parent past that palette's list of nListType: no inheritance.
    void ValidateParent(int nListType);
    // Shot pictures gained a first entry at 219.
    static void UpgradeShotGraphic(signed char cGraphicKind, short& sGraphicNo);
};

class cEdBlock : public cEdPaletteEntry {
public:
    cEdBlock();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    bool operator==(const cEdBlock& o) const;
    bool operator!=(const cEdBlock& o) const { return !(*this == o); }

    void Validate();
    // The obtained item past its palette's item list: none.
    void CheckItemRef();
    void ApplyInheritance();
    static void SetInheritParent(cEdBlock& e, int nListType, int nKind, int nParent, cFlagVector vFlags);

    signed char m_cGraphicKind;   // GraphicKindLabels
    short m_sGraphicFrame;
    signed char m_cFrontOfChara;
    signed char m_cTransparent;
    signed char m_cMarkShow;      // MarkDisplayLabels
    short m_sMarkNo;
    signed char m_cBlockType;     // BlockTypeLabels
    signed char m_cExemptFaction; // -1 none, else the faction for which the block does not count
    signed char m_cAction;        // BlockActionLabels
    int m_nActionX;
    signed char m_cGetItemSrc;    // ItemSourceLabels
    short m_sGetItemNo;
    signed char m_cNoBlockSummon;
};

class cEdChara : public cEdPaletteEntry {
public:
    cEdChara();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    bool operator==(const cEdChara& o) const;
    bool operator!=(const cEdChara& o) const { return !(*this == o); }

    void Validate();
    // cEdFlow::ValidateCommands on every flow.
    void CheckCommandRefs();
    void ApplyInheritance();
    static void SetInheritParent(cEdChara& e, int nListType, int nKind, int nParent, cFlagVector vFlags);
    // Empties a grid cell.
    void Clear();
    // The flows come from an existing parent (group "行動").
    bool InheritsFlows() const;

    signed char m_cFaceRight;
    signed char m_cCloneNum;      // 0..32
    short m_sOffsetX;             // dots
    short m_sOffsetXClone;        // per clone
    short m_sOffsetY;
    short m_sOffsetYClone;
    signed char m_cMirrorOffsetX; // placed facing right: the offset mirrored
    signed char m_cMirrorOffsetY;
    signed char m_cGraphicKind;   // GraphicKindLabels
    short m_sGraphicShift;
    short m_sAnimeSet;            // database basic animation set
    signed char m_cZ;             // depth 0..7
    signed char m_cTransparent;
    short m_sStartEffect;         // database character effect
    signed char m_cStartEffectRun;  // EffectRunLabels
    signed char m_cStartEffectLoop;
    short m_sDeathEffect;
    signed char m_cDeathEffectRun;
    signed char m_cMarkShow;
    short m_sMarkNo;
    signed char m_cControl;       // 0 the player character, 1 computer
    signed char m_cPlayerNo;
    signed char m_cFaction;       // 0..7
    signed char m_cCharaId;       // 0..99
    signed char m_cFly;           // FlyingLabels
    signed char m_cFixDir;
    signed char m_cInvincible;    // InvincibleLabels
    signed char m_cInvincibleEffect;  // 0 none, 1 white .. 9 four colours
    signed char m_cBlockChara;    // acts as a block
    signed char m_cSize;          // giant size 1..10
    signed char m_cScrollSync;
    signed char m_cSightType;     // SightAreaLabels
    signed char m_cSightRange;    // half blocks
    int m_nHp;
    int m_nSp;
    short m_sStopEase;
    signed char m_cBodyHitRange;  // BodyHitRangeLabels
    int m_nBodyPower;
    signed char m_cBodyImpact;
    short m_sBodyEffect;          // database effect
    int m_nDefense;
    signed char m_cImpactResist;
    int m_nScore;
    signed char m_cTakeItemHere;  // carries the item of its cell
    signed char m_cGroup;
    short m_sGroupNo;
    signed char m_cActRange;      // ActionAreaLabels
    signed char m_cActJudge;      // ActionModeLabels

    int m_nOnItemCell;            // the carried item's ordinal among the item cells, or -1
    std::vector<cEdFlow> m_vFlow;

private:
    void Upgrade(unsigned nVersion);
};

class cEdItem : public cEdPaletteEntry {
public:
    cEdItem();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    bool operator==(const cEdItem& o) const;
    bool operator!=(const cEdItem& o) const { return !(*this == o); }

    void Validate();
    // cEdCmd::ValidateRefs on every effect command.
    void CheckCommandRefs();
    void ApplyInheritance();
    static void SetInheritParent(cEdItem& e, int nListType, int nKind, int nParent, cFlagVector vFlags);

    short m_sOffsetX;             // dots
    short m_sOffsetY;
    signed char m_cGraphicKind;
    short m_sGraphicFrame;
    signed char m_cZ;
    signed char m_cTransparent;
    signed char m_cMarkShow;
    short m_sMarkNo;
    signed char m_cShowOverHead;  // shown above the head of the character that takes it
    signed char m_cTakeType;      // PickUpLabels
    signed char m_cSize;          // giant size 1..10
    short m_sSound;               // database sound

    std::vector<cEdCmd> m_vCmd;   // item-effect commands
};
