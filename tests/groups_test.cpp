// Keep-together groups: kept in place when they fit, moved whole below the
// next page's header when they do not, never lost or looping.
#include "TestSupport.h"

namespace {
// Test font at 600 dpi: Courier New 12 pt, single-spaced line height 150.
constexpr int kLine = 150;

QStringList Numbered(const QString& stem, int from, int to) {
    QStringList out;
    for (int i = from; i < to; ++i) out << stem + QString::number(i);
    return out;
}
}  // namespace

TEST_F(LeavesTest, BeginGroupBeforeAnythingIsOnThePageOpensNoGroup) {
    Create();
    Leaves->BeginDoc();
    for (int round = 0; round < 2; ++round) {  // right after BeginDoc, then after a page break
        Leaves->BeginGroup();
        EXPECT_EQ(Leaves->GetYPos(), 10);  // no buffer: the page position is kept
        Leaves->WriteText("straight onto the page");
        EXPECT_EQ(TextsOf(OpenPageTexts(*Leaves)), QStringList({"straight onto the page"}));
        Leaves->EndGroup();  // does nothing
        EXPECT_EQ(Probe->YPos(), Probe->TopMargin() + kLine);
        Leaves->NewPage();
    }
}

TEST_F(LeavesTest, AGroupThatFitsStaysWhereItBegan) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("before");
    Leaves->SetYPos(50);
    const int groupTop = Probe->YPos();
    Leaves->BeginGroup();
    EXPECT_EQ(Leaves->GetYPos(), 0);  // positions count from the top of the group
    Leaves->WriteText("first");
    Leaves->SetYPos(10);
    Leaves->WriteText("at ten");
    EXPECT_THROW(
        try { Leaves->BeginGroup(); } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Group already started!");
            throw;
        },
        Exception);
    Leaves->EndGroup();
    Leaves->WriteText("after");
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(TextsOf(drawn), QStringList({"before", "first", "at ten", "after"}));
    EXPECT_EQ(drawn[1].Y, groupTop);
    EXPECT_EQ(drawn[2].Y, Probe->MmToDeviceY(50) + Probe->MmToDeviceY(10));  // 10 mm into a group at 50 mm
    EXPECT_EQ(drawn[3].Y, drawn[2].Y + kLine);
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 1);
}

