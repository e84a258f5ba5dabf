// The common palette: the blocks, characters and items every stage can use, stored in
// data\CommonPalette.cpltk (the data version, the empty base part, then the three lists).
// A stage's own palette can be exported to and imported from a stage palette file (.pltk:
// the data version, then the three lists).
#pragma once
#include "model/palette/PaletteLists.h"

class cEdPalette : public cPaletteLists {
public:
    cEdPalette();
    // Each list holds one default entry.
    void SetDefault();
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // Each list holds at least the empty entry and a second one (the project's default entry
    // of its kind); then every entry is validated and its references checked.
    void Normalize();
    // Applies every entry's inheritance; with bSecondPass once more, so that an entry whose
    // parent took its values in the first pass passes them on.
    void ApplyInheritanceAll(int bSecondPass);

protected:
    // A load reads into a new palette (its entries find their parents in it), which replaces
    // this one only when the file was whole.
    cEdRecord* NewForLoad() const override { return new cEdPalette(); }
    void TakeLoaded(cEdRecord& read) override { SwapLists(static_cast<cEdPalette&>(read)); }
};

extern cEdPalette g_CommonPalette;

// Imports a stage palette file into the open stage's palette: read whole into temporaries,
// which replace the palette only when the file was read without damage; then the placed
// cells that follow stage palette entries take the imported values. 0 when the file is
// missing, newer or damaged; the palette is then unchanged.
int LoadStagePalette(const char* pszPath, int bStripCR);
// The two steps of the import: the file read whole into the lists (0, the lists untouched,
// when it is missing, newer or damaged), then the lists made the open stage's palette with
// its cells brought up to date (the lists receive the palette it had).
int ReadStagePaletteFile(const char* pszPath, int bStripCR, cPaletteLists& out);
void TakeStagePalette(cPaletteLists& lists);
// Exports the open stage's palette. 0 while the fatal flag is set or when the file could not
// be written whole.
int SaveStagePalette(const char* pszPath);
