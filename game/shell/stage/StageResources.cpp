/*
 * Loads and rebuilds the pictures a stage draws from beyond its fixed slots. Each database list
 * (special bitmaps, swords, effects) becomes a flat vector of definitions, several per record.
 * Every variant is loaded through LoadSurfaceFile, and some later variants are then linked to a
 * base variant of the same record. LoadSurfaceFile hands the work to a loader set by
 * SetSurfaceFileLoader when there is one. Otherwise it reads only the bitmap's size in the drawing
 * library's null mode and makes a real surface in any other mode. Background definitions are
 * written by LoadBackgrounds and loaded afterwards by LoadSurfaceSlots, while the sight mask and
 * the shot cell sheets are drawn into existing slots.
 */
#include "game/shell/stage/StageResources.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/data/PlayerDatabase.h"
#include "game/data/PlayStage.h"
#include "game/engine/GameActor.h"
#include "game/engine/PlayField.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/stage/StageParts.h"
#include "model/system/EdSystem.h"
#include <cstdio>
#include <cstring>
#include <set>

// Each Load function releases, clears and refills its own vector, so a pointer into one (lpBaseSD)
// holds only until that kind is loaded again.
std::vector<DDSURFACEDATA> g_vSwordSD;
std::vector<DDSURFACEDEF> g_vSwordDef;
std::vector<DDSURFACEDATA> g_vEffectSD;
std::vector<DDSURFACEDEF> g_vEffectDef;
std::list<DDSURFACEDATA> g_lPictureSD;
std::list<DDSURFACEDEF> g_lPictureDef;
std::list<DDSURFACEDATA> g_lMessageSD;
std::list<DDSURFACEDEF> g_lMessageDef;

namespace {

// With null, LoadSurfaceFile reads files itself, and LoadSurfaceSlots uses the drawing library's
// set loader whenever a device exists.
tSurfaceFileLoader s_pfnLoader = nullptr;

// Width and height from a bitmap file's headers: the file header's magic and a core or info
// header of a plausible size; false for anything else.
bool ReadBitmapSize(const char* pszFile, int& w, int& h)
{
    FILE* fp = fopen(pszFile, "rb");
    if (!fp) return false;
    // 26 bytes reach the end of an info header's height: 14 bytes of file header, 4 of header
    // size, then width and height.
    unsigned char b[26] = {};
    size_t n = fread(b, 1, sizeof(b), fp);
    fclose(fp);
    if (n < 26 || b[0] != 'B' || b[1] != 'M') return false;
    // The header size is little-endian at offset 14. A size of 12 is the core header with 16-bit
    // width and height; 40 to 124 are info headers with 32-bit signed ones.
    unsigned nHeader = b[14] | b[15] << 8 | b[16] << 16 | (unsigned)b[17] << 24;
    if (nHeader == 12) {
        w = b[18] | b[19] << 8;
        h = b[20] | b[21] << 8;
    } else if (nHeader >= 40 && nHeader <= 124) {
        w = (int)(b[18] | b[19] << 8 | b[20] << 16 | (unsigned)b[21] << 24);
        h = (int)(b[22] | b[23] << 8 | b[24] << 16 | (unsigned)b[25] << 24);
        // A negative height is a top-down bitmap and only its magnitude counts: a stored -480
        // gives h 480.
        if (h < 0) h = -h;
    } else {
        return false;
    }
    // A width or height of 0, or one above 32768, is refused too.
    return w > 0 && h > 0 && w <= 32768 && h <= 32768;
}

DDSURFACEDEF MakeDef(const std::string& strFile, int nSysMem, int nMirrorW, int nOptional, bool bBase)
{
    DDSURFACEDEF d = {};
    // Colour key 1, memory type 0, no vertical mirror and no fixed size. By the argument order
    // LoadBackgrounds also uses, bBase fills the copy field.
    SetSurfaceDef(d, strFile.c_str(), 1, nSysMem, 0, bBase ? 1 : 0, 0, nOptional, nMirrorW, 0, 0, 0);
    return d;
}

// Loads the variants of one record from the last to the first; later variants share the
// first one's picture in Direct3D.
void LoadVariants(std::vector<DDSURFACEDATA>& vSD, const std::vector<DDSURFACEDEF>& vDef, size_t nFirst, int nCount,
                  const char* pszMessage, const int* pnBase)
{
    for (int k = nCount - 1; k >= 0; k--) {
        DDSURFACEDATA* p = &vSD[nFirst + (size_t)k];
        // A definition marked optional that fails is passed over without a log. A required one is
        // logged with its file name, and loading still goes on.
        if (!LoadSurfaceFile(p, vDef[nFirst + (size_t)k]) && vDef[nFirst + (size_t)k].nOptional == 0)
            LogErrorF(pszMessage, vDef[nFirst + (size_t)k].szFileName);
    }
    // Linking runs after every variant is loaded. Variant 0 is never linked, and a negative entry
    // leaves its variant alone: for swords {-1,-1,0,1}, variant 2 points at variant 0 and variant
    // 3 at variant 1.
    for (int k = 1; k < nCount; k++)
        if (pnBase[k] >= 0) vSD[nFirst + (size_t)k].lpBaseSD = &vSD[nFirst + (size_t)pnBase[k]];
}

}  // namespace

