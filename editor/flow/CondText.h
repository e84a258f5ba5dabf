// The one-line text of a condition, as its row in a condition list shows it. Every number
// the condition stores (kinds, label positions, variable and status numbers) is looked up
// within its table: a number a damaged or foreign file put there shows COND_PLACEHOLDER
// instead of stopping the editor.
#pragma once
#include "model/flow/Cond.h"
#include <string>
#include <vector>

extern const char* const COND_PLACEHOLDER;

// The row formatter of the condition lists; the row number is not used.
void CondToText(std::string& strOut, int nRow, const cCond* pCond);

// Label nIndex of an array ended by an empty string, or the placeholder.
const std::string& CondLabel(const std::string* pLabels, int nIndex);
// Element nIndex of a label vector, or the placeholder.
const std::string& CondLabel(const std::vector<std::string>& vLabels, int nIndex);
// The name of variable nNo of the common (nKind 0) or the open stage's (1) variables, or the
// placeholder.
const std::string& CondVarName(int nKind, int nNo);
