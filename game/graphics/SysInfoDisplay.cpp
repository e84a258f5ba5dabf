/*
 * Builds the display section of the system report as text and appends it to the report file.
 * SysInfoDisplay writes the DirectDraw mode, colour depth, video memory and refresh rate, then
 * calls SysInfoDxDiag, which wraps DxDiagLines in COM initialisation. DxDiagLines asks the DxDiag
 * provider for the DirectX version, and asks Direct3D for each adapter's identity and caps, plus a
 * format-check table when detail is requested. SysInfoDDIVersion uses the same provider to read
 * the first display device's DDI version. initguid.h comes first so that the DxDiag GUIDs included
 * below are defined here, not only declared.
 */
#include <initguid.h>
//
#include "game/graphics/SysInfoDisplay.h"
#include "common/log/Log.h"
#include "common/log/SystemInfo.h"
#include "game/graphics/DrawState.h"
#include <dxdiag.h>
#include <oleauto.h>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// The property as ANSI text, at most nSize - 1 bytes; false when it is no non-empty string.
bool GetStringProp(IDxDiagContainer* pCont, const wchar_t* pszName, char* pszOut, int nSize)
{
    // pszOut is empty on every failure path, so callers can read it even when false is returned.
    pszOut[0] = 0;
    VARIANT var;
    VariantInit(&var);
    bool bOk = false;
    if (SUCCEEDED(pCont->GetProp(pszName, &var)) && var.vt == VT_BSTR && var.bstrVal && var.bstrVal[0]) {
        // With length -1 the terminator is converted too, so the call returns 0 when the text,
        // terminator included, does not fit in nSize bytes.
        int n = WideCharToMultiByte(CP_ACP, 0, var.bstrVal, -1, pszOut, nSize, nullptr, nullptr);
        if (n == 0) {
            // Too long for the buffer: keep what fits, cut on a character boundary.
            std::string s(4096, '\0');
            // nFull counts the terminator, so nFull - 1 is the text length; a failed call leaves s
            // empty.
            int nFull = WideCharToMultiByte(CP_ACP, 0, var.bstrVal, -1, &s[0], (int)s.size(), nullptr, nullptr);
            s.resize(nFull > 0 ? (size_t)nFull - 1 : 0);
            int nCut = 0;
            while (nCut < (int)s.size()) {
                // A lead byte and its trail byte are kept or dropped together. With nSize 101 and
                // a lead byte at offset 99, the loop stops at 99 rather than keeping half a
                // character within the 100 bytes allowed.
                int nStep = IsDBCSLeadByte((BYTE)s[(size_t)nCut]) ? 2 : 1;
                if (nCut + nStep > nSize - 1) break;
                nCut += nStep;
            }
            memcpy(pszOut, s.data(), (size_t)nCut);
            pszOut[nCut] = 0;
        }
        // An empty conversion counts as failure as well.
        bOk = pszOut[0] != 0;
    }
    // Frees the BSTR on every path, whatever type the property had.
    VariantClear(&var);
    return bOk;
}

// Returns a provider initialised for the DX9 header, or null. The caller releases it and must
// already have initialised COM.
IDxDiagProvider* CreateProvider()
{
    IDxDiagProvider* pProv = nullptr;
    if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                                (void**)&pProv)))
        return nullptr;
    DXDIAG_INIT_PARAMS params;
    memset(&params, 0, sizeof(params));
    params.dwSize = sizeof(params);
    params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
    params.bAllowWHQLChecks = FALSE;
    if (FAILED(pProv->Initialize(&params))) {
        pProv->Release();
        return nullptr;
    }
    return pProv;
}