void SetSurfaceFileLoader(tSurfaceFileLoader pfn) { s_pfnLoader = pfn; }

bool LoadSurfaceFile(DDSURFACEDATA* lpSD, const DDSURFACEDEF& def)
{
    // A set loader takes over completely, including the checks below.
    if (s_pfnLoader) return s_pfnLoader(lpSD, def);
    if (!lpSD || !def.szFileName[0]) return false;
    // The name and mirror sizes are written before the file is read, so they stay set even when
    // reading fails.
    lstrcpynA(lpSD->szFile, def.szFileName, sizeof(lpSD->szFile));
    lpSD->nMirrorW = def.nMirrorW;
    lpSD->nMirrorH = def.nMirrorH;
    int w = 0, h = 0;
    // A file that is not a readable bitmap fails here, before any older surface is released.
    if (!ReadBitmapSize(def.szFileName, w, h)) return false;
    // Null mode makes no surface; it fills in only the sizes (texture size equal to picture size)
    // and the memory type.
    if (bDDNullMode) {
        lpSD->nWidth = lpSD->nTexWidth = w;
        lpSD->nHeight = lpSD->nTexHeight = h;
        lpSD->nMemoryType = def.nSysMem;
        return true;
    }
    DDReleaseSurface(lpSD);
    int nCode = DDCreateSurfaceFromFile(lpSD, def.szFileName, def.nColorKey, nDDBpp, def.nSysMem, def.nMemType,
                                        nullptr, def.nFlag, def.nMirrorW, def.nMirrorH);
    return DDCheckError(nCode) != 0;
}

void LoadSpecialBitmaps()
{
    DDReleaseSurfaceVec(g_vSpecialSD);
    g_vSpecialSD.clear();
    g_vSpecialDef.clear();
    const auto& v = g_Database.m_vCharaSp;
    // Record 0 is not loaded (SPECIAL_FIRST), so n is one less than the list size, and 0 for an
    // empty or one-record list.
    size_t n = v.size() > 1 ? v.size() - 1 : 0;
    g_vSpecialSD.resize(n * SPECIAL_VARIANTS);
    g_vSpecialDef.reserve(n * SPECIAL_VARIANTS);
    bool bD3D = DDIsDirect3D();
    for (size_t i = 1; i < v.size(); i++) {
        // A giant mirrors across 32 pixels times its size, others across 32: giant size 3 gives w
        // 96.
        int w = v[i].m_nGiant ? 32 * v[i].m_nGiantSize : 32;
        // The variant order is plain, mirrored, system memory, then mirrored in system memory.
        // Only variants 1 to 3 can carry the copy field, and only under Direct3D.
        g_vSpecialDef.push_back(MakeDef(v[i].m_strPath, 0, 0, 0, false));
        g_vSpecialDef.push_back(MakeDef(v[i].m_strPath, 0, w, 0, bD3D));
        g_vSpecialDef.push_back(MakeDef(v[i].m_strPath, 1, 0, 0, bD3D));
        g_vSpecialDef.push_back(MakeDef(v[i].m_strPath, 1, w, 0, bD3D));
    }
    // Variants 1 to 3 all point at variant 0 of their record.
    static const int s_anBase[4] = {-1, 0, 0, 0};
    for (size_t i = 0; i < n; i++)
        LoadVariants(g_vSpecialSD, g_vSpecialDef, i * SPECIAL_VARIANTS, SPECIAL_VARIANTS, "専用bmp %s 読み込み失敗！",
                     s_anBase);
}

