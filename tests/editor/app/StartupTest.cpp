// The editor started in the test's process on a project folder: the default data question,
// the report, the frame window and the end.
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>

TEST(EditorStartup, StartsOnAProjectAndEndsWhenTheFrameIsDestroyed)
{
    cTempDir dir;
    ASSERT_TRUE(MakeEditorProject(dir.Path(), true));
    cChangeDir cwd(dir.Path());
    cEditorHarness ed;
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    EXPECT_TRUE(ed.Frame() != nullptr);
    EXPECT_TRUE(ed.StageEditor() != nullptr);
    ed.Stop();
    EXPECT_FALSE(ed.Running());
}
