// How the player reads the project that the editor wrote: the same record classes and readers,
// with the few player rules switched on once at start-up.
#pragma once

// Switches the shared readers to the player's rules: flows lose their memos, and the flows
// marked for test play only are dropped unless the editor started a test play or the System
// record keeps them (asked at each read, so the System record loaded later counts). Palette
// lists padded after reading get entries with the class defaults: the player has no project
// options, whose default entries the editor uses. Called by the start-up before any project
// file is read.
void UsePlayerReadRules();

// 1 when flows marked for test play only are kept: a test play started by the editor, or the
// System record's m_bTestFlowAlways.
int PlayKeepsTestPlayFlows();