void LoadSwords()
{
    DDReleaseSurfaceVec(g_vSwordSD);
    g_vSwordSD.clear();
    g_vSwordDef.clear();
    const auto& v = g_Database.m_vSwordType;
    // Every record is loaded from index 0 (SWORD_FIRST), four variants each.
    g_vSwordSD.resize(v.size() * SWORD_VARIANTS);
    bool bD3D = DDIsDirect3D();
    for (const cEdSwordType& t : v) {
        // The order is left, right, then the same two in system memory; swords have no mirrored
        // variant.
        g_vSwordDef.push_back(MakeDef(t.m_strBmpLeft, 0, 0, 0, false));
        g_vSwordDef.push_back(MakeDef(t.m_strBmpRight, 0, 0, 0, false));
        g_vSwordDef.push_back(MakeDef(t.m_strBmpLeft, 1, 0, 0, bD3D));
        g_vSwordDef.push_back(MakeDef(t.m_strBmpRight, 1, 0, 0, bD3D));
    }
    // Each system-memory variant is linked to its own side: 2 to 0 (left) and 3 to 1 (right).
    static const int s_anBase[4] = {-1, -1, 0, 1};
    for (size_t i = 0; i < v.size(); i++)
        LoadVariants(g_vSwordSD, g_vSwordDef, i * SWORD_VARIANTS, SWORD_VARIANTS, "ソード %s 読み込み失敗！", s_anBase);
}

void LoadEffects()
{
    DDReleaseSurfaceVec(g_vEffectSD);
    g_vEffectSD.clear();
    g_vEffectDef.clear();
    const auto& v = g_Database.m_vEffect;
    size_t n = v.size() > 1 ? v.size() - 1 : 0;
    g_vEffectSD.resize(n * EFFECT_VARIANTS);
    bool bD3D = DDIsDirect3D();
    for (size_t i = 1; i < v.size(); i++) {
        // Effects from record 1 on come in two variants, plain and system memory, both marked
        // optional so that a failure is not logged.
        g_vEffectDef.push_back(MakeDef(v[i].m_strPath, 0, 0, 1, false));
        g_vEffectDef.push_back(MakeDef(v[i].m_strPath, 1, 0, 1, bD3D));
    }
    static const int s_anBase[2] = {-1, 0};
    for (size_t i = 0; i < n; i++)
        LoadVariants(g_vEffectSD, g_vEffectDef, i * EFFECT_VARIANTS, EFFECT_VARIANTS, "エフェクト %s 読み込み失敗！",
                     s_anBase);
}

void LoadBackgrounds(const std::vector<cEdStageBack>& vLayers)
{
    // All eight slots from SURFACE_BACK_FIRST are always rewritten. A layer past the list, or one
    // filled by colour, gets an empty file name, which LoadSurfaceSlots treats as a slot with no
    // picture.
    for (int j = 0; j < 8; j++) {
        DDSURFACEDEF& d = g_SurfaceDef[SURFACE_BACK_FIRST + j];
        if ((size_t)j < vLayers.size() && !vLayers[(size_t)j].m_bByColor) {
            const std::string& f = vLayers[(size_t)j].m_strImage;
            // Only the file name changes; every other field is passed back as it was.
            SetSurfaceDef(d, f.c_str(), d.nColorKey, d.nSysMem, d.nMemType, d.nCopy, d.nFlag, d.nOptional, d.nMirrorW,
                          d.nMirrorH, d.nWidth, d.nHeight);
            // DirectDraw keeps a picture larger than the screen in system memory.
            BOOL bLarger = FALSE;
            // Only under DirectDraw is the memory choice recomputed for each file, against 640 by
            // 480; otherwise the previous value stays.
            if (DDIsDirectDraw()) d.nSysMem = GetBitmapFileSize(&bLarger, f.c_str(), 640, 480) && bLarger ? 1 : 0;
        } else {
            d.szFileName[0] = 0;
        }
    }
}

