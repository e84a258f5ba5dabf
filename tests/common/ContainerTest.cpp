// Checked access: the failure is reported, saving stops, the main window is told to close,
// and the caller still gets an element.
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <list>

namespace {
struct s76 {
    int n[19];
};
static_assert(sizeof(s76) == 76, "element of 76 bytes");

} // namespace

class CheckedAccess : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, SetReportFile((m_dir / "Report.txt").c_str())); }
    std::string Report() { return ReadFileText(m_dir / "Report.txt"); }
    cTempDir m_dir;
    cCloseCounter m_wnd{true};
};

TEST_F(CheckedAccess, VecAtOutsideReportsAndReturnsTheFirstElement)
{
    std::vector<s76> v(2);
    v[0].n[0] = 11;
    v[1].n[0] = 22;
    EXPECT_EQ(22, VecAt(v, 1).n[0]);
    EXPECT_EQ(0, g_bFatal);

    EXPECT_EQ(&v[0], &VecAt(v, 3));
    EXPECT_EQ(&v[0], &VecAt(v, -1));
    EXPECT_EQ("err V[3] ( 2 , 76 )\r\nerr V[-1] ( 2 , 76 )\r\n", Report());
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(2, m_wnd.Closes());
}

TEST_F(CheckedAccess, VecAtOnAnEmptyVectorReportsThenThrows)
{
    std::vector<int> v;
    EXPECT_THROW(VecAt(v, 0), std::out_of_range);
    EXPECT_EQ("err V[0] ( 0 , 4 )\r\n", Report());
    EXPECT_EQ(1, g_bFatal);
}

TEST_F(CheckedAccess, ListAtReturnsItsKeptDefault)
{
    std::list<s76> l(2);
    l.back().n[0] = 5;
    EXPECT_EQ(5, ListAt(l, 1).n[0]);
    s76& d1 = ListAt(l, 2);
    s76& d2 = ListAt(l, -4);
    EXPECT_EQ(&d1, &d2);
    EXPECT_EQ("err L[2] ( 2 , 76 )\r\nerr L[-4] ( 2 , 76 )\r\n", Report());
    EXPECT_EQ(1, g_bFatal);
}

TEST(Containers, VecInsertAt)
{
    std::vector<int> v;
    VecInsertAt(v, 5, 1);   // past the end of an empty vector: appended
    VecInsertAt(v, 0, 0);   // before element 0
    VecInsertAt(v, 2, 3);   // at the end: appended
    VecInsertAt(v, 2, 2);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), v);
}
