// The display part of the player's system report, and the DirectX diagnostic readings.
#pragma once
#include <windows.h>
#include <cstdio>

// Appends the display lines to the report file; 0 when the report file does not exist.
BOOL SysInfoDisplay(BOOL bDetail);
// Video memory in whole megabytes; both 0 without a DirectDraw object.
void SysInfoVidMem(int* pFreeMB, int* pTotalMB);
// The DirectX lines (Direct3D only).
BOOL SysInfoDxDiag(FILE* pFile, BOOL bDetail);
// DDI version of the first display device; 99999 when it cannot be read.
int SysInfoDDIVersion();
// The leading decimal number of a DDI version text; 99999 when there is none or it is 0.
int ParseDDIVersion(const char* pszText);
// The mark of one detail-table entry for a CheckDeviceFormat result.
const char* DeviceFormatMark(HRESULT hr);
