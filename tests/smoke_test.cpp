/*
 * Writes one line of text and checks that the finished document has one page.
 */
#include "TestSupport.h"

TEST_F(LeavesTest, Smoke) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("Hello world");
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 1);
}
