// The project's data\ folder made from its pristine copy default\ on the first start, and the
// folders a project holds; both programs make them at start.
#pragma once
#include <windows.h>

// 1 when data\ exists afterwards. Without data\ but with default\ it asks the user (owner
// hWnd) and copies default\ to data\; the copy is made beside data\ and takes that name only
// once it is whole, so a refusal or a failed copy leaves no data\ behind.
int CreateDefaultData(HWND hWnd);

// The 22 folders of a project; existing ones stay, failures are passed over.
void CreateProjectFolders();
