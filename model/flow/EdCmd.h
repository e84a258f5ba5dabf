// A command: one step of a flow (set 0) or one effect of an item (set 1). The kind fixes the
// count of its integer parameters; some kinds keep further settings in an optional move, shot
// or condition-list record, and the item-effect "フローの変更" carries flows of its own.
//
// 8 value fields, 12 bytes, 1 string: set(1) kind(1) time(2) timeClone(2) parallel(1) sound(2)
// soundOnlyOnScreen(1) anime(2); text. After the base part: the move record, the shot record
// and (from 764) the condition list, each a uint32 presence flag and the record when it is not
// 0; the nested flows (uint32 count, each flow); the parameters (uint32 count, the values).
#pragma once
#include "common/record/EdRecord.h"
#include "model/flow/Cond.h"
#include "model/flow/EdMove.h"
#include "model/flow/EdShot.h"
#include <string>
#include <vector>

class cEdFlow;

class cEdCmd : public cEdRecord {
public:
    cEdCmd();
    // Copies own separate parameter records equal to the source's.
    cEdCmd(const cEdCmd& src);
    cEdCmd& operator=(const cEdCmd& src);
    ~cEdCmd() override;

    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    bool operator==(const cEdCmd& o) const;
    bool operator!=(const cEdCmd& o) const { return !(*this == o); }

    // Brings the command in line with its kind and the database: parameter count, database
    // references, the sword's time; then its nested flows.
    void Normalize();
    // Resets references into the palettes that no longer exist; then its nested flows.
    void ValidateRefs();

    // A new default record in place of the previous one.
    void NewMove();
    void NewShot();
    void NewCondList();
    // Separate copies of the source's records, or none when the source has none.
    void CopyMove(const cEdCmd& src);
    void CopyShot(const cEdCmd& src);
    void CopyCondList(const cEdCmd& src);

    signed char m_cSet;                 // eCmdSet
    signed char m_cKind;                // FlowCmd::eKind in set 0, the item-effect kind in set 1
    std::vector<int> m_vParam;
    std::string m_strText;              // the stage path, the message or the code of its kind
    boost::shared_ptr<cEdMove> m_pMove; // kinds 2..8 and 20
    boost::shared_ptr<cEdShot> m_pShot; // kinds 11..15
    short m_sTime;                      // tenths of a second
    short m_sTimeClone;                 // added once per unit of the clone value
    signed char m_cParallel;
    short m_sSound;                     // database sound, 0 none
    signed char m_cSoundOnlyOnScreen;
    short m_sAnime;                     // database animation, 0 none
    boost::shared_ptr<cCondList> m_pCondList;  // kind 16
    std::vector<cEdFlow> m_vFlow;       // the flows "フローの変更" hands over

private:
    // The steps that bring a command of an older data version to the current numbering.
    void Upgrade(unsigned nVersion);
};

#include "model/flow/EdFlow.h"
