/*
 * Converts a 256-colour bitmap onto the drawing palette. ReadBmpConvertInput checks and loads the
 * headers, colour table and padded rows, BuildNearestMap maps each input index to a usable
 * drawing-palette index, ConvertPixel applies the transparent and line overrides, and
 * BuildBmpConvertOutput assembles the new file in memory for ConvertBitmap to write. The remaining
 * functions make the output names and filter the tool's file list and dropped paths.
 */
#include "editor/world/BmpConvertRules.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditorPictures.h"
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <memory>
#include <new>

const char* const BMPCONV_LOAD_FAILED = "%s のロードに失敗！";
const char* const BMPCONV_NOT_256 = "%s は256色ではありません！";
const char* const BMPCONV_UNSUPPORTED = "%s は対応していない形式です！";
const char* const BMPCONV_OPEN_FAILED = "%s のオープンに失敗！";
const char* const BMPCONV_NO_OUTDIR = "出力先フォルダが指定されていません！";
const char* const BMPCONV_DONE_TEXT = "変換完了";
const char* const BMPCONV_DONE_CAPTION = "変換完了！";

namespace {
// The file header is 14 bytes and the info header 40, so a plain 8-bit file has its pixels at 14 +
// 40 + 1024 = 1078.
const int FILE_HEAD = 14;
const int INFO_HEAD = 40;
const int PLAIN_OFFSET = FILE_HEAD + INFO_HEAD + 256 * 4;

unsigned U32(const BYTE* p) { return (unsigned)p[0] | ((unsigned)p[1] << 8) | ((unsigned)p[2] << 16) | ((unsigned)p[3] << 24); }
int I32(const BYTE* p) { return (int)U32(p); }
int U16(const BYTE* p) { return p[0] | (p[1] << 8); }
void Put32(BYTE* p, unsigned n)
{
    for (int i = 0; i < 4; i++) p[i] = (BYTE)(n >> (8 * i));
}

struct sFileCloser {
    void operator()(FILE* fp) const { fclose(fp); }
};
typedef std::unique_ptr<FILE, sFileCloser> cFilePtr;

bool ReadAt(FILE* fp, long long nPos, void* pBuf, size_t nBytes)
{
    return _fseeki64(fp, nPos, SEEK_SET) == 0 && fread(pBuf, 1, nBytes, fp) == nBytes;
}
} // namespace

sBmpConvertOptions CurrentBmpConvertOptions()
{
    const cEditConfig& c = g_EditConfig;
    return sBmpConvertOptions{c.m_bTransUsed, c.m_nTransColor, c.m_bReplaceLine, c.m_nLineColorIn, c.m_nLineColorOut};
}

int UsableNearestIndex(int n)
{
    // The tests run in order, so 0 and 255 are caught before the ranges; 16..207 fall through
    // unchanged, e.g. 100 stays 100.
    if (n == 0) return 52;
    if (n == 255) return 31;
    if ((n >= 1 && n <= 15) || (n >= 208 && n <= 254)) return 16;
    return n;
}

