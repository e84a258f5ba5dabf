// The bitmap conversion tool without its window: the mapping of a 256-colour picture onto the
// project's drawing palette, the colour table it is written with, the reading of the input
// with its checks, and the rules of the tool's file list and output names.
//
// The tool's settings are the editor configuration's (transparent colour, line colour, output
// folder); ConvertBitmap reads them there, and the palettes from the project load's copies of
// bmp\plt\Palette2.bmp (the drawing palette) and bmp\plt\Palette.bmp (the system palette).
#pragma once
#include <windows.h>
#include <string>
#include <vector>

extern const char* const BMPCONV_LOAD_FAILED;   // "%s" the input
extern const char* const BMPCONV_NOT_256;       // "%s" the input
extern const char* const BMPCONV_UNSUPPORTED;   // "%s" the input
extern const char* const BMPCONV_OPEN_FAILED;   // "%s" the output
extern const char* const BMPCONV_NO_OUTDIR;
extern const char* const BMPCONV_DONE_TEXT;
extern const char* const BMPCONV_DONE_CAPTION;

// What a pixel becomes besides its nearest colour.
struct sBmpConvertOptions {
    int bUseTrans;
    int nTransIndex;
    int bReplaceLine;
    int nLineIn;
    int nLineOut;
};
// The editor configuration's current choices.
sBmpConvertOptions CurrentBmpConvertOptions();

// A converted picture uses only the drawing palette's colours 16..207 (and 0 through the
// transparent index): the nearest entry n becomes 52 for 0, 31 for 255, 16 for 1..15 and
// 208..254, and stays for 16..207.
int UsableNearestIndex(int nNearest);
// The output index of each input index: the usable nearest drawing-palette entry of its colour
// (by GetNearestPaletteIndex over the drawing palette). False when the logical palette could
// not be made.
bool BuildNearestMap(BYTE aMap[256], const RGBQUAD aInput[256], const RGBQUAD aDrawing[256]);
// One pixel: the transparent index gives 0, then the line index gives the low byte of its
// output, then the nearest map.
BYTE ConvertPixel(BYTE v, const sBmpConvertOptions& opt, const BYTE aMap[256]);
// The written colour table: the drawing palette with entries 10..15 (the line colours) and
// 208..239 taken from the system palette.
void BuildOutputColorTable(RGBQUAD aOut[256], const RGBQUAD aDrawing[256], const RGBQUAD aSystem[256]);

// A 256-colour input as the conversion reads it.
// LOAD_FAILED: the file cannot be opened or read, or its picture does not fit in memory.
enum eBmpConvertRead { BMPREAD_OK, BMPREAD_LOAD_FAILED, BMPREAD_NOT_256, BMPREAD_UNSUPPORTED };
struct sBmpConvertInput {
    BYTE aFileHead[14];
    BYTE aInfoHead[40];
    RGBQUAD aColors[256];     // entries the file does not hold are black
    std::vector<BYTE> vPixels;  // the rows as stored, padding included
    int nStride;
    int bFixedUp;  // the headers are rewritten for a plain layout when written
};
// Reads the whole file: the headers, biClrUsed colour entries (0: 256) after the info header
// and the rows from the pixel offset. Refused as unsupported: not "BM", an info header below 40
// bytes, compression, a width of 0 or less, a height of 0, more than 256 colours, colours or
// rows beyond the end of the file. A negative height (rows stored top-down) is kept.
int ReadBmpConvertInput(const char* pszPath, sBmpConvertInput& in);
// The bytes of the output: a plain input (40-byte info header, 256 colours, pixels at 1078)
// keeps its headers as read; any other gets offset 1078, 256 colours, a 40-byte info header
// and its sizes recomputed.
void BuildBmpConvertOutput(std::vector<BYTE>& vOut, const sBmpConvertInput& in, const RGBQUAD aTable[256]);

// Converts the input into the output (which may be the input itself): the input is read whole
// first and the output written through a temporary file that replaces it only when complete.
// A failure shows its box and gives 0.
int ConvertBitmap(const char* pszOutput, const char* pszInput);

// The output names of a run: the inputs themselves, or each input's file name in the output
// folder, joined with one "\". False (nothing made) for an empty folder without bSameAsInput.
bool MakeConvertOutputNames(std::vector<std::string>& vOut, const std::vector<std::string>& vInputs, int bSameAsInput,
                            const std::string& strOutDir);

// The file list holds a path once: equal under lstrcmpA, so case counts.
bool ContainsPath(const std::vector<std::string>& vPaths, const std::string& strPath);
// The chooser's files, each relative to the project folder where it has that form.
void MakeChosenPathsRelative(std::vector<std::string>& vPaths);
// What a dropped path adds. It is made relative to the project folder first (DROP_SKIP when
// it cannot be); a folder (DROP_FOLDER) gives its "*.bmp" files in vFiles (the file system's
// matching, any case); a file counts (DROP_FILE) only when its extension is "bmp" exactly.
enum eDroppedPath { DROP_SKIP, DROP_FOLDER, DROP_FILE };
int ReadDroppedPath(std::string& strPath, std::vector<std::string>& vFiles);
