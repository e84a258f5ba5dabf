// Scaling of an in-memory dialog template: the dialog's own width and height only.
#pragma once
#include <windows.h>

// Byte offsets of the dialog's cx and cy: 14 and 16 in a DLGTEMPLATE, 22 and 24 in a
// DLGTEMPLATEEX (dlgVer 1, signature 0xFFFF). False when the block is too short.
bool GetTemplateSizeOffsets(const BYTE* pTemplate, DWORD nSize, DWORD* pnCx, DWORD* pnCy);

// cx = integer part of rate x cx for a horizontal rate other than exactly 1.0 (then the
// first 20 words go to the error log), and the same for cy with the vertical rate.
void ScaleTemplateSize(BYTE* pTemplate, DWORD nSize, double dRateX, double dRateY);
