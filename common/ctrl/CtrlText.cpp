/*
 * Binds an edit box to a string and keeps its text within the limits of TextRules as it is typed.
 * Bind, DataToCtrl and SetString write the edit through WriteQuietly, whose m_bReentry flag makes
 * the change notifications of that write return from OnChange at once. OnChange reads the text and
 * a byte-based selection, lets ApplyTextRules judge them against m_strPrev, writes back what
 * changed and keeps the result as the next m_strPrev. The bound string is written by CtrlToData
 * alone.
 */
#include "common/ctrl/CtrlText.h"
#include "common/util/StrUtil.h"
#include <cstring>
#include <vector>

namespace {
// An edit that keeps its text wide (Wine) counts its selection in characters, one that keeps
// the ANSI text (Windows) in bytes; the rules work on bytes.
bool EditSelectsBytes()
{
    // -1 until a probe has succeeded, then 1 for bytes and 0 for characters.
    static int s_bBytes = -1;
    if (s_bBytes < 0) {
        // A hidden probe edit (WS_POPUP without WS_VISIBLE) holding one character that the ANSI
        // text stores in two bytes: a selection of all of it ending at 2 means bytes, any other
        // end means characters.
        HWND hProbe = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        if (!hProbe) return true;
        SetWindowTextA(hProbe, "あ");
        SendMessageA(hProbe, EM_SETSEL, 0, -1);
        DWORD dwEnd = 0;
        SendMessageA(hProbe, EM_GETSEL, 0, (LPARAM)&dwEnd);
        DestroyWindow(hProbe);
        s_bBytes = dwEnd == 2;
    }
    return s_bBytes != 0;
}
}

// strText must be the text the edit holds now, since both ends are turned into byte offsets into
// it when the edit counts characters.
void GetEditSelBytes(HWND hEdit, const std::string& strText, int& nStart, int& nEnd)
{
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageA(hEdit, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    nStart = (int)dwStart;
    nEnd = (int)dwEnd;
    if (EditSelectsBytes()) return;
    nStart = CharIndexToByte(strText, nStart);
    nEnd = CharIndexToByte(strText, nEnd);
}

void SetEditSelBytes(HWND hEdit, const std::string& strText, int nStart, int nEnd)
{
    if (!EditSelectsBytes()) {
        nStart = ByteIndexToChar(strText, nStart);
        nEnd = ByteIndexToChar(strText, nEnd);
    }
    SendMessageA(hEdit, EM_SETSEL, (WPARAM)nStart, (LPARAM)nEnd);
}

cCtrlText::cCtrlText()
    : m_pStr(nullptr), m_nBufSize(0), m_bCountChars(0), m_nCharsPerLine(0), m_nMaxLines(0), m_bProgrammatic(0),
      m_nSelStart(0), m_nSelEnd(0)
{
    m_nKind = CTRL_TEXT;
}

void cCtrlText::Bind(cDlgWnd* pOwner, const Binder& bind)
{
    Attach(pOwner, bind.nId);
    m_pStr = bind.pStr;
    m_nBufSize = bind.nBufSize ? bind.nBufSize : 4096;
    m_nCharsPerLine = bind.nCharsPerLine ? bind.nCharsPerLine : 1024;
    m_nMaxLines = bind.nMaxLines ? bind.nMaxLines : 32;
    m_bCountChars = bind.bCountChars;
    std::string strText = m_pStr ? *m_pStr : std::string();
    // Written quietly so the rules do not judge the starting text, which then serves as the
    // baseline for the first typed change.
    WriteQuietly(strText);
    m_strPrev = strText;
}

void cCtrlText::WriteQuietly(const std::string& strText)
{
    // The earlier flag is restored rather than cleared, so a write made inside OnChange keeps its
    // guard set.
    int bWas = m_bReentry;
    m_bReentry = 1;
    SetWindowTextA(m_hWnd, strText.c_str());
    m_bReentry = bWas;
}

void cCtrlText::ReadText(std::string& strOut)
{
    int nLimit = TextReadLimit(m_nBufSize, m_bCountChars);
    if (nLimit < 1) nLimit = 1;
    std::vector<char> buf((size_t)nLimit, 0);
    // At most nLimit - 1 bytes are copied; a text that fills them may end in half of a double-byte
    // character, which TrimBrokenDbcsTail removes.
    GetWindowTextA(m_hWnd, buf.data(), nLimit);
    buf[(size_t)nLimit - 1] = 0;
    if (strlen(buf.data()) + 1 == (size_t)nLimit) TrimBrokenDbcsTail(buf.data());  // cut at the limit
    strOut = buf.data();
}

// The text shown is the stored one, untouched: the rules judge what is typed from here on.
void cCtrlText::DataToCtrl()
{
    if (!m_pStr) return;
    m_strPrev = *m_pStr;
    WriteQuietly(*m_pStr);
}

void cCtrlText::CtrlToData()
{
    if (m_pStr && MayStore()) ReadText(*m_pStr);
}

void cCtrlText::GetString(std::string& strOut) { ReadText(strOut); }

void cCtrlText::SetString(const std::string& strText)
{
    WriteQuietly(strText);
    m_strPrev = strText;
    // m_strPrev already equals the new text; the flag tells ApplyTextRules the program made the
    // change and keeps OnChange from moving the selection.
    m_bProgrammatic = 1;
    OnChange();
    m_bProgrammatic = 0;
}

void cCtrlText::OnChange()
{
    // Set while this method or WriteQuietly writes the edit, so the notification that write causes
    // ends here.
    if (m_bReentry) return;
    m_bReentry = 1;
    sTextState state;
    ReadText(state.strText);
    GetEditSelBytes(m_hWnd, state.strText, state.nSelStart, state.nSelEnd);
    m_nSelStart = state.nSelStart;
    m_nSelEnd = state.nSelEnd;
    std::string strRead = state.strText;
    sTextLimits limits = {m_nCharsPerLine, m_nMaxLines, m_bCountChars};
    // The high bit of GetAsyncKeyState is set while Backspace is down.
    bool bBackspace = (GetAsyncKeyState(VK_BACK) & 0x8000) != 0;
    ApplyTextRules(limits, m_strPrev, state, m_bProgrammatic != 0, bBackspace);
    // Rewriting an unchanged text would only move a long text's view back to its top.
    if (state.strText != strRead || GetWindowTextLengthA(m_hWnd) != (int)strRead.size())
        SetWindowTextA(m_hWnd, state.strText.c_str());
    // The selection the rules chose, back in the edit's own units; after a program-set text the
    // edit's selection stays as it is.
    if (!m_bProgrammatic) SetEditSelBytes(m_hWnd, state.strText, state.nSelStart, state.nSelEnd);
    m_strPrev = state.strText;
    m_bReentry = 0;
}