int ReportMissingBackgrounds(const std::vector<cEdStageBack>& vLayers)
{
    // Play goes on without the picture: a box at every try of the stage would stop it again
    // and again.
    static std::set<std::string> s_setReported;
    int nMissing = 0;
    for (size_t j = 0; j < vLayers.size() && j < 8; j++) {
        const cEdStageBack& b = vLayers[j];
        int w = 0, h = 0;
        // A colour layer, an empty path, or a file whose size can be read counts as present.
        if (b.m_bByColor || b.m_strImage.empty() || ReadBitmapSize(b.m_strImage.c_str(), w, h)) continue;
        nMissing++;
        // The slot is released even for a file already reported, so each call drops the earlier
        // picture.
        if (DDSURFACEDATA* p = SlotSD(SURFACE_BACK_FIRST + (int)j)) DDReleaseSurface(p);
        if (!s_setReported.insert(b.m_strImage).second) continue;
        LogBoth("%s の読み込みに失敗！", b.m_strImage.c_str());
        ErrorBoxF("%s の読み込みに失敗！", b.m_strImage.c_str());
    }
    return nMissing;
}

bool LoadSurfaceSlots(const std::vector<int>& vSlots)
{
    // With a device the drawing library loads the set (pictures, their mirrored and
    // system-memory partners, the empty work surfaces); a slot whose file fails keeps what it
    // had and a required one ends the set.
    if (!bDDNullMode && !s_pfnLoader && lpPictureSD && lpPictureDef)
        return DDLoadSurfaceSet(lpPictureSD, vSlots.data(), (int)vSlots.size()) != 0;
    // This path runs in null mode, with a test loader, or without picture tables for the set
    // loader.
    for (int n : vSlots) {
        DDSURFACEDATA* p = SlotSD(n);
        // A slot with no surface, or missing definitions, is skipped rather than counted as a
        // failure.
        if (!p || !lpPictureDef) continue;
        const DDSURFACEDEF& d = lpPictureDef[n];
        DDReleaseSurface(p);
        bool bOk;
        // A definition named SURFACE_EMPTY_NAME is a work surface of the definition's size that is
        // made rather than read. Failing to make a required one is fatal.
        if (strcmp(d.szFileName, SURFACE_EMPTY_NAME) == 0) {
            bOk = DDCreateSurface(p, d.nWidth, d.nHeight, d.nColorKey, d.nSysMem, d.nMemType, nullptr) != 0;
            if (!bOk && !d.nOptional) {
                ErrorBoxF("メモリが不足しています！");
                FatalQuit();
                return false;
            }
        } else if (!d.szFileName[0]) {
            bOk = true;  // a slot left without a picture (a background filled with a colour)
        } else {
            bOk = LoadSurfaceFile(p, d);
            // A required file that fails stops at this slot, so later slots in the list are not
            // reloaded.
            if (!bOk && !d.nOptional) {
                ErrorBoxF("%s の読み込みに失敗！", d.szFileName);
                return false;
            }
        }
    }
    return true;
}

