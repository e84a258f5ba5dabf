// Sword types of the database and the positions of a sword over time.
//
// cEdSwordPos: offsetX(4) offsetY(4) flipX(4, from 138) flipY(4, from 138) dir(4) srcX(4)
//   srcY(4) width(4) height(4) time(4); no strings.
// cEdSwordType: nameFromFile(4, from 151); name, bmpLeft, bmpRight; then the positions
//   (uint32 count, each position's record).
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

// Attack direction of a sword position: "前", "後", "上", "下".
extern const std::string SwordDirLabels[5];

class cEdSwordPos : public cEdRecord {
public:
    cEdSwordPos();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_nOffsetX;
    int m_nOffsetY;
    int m_nFlipX;  // mirror the X offset when facing right
    int m_nFlipY;
    int m_nDir;    // SwordDirLabels
    int m_nSrcX;
    int m_nSrcY;
    int m_nWidth;
    int m_nHeight;
    int m_nTime;   // tenths of a second
};

class cEdSwordType : public cEdRecord {
public:
    cEdSwordType();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();

    std::string m_strName;
    int m_nNameFromFile;
    std::string m_strBmpLeft;
    std::string m_strBmpRight;
    std::vector<cEdSwordPos> m_vPos;
};
