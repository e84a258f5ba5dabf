// Writes the default project into the current folder: the build runs it in its output folder,
// from which the run script copies it beside the programs.
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "tools/defaultproject/DefaultProject.h"
#include <cstdio>

namespace {
// A build step has nobody to answer a box: its text goes to the build log instead.
int PrintBox(HWND, const char* pszText, const char* pszCaption, UINT)
{
    fprintf(stderr, "%s: %s\n", pszCaption ? pszCaption : "", pszText ? pszText : "");
    return IDCANCEL;
}
}  // namespace

int main()
{
    SetMessageBoxSink(PrintBox);
    SetDataVersion(DATA_VERSION, 0);
    cDefaultProject project;
    if (!project.Write()) {
        fprintf(stderr, "MakeDefaultProject: the default project could not be written\n");
        return 1;
    }
    return 0;
}
