// A chip of the world map (its list is stored in the world map file).
// index(4) blocked(4) graphic(4); name, text. No version gates.
#pragma once
#include "common/record/EdRecord.h"
#include <string>

class cEdWorldChip : public cEdRecord {
public:
    cEdWorldChip();
    void RegisterFields(int nVersion) override;
    void SetDefault() { Reset(); }

    int m_nNo;       // the chip's own position in the chip list
    int m_bNoPass;   // "移動不可"
    int m_nGraphic;  // number on the world chip sheet (5 chips of 32x32 a row)
    std::string m_strName;
    std::string m_strText2;  // kept, copied and stored; no page edits it
};