TEST_F(LeavesTest, AGroupThatOverflowsMovesWholeBelowTheNextHeader) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head <<pagenumber>>");
    Leaves->AddFooterText("Foot <<pagenumber>>");
    const int bodyTop = Probe->TopMargin() + kLine + kLine / 2;
    const int limit = Probe->PageHeight() - Probe->BottomMargin() - Probe->FooterHeight();
    const int linesBefore = (limit - bodyTop) / kLine - 3;  // room for three lines after them
    Leaves->OnNewPage = [](TLeaves* l, int page) {
        if (page == 2) l->WriteTextAt("DRAFT", 150);  // begins the page: header, then the stamp
    };
    for (const QString& s : Numbered("b", 0, linesBefore)) Leaves->WriteText(s);
    Leaves->BeginGroup();
    for (const QString& s : Numbered("g", 0, 5)) Leaves->WriteText(s);
    Leaves->EndGroup();  // the group is over already: nothing happens
    Leaves->WriteText("after");
    Leaves->EndDoc();

    ASSERT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(0))), QStringList{"Head 1"} + Numbered("b", 0, linesBefore) + QStringList{"Foot 1"});
    const auto second = DrawnTexts(Leaves->Page(1));
    EXPECT_EQ(TextsOf(second), QStringList({"Head 2", "DRAFT"}) + Numbered("g", 0, 5) + QStringList({"after", "Foot 2"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(second[static_cast<size_t>(2 + i)].Y, bodyTop + i * kLine) << i;
}

TEST_F(LeavesTest, TooLittleRoomForAGroupBreaksThePageInstead) {
    Create();
    Leaves->BeginDoc();
    const int limit = Probe->PageHeight() - Probe->BottomMargin();
    Leaves->WriteText("first page");
    Probe->SetYPosDevice(limit - 2 * kLine);  // one line of room, not two
    Leaves->BeginGroup();
    EXPECT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(Probe->YPos(), Probe->TopMargin());  // no group: page positions
    Leaves->WriteText("second page");
    Leaves->EndGroup();
    EXPECT_EQ(TextsOf(OpenPageTexts(*Leaves)), QStringList({"second page"}));
}

TEST_F(LeavesTest, PenSettingsDoNotSurviveAGroup) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("x");
    const TPenSpec fresh = Leaves->PageCanvas()->Pen;
    const auto red = [&] { Leaves->PageCanvas()->Pen.Color = 0xffff0000; };
    red();
    Leaves->BeginGroup();
    EXPECT_EQ(Leaves->PageCanvas()->Pen, fresh);
    red();
    Leaves->EndGroup();
    EXPECT_EQ(Leaves->PageCanvas()->Pen, fresh);
    Leaves->BeginGroup();
    red();
    Leaves->NewPage();  // the group moves on
    EXPECT_EQ(Leaves->PageCanvas()->Pen, fresh);
}

TEST_F(LeavesTest, AGroupTallerThanAPageIsNeitherLostNorLoopingNorOverTheFooter) {
    // Begun a few lines down, the group moves to page 2 with what it has, then
    // runs on with ordinary page breaks. Begun at the top of a page's body,
    // moving would gain nothing: it stays and the page breaks under it.
    struct Case { int linesBefore; int firstGroupPage; };
    for (const Case c : {Case{3, 1}, Case{0, 0}}) {
        Create();
        Leaves->BeginDoc();
        Leaves->AddFooterText("Foot");
        Leaves->NewLine();
        Leaves->SetYPos(10);  // back to the top margin, the page begun
        for (const QString& s : Numbered("b", 0, c.linesBefore)) Leaves->WriteText(s);
        Leaves->BeginGroup();
        const QStringList group = Numbered("g", 0, 100);
        for (const QString& s : group) Leaves->WriteText(s);
        Leaves->EndGroup();
        Leaves->EndDoc();

        const int limit = Probe->PageHeight() - Probe->BottomMargin() - Probe->FooterHeight();
        QStringList seen;
        for (int p = 0; p < Leaves->PageCount(); ++p) {
            const auto drawn = DrawnTexts(Leaves->Page(p));
            ASSERT_FALSE(drawn.empty());
            EXPECT_EQ(drawn.back().Text, "Foot") << p;
            for (const TDrawnText& t : drawn) {
                if (!t.Text.startsWith('g')) continue;
                if (seen.isEmpty()) {
                    EXPECT_EQ(p, c.firstGroupPage);
                }
                seen << t.Text;
                EXPECT_GE(t.Y, Probe->TopMargin());
                EXPECT_LT(t.Y + kLine, limit) << t.Text.toStdString();
            }
        }
        EXPECT_EQ(seen, group) << c.linesBefore;
    }
}

TEST_F(LeavesTest, WordsOfAGroupCarryThePageItLandsOn) {
    Create();
    TStringList dictionary, unknown;
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->WriteText("before");
    Leaves->BeginGroup();
    Leaves->WriteText("stays");
    Leaves->EndGroup();
    Probe->SetYPosDevice(Probe->PageHeight() - Probe->BottomMargin() - 2 * kLine - 1);  // room for two lines
    Leaves->BeginGroup();
    Leaves->WriteText("moved");
    Leaves->WriteText("along");
    Leaves->WriteText("together");  // does not fit: the group goes to page 2
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    ASSERT_EQ(unknown.ToStringList(), QStringList({"before", "stays", "moved", "along", "together"}));
    const std::vector<intptr_t> pages = {1, 1, 2, 2, 2};
    for (qsizetype i = 0; i < unknown.Count(); ++i) EXPECT_EQ(unknown.Objects(i), pages[size_t(i)]) << i;
}