bool BuildNearestMap(BYTE aMap[256], const RGBQUAD aInput[256], const RGBQUAD aDrawing[256])
{
    // The entries go in byte for byte (blue where red stands), and the colours looked up are
    // formed the same way, so the search compares like with like.
    std::vector<BYTE> vLog(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(vLog.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 256;
    for (int i = 0; i < 256; i++) memcpy(&pLog->palPalEntry[i], &aDrawing[i], 4);
    HPALETTE hPal = CreatePalette(pLog);
    if (!hPal) return false;
    // The nearest index is masked to one byte and then made usable, so e.g. a nearest entry of 3
    // becomes 16.
    for (int v = 0; v < 256; v++) {
        const RGBQUAD& c = aInput[v];
        const COLORREF cr = (COLORREF)c.rgbBlue | ((COLORREF)c.rgbGreen << 8) | ((COLORREF)c.rgbRed << 16);
        aMap[v] = (BYTE)UsableNearestIndex((int)GetNearestPaletteIndex(hPal, cr) & 0xFF);
    }
    DeleteObject(hPal);
    return true;
}

BYTE ConvertPixel(BYTE v, const sBmpConvertOptions& opt, const BYTE aMap[256])
{
    // Transparency wins over the line replacement: with both indexes set to 5, pixel 5 becomes 0.
    if (opt.bUseTrans && v == opt.nTransIndex) return 0;
    if (opt.bReplaceLine && v == opt.nLineIn) return (BYTE)(opt.nLineOut & 0xFF);
    return aMap[v];
}

void BuildOutputColorTable(RGBQUAD aOut[256], const RGBQUAD aDrawing[256], const RGBQUAD aSystem[256])
{
    // Entries 10..15 and 208..239 come from the system palette, the other 218 from the drawing
    // palette.
    for (int i = 0; i < 256; i++) aOut[i] = ((i >= 10 && i <= 15) || (i >= 208 && i <= 239)) ? aSystem[i] : aDrawing[i];
}

int ReadBmpConvertInput(const char* pszPath, sBmpConvertInput& in)
{
    cFilePtr fp(fopen(pszPath, "rb"));
    if (!fp) return BMPREAD_LOAD_FAILED;
    if (_fseeki64(fp.get(), 0, SEEK_END) != 0) return BMPREAD_LOAD_FAILED;
    const long long nFileSize = _ftelli64(fp.get());
    BYTE aHead[FILE_HEAD + INFO_HEAD];
    if (nFileSize < (long long)sizeof(aHead) || !ReadAt(fp.get(), 0, aHead, sizeof(aHead))) return BMPREAD_UNSUPPORTED;
    const BYTE* pInfo = aHead + FILE_HEAD;
    // A core header of 12 bytes keeps the bit count elsewhere: it is no header this reads.
    if (aHead[0] != 'B' || aHead[1] != 'M' || U32(pInfo) < (unsigned)INFO_HEAD) return BMPREAD_UNSUPPORTED;
    // The bit count at offset 14 of the info header must be 8; any other depth is reported as not
    // 256-colour before compression, size and colour count are checked.
    if (U16(pInfo + 14) != 8) return BMPREAD_NOT_256;
    const long long nInfoSize = U32(pInfo);
    const int nWidth = I32(pInfo + 4);
    const long long nHeight = I32(pInfo + 8);
    const unsigned nCompression = U32(pInfo + 16);
    const unsigned nClrUsed = U32(pInfo + 32);
    if (nCompression != BI_RGB || nWidth <= 0 || nHeight == 0 || nClrUsed > 256) return BMPREAD_UNSUPPORTED;
    const int nColors = nClrUsed ? (int)nClrUsed : 256;
    // Rows are padded to 4 bytes: a width of 10 gives (80 + 31) / 32 * 4 = 12.
    const long long nStride = (((long long)nWidth * 8 + 31) / 32) * 4;
    // A negative height means top-down rows; only its magnitude counts toward the size.
    const long long nRows = nHeight < 0 ? -nHeight : nHeight;
    const long long nOffset = U32(aHead + 10);
    const long long nTableEnd = FILE_HEAD + nInfoSize + 4LL * nColors;
    // The bounds are computed in 64 bits, and the pixel test subtracts the offset from the file
    // size; e.g. 12-byte rows, 5 rows and offset 1078 need at least 1138 bytes.
    if (nTableEnd > nFileSize || nOffset > nFileSize || nStride * nRows > nFileSize - nOffset) return BMPREAD_UNSUPPORTED;

    memcpy(in.aFileHead, aHead, FILE_HEAD);
    memcpy(in.aInfoHead, pInfo, INFO_HEAD);
    memset(in.aColors, 0, sizeof(in.aColors));
    in.nStride = (int)nStride;
    // A picture larger than the memory this program can have is a load that failed.
    if ((unsigned long long)(nStride * nRows) > (unsigned long long)PTRDIFF_MAX / 2) return BMPREAD_LOAD_FAILED;
    try {
        in.vPixels.assign((size_t)(nStride * nRows), 0);
    } catch (const std::bad_alloc&) {
        return BMPREAD_LOAD_FAILED;
    }
    // The colour table is read directly after the info header, whatever its length (138 for a
    // 124-byte header), and the pixels from the file's own offset.
    if (!ReadAt(fp.get(), FILE_HEAD + nInfoSize, in.aColors, 4 * (size_t)nColors) ||
        (!in.vPixels.empty() && !ReadAt(fp.get(), nOffset, in.vPixels.data(), in.vPixels.size())))
        return BMPREAD_LOAD_FAILED;
    // Any departure from the plain layout, such as a 124-byte info header, 16 colours or a gap
    // before the pixels, sets bFixedUp.
    in.bFixedUp = !(nInfoSize == INFO_HEAD && nColors == 256 && nOffset == PLAIN_OFFSET);
    return BMPREAD_OK;
}

void BuildBmpConvertOutput(std::vector<BYTE>& vOut, const sBmpConvertInput& in, const RGBQUAD aTable[256])
{
    BYTE aFile[FILE_HEAD], aInfo[INFO_HEAD];
    memcpy(aFile, in.aFileHead, FILE_HEAD);
    memcpy(aInfo, in.aInfoHead, INFO_HEAD);
    if (in.bFixedUp) {
        // A fixed-up file gets bfSize 1078 plus the image bytes, bfOffBits 1078, biSize 40,
        // biSizeImage and biClrUsed 256; width, height and bit count stay as read.
        const unsigned nImage = (unsigned)in.vPixels.size();
        Put32(aFile + 2, (unsigned)PLAIN_OFFSET + nImage);
        Put32(aFile + 10, (unsigned)PLAIN_OFFSET);
        Put32(aInfo, (unsigned)INFO_HEAD);
        Put32(aInfo + 20, nImage);
        Put32(aInfo + 32, 256);
    }
    vOut.clear();
    vOut.reserve((size_t)PLAIN_OFFSET + in.vPixels.size());
    // The output is laid out as file header, 40-byte info header, the 1024-byte table, then the
    // rows, so any extra info header bytes are dropped.
    vOut.insert(vOut.end(), aFile, aFile + FILE_HEAD);
    vOut.insert(vOut.end(), aInfo, aInfo + INFO_HEAD);
    const BYTE* pTable = reinterpret_cast<const BYTE*>(aTable);
    vOut.insert(vOut.end(), pTable, pTable + 256 * 4);
    vOut.insert(vOut.end(), in.vPixels.begin(), in.vPixels.end());
}

int ConvertBitmap(const char* pszOutput, const char* pszInput)
{
    sBmpConvertInput in;
    switch (ReadBmpConvertInput(pszInput, in)) {
    case BMPREAD_LOAD_FAILED:
        ErrorBoxF(BMPCONV_LOAD_FAILED, pszInput);
        return 0;
    case BMPREAD_NOT_256:
        ErrorBoxF(BMPCONV_NOT_256, pszInput);
        return 0;
    case BMPREAD_UNSUPPORTED:
        ErrorBoxF(BMPCONV_UNSUPPORTED, pszInput);
        return 0;
    }
    BYTE aMap[256];
    // A palette that cannot be created is treated as out of memory and quits.
    if (!BuildNearestMap(aMap, in.aColors, g_aPalette2)) {
        OutOfMemoryQuit();
        return 0;
    }
    const sBmpConvertOptions opt = CurrentBmpConvertOptions();
    const int nWidth = I32(in.aInfoHead + 4);
    // Only the picture's own columns change; the padding of each row stays as read.
    for (size_t nRow = 0; nRow < in.vPixels.size() / (size_t)in.nStride; nRow++) {
        BYTE* p = in.vPixels.data() + nRow * (size_t)in.nStride;
        for (int c = 0; c < nWidth; c++) p[c] = ConvertPixel(p[c], opt, aMap);
    }
    RGBQUAD aTable[256];
    // The table comes from the drawing and system palettes, not the input's colours, because the
    // pixels now index the drawing palette.
    BuildOutputColorTable(aTable, g_aPalette2, g_BmpSettings.aPalette);
    std::vector<BYTE> vOut;
    BuildBmpConvertOutput(vOut, in, aTable);
    // Written beside the output and moved over it only when whole, so a failed write leaves
    // the old file (which may be the input itself) as it was.
    cRecFile* fp = cRecFile::CreateDisk(pszOutput);
    if (!fp) {
        ErrorBoxF(BMPCONV_OPEN_FAILED, pszOutput);
        return 0;
    }
    fp->Write(vOut.data(), vOut.size());
    // Finish's result decides success; the object is deleted either way, and a failed finish shows
    // the same open-failed message.
    const int bOk = fp->Finish();
    delete fp;
    if (!bOk) {
        ErrorBoxF(BMPCONV_OPEN_FAILED, pszOutput);
        return 0;
    }
    return 1;
}

bool MakeConvertOutputNames(std::vector<std::string>& vOut, const std::vector<std::string>& vInputs, int bSameAsInput,
                            const std::string& strOutDir)
{
    vOut.clear();
    if (bSameAsInput) {
        vOut = vInputs;
        return true;
    }
    if (strOutDir.empty()) return false;
    std::string strDir = strOutDir;
    if (!EndsWithSeparator(strDir.c_str())) strDir += '\\';
    for (const std::string& strIn : vInputs) {
        std::string strName = strIn;
        StripFolderStr(strName);
        vOut.push_back(strDir + strName);
    }
    return true;
}

bool ContainsPath(const std::vector<std::string>& vPaths, const std::string& strPath)
{
    for (const std::string& s : vPaths)
        if (lstrcmpA(s.c_str(), strPath.c_str()) == 0) return true;
    return false;
}

void MakeChosenPathsRelative(std::vector<std::string>& vPaths)
{
    for (std::string& s : vPaths) {
        std::string strRel = s;
        if (MakeRelativePathStr(strRel, FALSE)) s = strRel;
    }
}

int ReadDroppedPath(std::string& strPath, std::vector<std::string>& vFiles)
{
    // strPath is rewritten in place to its relative form before the folder and extension tests,
    // and the caller sees that form.
    if (!MakeRelativePathStr(strPath, FALSE)) return DROP_SKIP;
    // The folder test comes first, so a folder named x.bmp is enumerated rather than added as a
    // file.
    if (FolderExists(strPath.c_str())) {
        EnumFiles(vFiles, strPath.c_str(), "bmp");
        return DROP_FOLDER;
    }
    return HasExtension(strPath.c_str(), "bmp") ? DROP_FILE : DROP_SKIP;
}