// The format attribute lets the compiler check the arguments against the format string.
void Appendf(std::string& s, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
void Appendf(std::string& s, const char* pszFormat, ...)
{
    char sz[1024];
    va_list args;
    va_start(args, pszFormat);
    FormatInto(sz, sizeof(sz), pszFormat, args);
    va_end(args);
    s += sz;
}

struct sUsageRow {
    DWORD dwUsage;
    const char* pszSurface;
    const char* pszTexture;
};
// Each usage flag paired with the labels printed before its surface result and its texture result
// in the detail table.
const sUsageRow kUsageRows[] = {
    {D3DUSAGE_AUTOGENMIPMAP, "AU-SU", "AU-TE"}, {D3DUSAGE_DEPTHSTENCIL, "DE-SU", "DE-TE"},
    {D3DUSAGE_DMAP, "DM-SU", "DM-TE"},          {D3DUSAGE_DONOTCLIP, "DO-SU", "DO-TE"},
    {D3DUSAGE_DYNAMIC, "DY-SU", "DY-TE"},       {D3DUSAGE_NPATCHES, "NP-SU", "NP-TE"},
    {D3DUSAGE_POINTS, "PO-SU", "PO-TE"},        {D3DUSAGE_RTPATCHES, "RT-SU", "RT-TE"},
    {D3DUSAGE_RENDERTARGET, "RE-SU", "RE-TE"},  {D3DUSAGE_SOFTWAREPROCESSING, "SO-SU", "SO-TE"},
    {D3DUSAGE_WRITEONLY, "WR-SU", "WR-TE"},
};

void DxDiagLines(std::string& s, BOOL bDetail)
{
    if (IDxDiagProvider* pProv = CreateProvider()) {
        IDxDiagContainer* pRoot = nullptr;
        if (SUCCEEDED(pProv->GetRootContainer(&pRoot))) {
            IDxDiagContainer* pSys = nullptr;
            if (SUCCEEDED(pRoot->GetChildContainer(L"DxDiag_SystemInfo", &pSys))) {
                char sz[101];
                if (GetStringProp(pSys, L"szDirectXVersionLongEnglish", sz, sizeof(sz))) {
                    s += sz;
                    s += "\n";
                }
                pSys->Release();
            }
            pRoot->Release();
        }
        pProv->Release();
    }
    // Shifting by 20 turns bytes into whole megabytes: 268435456 >> 20 gives 256.
    if (lpDevice) Appendf(s, "TextureMem : %uMB\n", (unsigned)(lpDevice->GetAvailableTextureMem() >> 20));
    if (!lpD3D) return;
    // Without lpD3D, only the version and texture-memory lines are written.
    UINT nAdapters = lpD3D->GetAdapterCount();
    for (UINT i = 0; i < nAdapters; i++) {
        Appendf(s, "---デバイス%u\n", i);
        D3DADAPTER_IDENTIFIER9 id;
        memset(&id, 0, sizeof(id));
        if (SUCCEEDED(lpD3D->GetAdapterIdentifier(i, 0, &id))) {
            // The last byte of each identifier string is forced to NUL before printing.
            id.Description[sizeof(id.Description) - 1] = 0;
            id.Driver[sizeof(id.Driver) - 1] = 0;
            Appendf(s, "Description : %s\n", id.Description);
            Appendf(s, "Driver : %s %d\n", id.Driver, (int)id.DriverVersion.LowPart);
        }
        D3DCAPS9 caps;
        memset(&caps, 0, sizeof(caps));
        // The caps come from adapter i, with the device type the display uses.
        if (SUCCEEDED(lpD3D->GetDeviceCaps(i, lpDTCon->devType, &caps))) {
            Appendf(s, "TextureMaxSize : (%lu,%lu)\n", (unsigned long)caps.MaxTextureWidth,
                    (unsigned long)caps.MaxTextureHeight);
            Appendf(s, "TextureMaxBlend : (%lu,%lu)\n", (unsigned long)caps.MaxTextureBlendStages,
                    (unsigned long)caps.MaxSimultaneousTextures);
            if (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) s += "D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD\n";
            if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) s += "D3DPTEXTURECAPS_POW2\n";
            if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) s += "D3DPTEXTURECAPS_SQUAREONLY\n";
            if (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) s += "D3DCAPS2_DYNAMICTEXTURES\n";
        }
        if (!bDetail) continue;
        // Each row checks lpDTCon's adapter, device type and present format, with that format as
        // both adapter and resource format. The check runs once as a surface and once as a
        // texture.
        for (const sUsageRow& row : kUsageRows) {
            HRESULT hrS = lpD3D->CheckDeviceFormat(lpDTCon->nAdapter, lpDTCon->devType, lpDTCon->fmtPresent,
                                                   row.dwUsage, D3DRTYPE_SURFACE, lpDTCon->fmtPresent);
            HRESULT hrT = lpD3D->CheckDeviceFormat(lpDTCon->nAdapter, lpDTCon->devType, lpDTCon->fmtPresent,
                                                   row.dwUsage, D3DRTYPE_TEXTURE, lpDTCon->fmtPresent);
            Appendf(s, "%s%s%s%s\n", row.pszSurface, DeviceFormatMark(hrS), row.pszTexture, DeviceFormatMark(hrT));
        }
    }
}

}  // namespace

const char* DeviceFormatMark(HRESULT hr)
{
    // Any failure other than the two named codes gets the last mark.
    if (SUCCEEDED(hr)) return "○ ";
    if (hr == D3DERR_NOTAVAILABLE) return "× ";
    if (hr == D3DERR_INVALIDCALL) return "？ ";
    return "－ ";
}

int ParseDDIVersion(const char* pszText)
{
    int n = 0;
    bool bDigits = false;
    // Only leading digits count; a null text, or one starting with another character, leaves n at
    // 0.
    for (const char* p = pszText; p && *p >= '0' && *p <= '9'; p++) {
        // "1234567" stops once n is 123456, and 123456 is returned.
        if (n > 100000) break;  // far beyond any version: keeps the number in range
        n = n * 10 + (*p - '0');
        bDigits = true;
    }
    // "11.0" gives 11; "0", "" and "abc" give 99999.
    return bDigits && n != 0 ? n : 99999;
}

