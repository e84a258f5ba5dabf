// An edit box bound to a string: names, file names, messages. The text keeps within its lines
// and characters per line as it is typed (see TextRules.h); the string is written only when
// the owner stores its controls.
#pragma once
#include "common/ctrl/CtrlElem.h"
#include "common/ctrl/TextRules.h"
#include <string>

// An edit's selection as byte offsets into its text (strText: the text it holds).
void GetEditSelBytes(HWND hEdit, const std::string& strText, int& nStart, int& nEnd);
void SetEditSelBytes(HWND hEdit, const std::string& strText, int nStart, int nEnd);

class cCtrlText : public cCtrl {
public:
    struct Binder {
        WORD nId;
        std::string* pStr;
        int nBufSize;       // 0: 4096
        int nCharsPerLine;  // 0: 1024
        int nMaxLines;      // 0: 32
        int bCountChars;
        // One line of at most nMaxLen bytes, or characters with bCountChars (a name of 12
        // characters: 12, 1; a file path: 260, 0).
        void Set(WORD id, std::string* str, int nMaxLen, int bCount)
        {
            nId = id;
            pStr = str;
            nBufSize = nMaxLen + 1;
            nCharsPerLine = bCount ? nMaxLen : 0;
            nMaxLines = 1;
            bCountChars = bCount;
        }
        // A text of several lines (a message of 29 lines of 39 characters: 1, 39, 29).
        void SetLines(WORD id, std::string* str, int bCount, int nPerLine, int nLines)
        {
            nId = id;
            pStr = str;
            nBufSize = 0;
            nCharsPerLine = nPerLine;
            nMaxLines = nLines;
            bCountChars = bCount;
        }
    };
    typedef cCtrlElem<cCtrlText> Elem;

    cCtrlText();
    void Bind(cDlgWnd* pOwner, const Binder& bind);
    void DataToCtrl() override;
    void CtrlToData() override;
    // The text rules, on every change of the edit's text.
    void OnChange() override;
    // Shows a text set by the program; the bound string is written by CtrlToData only.
    void SetString(const std::string& strText);
    void GetString(std::string& strOut);

    std::string* m_pStr;
    int m_nBufSize;
    int m_bCountChars;
    int m_nCharsPerLine;
    int m_nMaxLines;
    int m_bProgrammatic;
    std::string m_strPrev;
    int m_nSelStart;
    int m_nSelEnd;

private:
    void ReadText(std::string& strOut);
    // Writes the edit without running the rules on the notifications this causes.
    void WriteQuietly(const std::string& strText);
};
