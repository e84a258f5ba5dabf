// Reading a stage file into the open stage on a worker thread while the calling thread
// waits, taking and dropping the messages that arrive meanwhile.
#pragma once
#include "common/util/Thread.h"

// The worker of the stage load (the frame window's destruction ends it).
extern cThread thStageLoad;

// Reads the stage (bFindNewest: the newest version of the stage the path names) into a
// stage of its own, which replaces the open stage only when the whole file was read: a
// missing, newer or damaged file leaves the open stage as it was and says so. 0 without a
// message when no version of the stage exists, or when a WM_QUIT arrived during the load (the
// read is abandoned and the quit message posted again for the caller's loop), or when the
// fatal flag is set (its WM_CLOSE, dropped by the wait, is posted again). 1 on success.
int LoadStageInThread(const char* pszPath, int bFindNewest);