BOOL SysInfoDxDiag(FILE* pFile, BOOL bDetail)
{
    if (!lpDTCon || !pFile) return FALSE;
    // S_FALSE, returned when COM is already initialised on this thread, also counts as success and
    // is balanced by the CoUninitialize below.
    if (FAILED(CoInitialize(nullptr))) return FALSE;
    std::string s;
    DxDiagLines(s, bDetail);
    // The whole section is built first and then written with one fputs.
    fputs(s.c_str(), pFile);
    CoUninitialize();
    return TRUE;
}

BOOL SysInfoDisplay(BOOL bDetail)
{
    const char* pszReport = GetReportFile();
    if (!pszReport || !pszReport[0]) return FALSE;
    // "rt+" requires the report file to exist already; seeking to the end makes the lines follow
    // what it already holds.
    FILE* pFile = fopen(pszReport, "rt+");
    if (!pFile) return FALSE;
    fseek(pFile, 0, SEEK_END);
    std::string s;
    s += nDDWindowMode != 0 ? "Mode : Window\n" : "Mode : Fullscreen\n";
    Appendf(s, "Bpp : %d\n", nDDBpp);
    if (lpDD) {
        DDSCAPS2 caps;
        memset(&caps, 0, sizeof(caps));
        caps.dwCaps = DDSCAPS_VIDEOMEMORY;
        DWORD dwTotal = 0, dwFree = 0;
        // The result is not checked, so on failure both sizes stay 0. A total of 134217728 bytes
        // prints as 128.000MB.
        lpDD->GetAvailableVidMem(&caps, &dwTotal, &dwFree);
        Appendf(s, "VRAM Total : %.3fMB\n", dwTotal / 1048576.0);
        Appendf(s, "VRAM Free : %.3fMB\n", dwFree / 1048576.0);
        DWORD dwRate = 0;
        lpDD->GetMonitorFrequency(&dwRate);
        Appendf(s, "RR : %u\n", (unsigned)dwRate);
    }
    fputs(s.c_str(), pFile);
    // TRUE is returned even when the DirectX part could not be written.
    if (lpDTCon) SysInfoDxDiag(pFile, bDetail);
    fclose(pFile);
    return TRUE;
}

void SysInfoVidMem(int* pFreeMB, int* pTotalMB)
{
    *pFreeMB = *pTotalMB = 0;
    // Both outputs are zeroed first, so every early return leaves 0 MB.
    if (!lpDD) return;
    DDSCAPS2 caps;
    memset(&caps, 0, sizeof(caps));
    caps.dwCaps = DDSCAPS_VIDEOMEMORY;
    DWORD dwTotal = 0, dwFree = 0;
    // Sizes are truncated to whole megabytes: 5000000 free bytes give 4.
    if (FAILED(lpDD->GetAvailableVidMem(&caps, &dwTotal, &dwFree))) return;
    *pFreeMB = (int)(dwFree / 1048576);
    *pTotalMB = (int)(dwTotal / 1048576);
}

int SysInfoDDIVersion()
{
    // On Windows 6.0 and later, 9 is returned without querying DxDiag.
    if (IsWindowsVersionAtLeast(6, 0)) return 9;
    // 0 means COM could not be initialised; 99999 means a later step failed.
    if (FAILED(CoInitialize(nullptr))) return 0;
    int nVersion = 99999;
    if (IDxDiagProvider* pProv = CreateProvider()) {
        IDxDiagContainer* pRoot = nullptr;
        if (SUCCEEDED(pProv->GetRootContainer(&pRoot))) {
            IDxDiagContainer* pDevs = nullptr;
            if (SUCCEEDED(pRoot->GetChildContainer(L"DxDiag_DisplayDevices", &pDevs))) {
                DWORD nChildren = 0;
                wchar_t szName[101];
                IDxDiagContainer* pDev = nullptr;
                // Only the first display device, the child at index 0, is read.
                if (SUCCEEDED(pDevs->GetNumberOfChildContainers(&nChildren)) && nChildren > 0 &&
                    SUCCEEDED(pDevs->EnumChildContainerNames(0, szName, 101)) &&
                    SUCCEEDED(pDevs->GetChildContainer(szName, &pDev))) {
                    char sz[101];
                    // A failed read leaves sz empty, which ParseDDIVersion turns into 99999.
                    GetStringProp(pDev, L"szDDIVersionEnglish", sz, sizeof(sz));
                    nVersion = ParseDDIVersion(sz);
                    pDev->Release();
                }
                pDevs->Release();
            }
            pRoot->Release();
        }
        pProv->Release();
    }
    CoUninitialize();
    return nVersion;
}
