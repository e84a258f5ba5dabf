// Entry of every test program: the program's own data version, boxes that never block, and
// a listener that resets the global words between tests.
#include "tests/support/TestSupport.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
int RefuseBox(HWND, const char* pszText, const char* pszCaption, UINT)
{
    // A box that no test expected: record it on the console and answer as if cancelled.
    fprintf(stderr, "unexpected message box: [%s] %s\n", pszCaption ? pszCaption : "", pszText ? pszText : "");
    return IDCANCEL;
}

class cResetListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        ResetGlobalsForTest();
        SetMessageBoxSink(RefuseBox);
    }
};
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new cResetListener);
    SetDataVersion(DATA_VERSION, 0);
    SetMessageBoxSink(RefuseBox);
    return RUN_ALL_TESTS();
}
