// The rules of a bound text field that need no window: its text stays within a number of
// lines and a number of characters per line. An over-long line is wrapped by moving its tail
// to the start of the next line; a change that leaves too many lines is refused, and so is a
// Backspace that would join a full line with the next one. Lines are separated by CR LF.
#pragma once
#include <string>

struct sTextLimits {
    int nCharsPerLine;  // 0 or less: no limit per line
    int nMaxLines;      // 0 or less: no limit of lines
    int bCountChars;    // lengths in characters (a double-byte character one, a line feed none)
};

// What the edit holds: its text and selection, as byte offsets into the text.
struct sTextState {
    std::string strText;
    int nSelStart;
    int nSelEnd;
};

// Bytes, or characters with bCountChars, of a part of a text.
int TextLength(const std::string& strText, size_t nStart, size_t nEnd, int bCountChars);
// 0 for an empty text, else 1 + the number of line feeds.
int CountTextLines(const std::string& strText);
// The most bytes read from the edit, terminating zero included.
int TextReadLimit(int nBufSize, int bCountChars);
// Cuts the text from its end until it holds at most nMax bytes (characters with
// bCountChars); a cut never leaves half a double-byte character or a lone CR at the end.
void CutTextTo(std::string& strText, int nMax, int bCountChars);

// Applies the rules to the text and selection read after a change. strPrev is the text as it
// stood after the last accepted change; bProgrammatic: the text was set by the program, so
// too many lines cut the text instead of refusing it; bBackspaceDown: the Backspace key is down.
void ApplyTextRules(const sTextLimits& limits, const std::string& strPrev, sTextState& state, bool bProgrammatic,
                    bool bBackspaceDown);

// Selection offsets between characters (as an edit that keeps wide text counts them) and bytes.
int CharIndexToByte(const std::string& strText, int nChars);
int ByteIndexToChar(const std::string& strText, int nBytes);