int BuildShotCellSheets()
{
    static const int s_anPair[2][2] = {{20, 64}, {21, 65}};
    for (const auto& p : s_anPair) {
        DDSURFACEDATA* pSrc = SlotSD(p[0]);
        DDSURFACEDATA* pDst = SlotSD(p[1]);
        // The sheet is filled with 0 first, which clears the space around each copied cell.
        DDFillSurface(pDst, 0);
        // The source holds 30 rows of 16-pixel cells, four pairs across. Each cell goes to its own
        // 32-pixel cell of the sheet at an 8-pixel inset. For row 2, pair 1, source (32,32) goes
        // to (72,72) and source (48,32) to (104,72).
        for (int r = 0; r < 30; r++)
            for (int d = 0; d < 4; d++) {
                DrawBlt(pDst, 8 + 64 * d, 8 + 32 * r, 16, 16, pSrc, 32 * d, 16 * r, 1);
                DrawBlt(pDst, 40 + 64 * d, 8 + 32 * r, 16, 16, pSrc, 32 * d + 16, 16 * r, 1);
            }
    }
    return 4;
}

void ClearPictureSurfaces()
{
    DDReleaseSurfaceList(g_lPictureSD);
    g_lPictureSD.clear();
    g_lPictureDef.clear();
}

void ClearMessageSurfaces()
{
    DDReleaseSurfaceList(g_lMessageSD);
    g_lMessageSD.clear();
    g_lMessageDef.clear();
}

bool BuildSightMask(int nMaskSlot, int nHoleSlot, int nRadius, int nShape)
{
    DDSURFACEDATA* pMask = SlotSD(nMaskSlot);
    DDSURFACEDATA* pHole = SlotSD(nHoleSlot);
    if (!pMask || !pHole) return false;
    DDReleaseSurface(pMask);
    DDReleaseSurface(pHole);
    // A negative radius counts as 0.
    int r = nRadius > 0 ? nRadius : 0;
    auto outOfMemory = []() {
        ErrorBoxF("メモリが不足しています！");
        FatalQuit();
        return false;
    };
    // The mask is 1280 x 960 plus the hole's width in each direction, kept in system memory with a
    // colour key. For r 100 it is 1480 x 1160, with its centre at (740,580).
    if (!DDCreateSurface(pMask, 2 * r + 1280, 2 * r + 960, TRUE, 1, 0, nullptr)) return outOfMemory();
    // The mask is filled with value 16 all over; with r 0 that fill is the whole mask.
    DDFillSurface(pMask, 16);
    if (r == 0) return true;
    int cx = pMask->nWidth / 2, cy = pMask->nHeight / 2;
    // Any shape other than 1 or 2 gets a square of side 2r filled with 0: for r 100 it runs from
    // (640,480) to (840,680).
    if (nShape != 1 && nShape != 2) {
        DDFillRect(pMask, cx - r, cy - r, 2 * r, 2 * r, 0);
        return true;
    }
    if (!DDCreateSurface(pHole, 2 * r, 2 * r, TRUE, 1, 0, nullptr)) return outOfMemory();
    // The hole is 2r square and filled with the transparent value: 0 or dwTransmit, by the bitmap
    // colour setting.
    if (g_System.m_nBitmapColors == 0) DDFillSurface(pHole, 0);
    else DDFillSurfaceColor(pHole, dwTransmit);
    // The disc of the hole's transparent pixels replaces the dark ones row by row: an opaque
    // copy, since a transparent one would leave out every pixel of the hole. The whole mask is
    // the rectangle, so the disc sits at its centre and may reach its edges.
    sDrawOp o;
    o.nKind = DOP_CIRCLE;
    o.lpDst = pMask;
    o.w = o.sw = pMask->nWidth;
    o.h = o.sh = pMask->nHeight;
    o.lpSrc = pHole;
    // The source offset r - cx puts the hole's centre (r, r) onto the mask's centre.
    o.sx = r - cx;
    o.sy = r - cy;
    o.nFlags = 0;
    o.anArg[0] = r;
    o.anArg[1] = 1;
    DrawBackend().Draw(o);
    return true;
}

void RebuildSightMaskOf(const cGameActor& a)
{
    // Slots 66 and 67 belong to the first player alone, so any other actor, or one with sight type
    // 0, returns without touching them.
    if (PlayField().FirstPlayer() != &a || a.m_Chara.m_cSightType == 0) return;
    BuildSightMask(66, 67, a.m_nSightPx, a.m_Chara.m_cSightType);
}
