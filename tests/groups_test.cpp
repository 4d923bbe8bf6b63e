// SPDX-License-Identifier: MIT
// Keep-together groups: kept in place when they fit, moved whole below the
// next page's header when they do not, never lost or looping.
#include "TestSupport.h"
#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

using namespace leaves;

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
    Leaves->DrawRectangle(20, 10, 40, 20);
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
    const TRecording& rec = Leaves->PageCanvas()->Recording();
    const auto rectangle = std::find_if(rec.Ops.begin(), rec.Ops.end(),
                                        [](const TDrawOp& op) { return std::holds_alternative<TPolygonOp>(op); });
    ASSERT_NE(rectangle, rec.Ops.end());
    EXPECT_EQ(rec.PointsOf(std::get<TPolygonOp>(*rectangle))[0].y(),
              Probe->MmToDeviceY(60));  // 10 mm into a group at 50 mm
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
    Leaves->SetOnNewPage([](TLeaves* l, int page) {
        if (page == 2) l->WriteTextAt("DRAFT", 150);  // begins the page: header, then the stamp
    });
    for (const QString& s : Numbered("b", 0, linesBefore)) Leaves->WriteText(s);
    Leaves->BeginGroup();
    for (const QString& s : Numbered("g", 0, 5)) Leaves->WriteText(s);
    Leaves->EndGroup();  // the group is over already: nothing happens
    Leaves->WriteText("after");
    Leaves->EndDoc();

    ASSERT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(0))),
              QStringList{"Head 1"} + Numbered("b", 0, linesBefore) + QStringList{"Foot 1"});
    const auto second = DrawnTexts(Leaves->Page(1));
    EXPECT_EQ(TextsOf(second),
              QStringList({"Head 2", "DRAFT"}) + Numbered("g", 0, 5) + QStringList({"after", "Foot 2"}));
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

TEST_F(LeavesTest, CanvasSettingsDoNotSurviveAGroupOrAPage) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("x");
    const TPenSpec fresh = Leaves->PageCanvas()->Pen();
    const TBrushSpec freshBrush = Leaves->PageCanvas()->Brush();
    const TLogFont font = Leaves->PageCanvas()->Font().Log;
    const auto change = [&] {
        Leaves->PageCanvas()->Pen().Color = 0xffff0000;
        Leaves->PageCanvas()->Brush().Style = TBrushStyle::bsClear;
        Leaves->PageCanvas()->SetBkMode(TBkMode::bmTransparent);
        TLogFont other = font;
        other.Height *= 2;
        Leaves->PageCanvas()->SelectFont(other);
    };
    const auto expectFresh = [&](const char* when) {
        EXPECT_EQ(Leaves->PageCanvas()->Pen(), fresh) << when;
        EXPECT_EQ(Leaves->PageCanvas()->Brush(), freshBrush) << when;
        EXPECT_EQ(Leaves->PageCanvas()->BkMode(), TBkMode::bmOpaque) << when;
        EXPECT_EQ(Leaves->PageCanvas()->Font().Log, font) << when;
    };
    change();
    Leaves->NewPage();
    expectFresh("on a new page");
    Leaves->WriteText("y");  // a group at a page's top opens none
    change();
    Leaves->BeginGroup();
    expectFresh("at the start of a group");
    change();
    Leaves->EndGroup();
    expectFresh("at the end of a group");
    Leaves->BeginGroup();
    change();
    Leaves->NewPage();  // the group moves on
    expectFresh("after a group moved on");
}

// A moved group takes its texts, fonts and images along: the page it left
// keeps none of them, and what that page draws afterwards (its footer, in a
// font only the group had used there) finds its own entries.
TEST_F(LeavesTest, AMovedGroupTakesItsFontsImagesTextsCornersAndPageCountAlong) {
    Create();
    Leaves->BeginDoc();
    Leaves->Font().SetStyle(unsigned(TFontStyle::fsBold));
    Leaves->AddFooterText("Foot <<pagenumber>>");
    Leaves->Font().SetStyle(0);
    Leaves->WriteText("before");
    Leaves->DrawRectangle(10, 10, 20, 20);
    Probe->SetYPosDevice(Probe->PageHeight() - Probe->BottomMargin() - Probe->FooterHeight() - 2 * kLine - 1);
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    Leaves->BeginGroup();
    Leaves->Font().SetStyle(unsigned(TFontStyle::fsBold));
    Leaves->WriteText("bold");
    Leaves->DrawBitmap({20, 0, 30, 10}, bitmap);
    Leaves->DrawRectangle(40, 0, 50, 5);
    Leaves->WriteText("bolder of <<pagecount>>");
    Leaves->WriteText("boldest");  // does not fit: the group goes to page 2
    Leaves->EndDoc();

    ASSERT_EQ(Leaves->PageCount(), 2);
    const auto styleOf = [](const TRecording& rec, QStringView text) {
        for (const TDrawOp& op : rec.Ops)
            if (const auto* t = std::get_if<TTextOp>(&op); t && rec.PoolText(t->TextStart, t->TextLength) == text)
                return rec.Fonts.at(t->FontIndex).Font.Style;
        ADD_FAILURE() << text.toString().toStdString() << " not drawn";
        return TFontStyles(0);
    };
    // Each page's polygon has its own corners: the group's moved with it.
    const auto cornersOf = [](const TRecording& rec) {
        std::vector<QPoint> corners;
        for (const TDrawOp& op : rec.Ops)
            if (const auto* p = std::get_if<TPolygonOp>(&op))
                corners.insert(corners.end(), rec.PointsOf(*p).begin(), rec.PointsOf(*p).end());
        return corners;
    };
    const TRecording& left = Leaves->Page(0).Content();
    EXPECT_EQ(TextsOf(DrawnTexts(left)), QStringList({"before", "Foot 1"}));
    EXPECT_EQ(left.TextPool, "beforeFoot 1");
    EXPECT_TRUE(left.Images.empty());
    ASSERT_EQ(left.Fonts.size(), 2u);  // the body's and the footer's, once each
    EXPECT_EQ(styleOf(left, u"before"), 0u);
    EXPECT_EQ(styleOf(left, u"Foot 1"), unsigned(TFontStyle::fsBold));
    const int l = Probe->MmToDeviceX(10), t = Probe->MmToDeviceY(10);
    const int r = Probe->MmToDeviceX(20), b = Probe->MmToDeviceY(20);
    EXPECT_EQ(cornersOf(left), (std::vector<QPoint>{{l, t}, {r, t}, {r, b}, {l, b}}));

    const TRecording& landed = Leaves->Page(1).Content();
    const auto drawn = DrawnTexts(landed);
    EXPECT_EQ(TextsOf(drawn), QStringList({"bold", "bolder of <<pagecount>>", "boldest", "Foot 2"}));
    for (QStringView s : {u"bold", u"bolder of <<pagecount>>", u"boldest"})
        EXPECT_EQ(styleOf(landed, s), unsigned(TFontStyle::fsBold));
    ASSERT_EQ(landed.Images.size(), 1u);
    EXPECT_EQ(landed.Images[0].cacheKey(), bitmap.cacheKey());
    const int top = drawn[0].Y, l2 = Probe->MmToDeviceX(40), r2 = Probe->MmToDeviceX(50);
    const int b2 = top + Probe->MmToDeviceY(5);
    EXPECT_EQ(cornersOf(landed), (std::vector<QPoint>{{l2, top}, {r2, top}, {r2, b2}, {l2, b2}}));
    // The count reaches the text that moved to a page of its own.
    const auto counted = std::find_if(landed.Ops.begin(), landed.Ops.end(), [](const TDrawOp& op) {
        return std::holds_alternative<TTextOp>(op) && std::get<TTextOp>(op).CountAnchor != TCountAnchor::caNone;
    });
    ASSERT_NE(counted, landed.Ops.end());
    EXPECT_EQ(std::get<TTextOp>(*counted).PageCount, 2);
}

TEST_F(LeavesTest, AGroupTallerThanAPageIsNeitherLostNorLoopingNorOverTheFooter) {
    // Begun a few lines down, the group moves to page 2 with what it has, then
    // runs on with ordinary page breaks. Begun at the top of a page's body,
    // moving would gain nothing: it stays and the page breaks under it.
    struct Case {
        int linesBefore;
        int firstGroupPage;
    };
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

TEST_F(LeavesTest, WordsOfAMovedGroupKeepThePageOrderHeaderBodyFooter) {
    Create();
    TStringList dictionary, unknown;
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head");
    Leaves->AddFooterText("Foot");
    Leaves->AddColumn(20, 100, TColumnKind::ckLeft);
    Leaves->AddColumnHeader({"Item"});
    Leaves->WriteText("intro");
    Leaves->WriteColumns({"before"});
    Probe->SetYPosDevice(Probe->PageHeight() - Probe->BottomMargin() - Probe->FooterHeight() - 2 * kLine - 1);
    Leaves->BeginGroup();
    Leaves->WriteColumns({"moved"});
    Leaves->WriteText("along");
    Leaves->WriteColumns({"together"});  // does not fit: the group goes to page 2, under the headings
    Leaves->EndGroup();
    Leaves->WriteText("after");
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(1))),
              QStringList({"Head", "Item", "moved", "along", "together", "after", "Foot"}));
    const QStringList words = {"head", "intro", "item",  "before",   "foot",  "head",
                               "item", "moved", "along", "together", "after", "foot"};
    ASSERT_EQ(unknown.ToStringList(), words);
    const std::vector<intptr_t> pages = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
    for (qsizetype i = 0; i < unknown.Count(); ++i) EXPECT_EQ(unknown.Objects(i), pages[size_t(i)]) << i;
}

// --- Groups of columned rows -----------------------------------------------------

class ColumnGroupsTest : public LeavesTest {
protected:
    // A header line and one column with a heading row; rows of the body start
    // below the header, the heading and its third-of-a-line gap.
    void CreateTable() {
        Create();
        Leaves->BeginDoc();
        Leaves->AddHeaderText("Head");
        Leaves->AddColumn(20, 100, TColumnKind::ckLeft);
        BodyTop = Probe->TopMargin() + kLine + kLine / 2;
        FirstRow = BodyTop + kLine + kLine / 3;
        Limit = Probe->PageHeight() - Probe->BottomMargin();
    }
    // Rows r0, r1, ... under the headings, leaving room for Free more lines.
    void FillLeaving(int free) {
        const int fit = (Limit - FirstRow - 1) / kLine + 1;
        for (const QString& s : Numbered("r", 0, fit - free)) Leaves->WriteColumns({s});
    }
    void WriteRows(const QStringList& rows) {
        for (const QString& s : rows) Leaves->WriteColumns({s});
    }
    int BodyTop = 0, FirstRow = 0, Limit = 0;
};

TEST_F(ColumnGroupsTest, RowsMovedOnGetTheHeadingsOfTheNewPage) {
    CreateTable();
    Leaves->AddColumnHeader({"Item"});
    FillLeaving(3);
    Leaves->BeginGroup();
    WriteRows(Numbered("g", 0, 5));
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    const auto second = DrawnTexts(Leaves->Page(1));
    EXPECT_EQ(TextsOf(second), QStringList({"Head", "Item"}) + Numbered("g", 0, 5));
    EXPECT_EQ(second[1].Y, BodyTop);
    EXPECT_EQ(second[2].Y, FirstRow);
}

TEST_F(ColumnGroupsTest, AGroupWithItsOwnHeadingsKeepsThemAndGetsNoOthers) {
    CreateTable();
    for (const QString& s : Numbered("line", 0, 38)) Leaves->WriteText(s);
    Leaves->BeginGroup();
    Leaves->AddColumnHeader({"Item"});  // due, so drawn inside the group
    WriteRows(Numbered("g", 0, 5));
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(1))), QStringList({"Head", "Item"}) + Numbered("g", 0, 5));
}

// The group's copy of the headings predates the row added inside it: after
// the moved group, the next row gets the whole current set.
TEST_F(LeavesTest, AHeadingRowAddedInsideAMovedGroupComesBeforeTheNextRow) {
    Create();
    Leaves->BeginDoc();
    Leaves->AddColumn(10, 100, TColumnKind::ckLeft);
    Leaves->WriteColumns({"first"});
    Leaves->NewLines(37);
    Leaves->BeginGroup();
    Leaves->AddColumnHeader({"Old heading"});
    Leaves->WriteColumns({"g1"});
    Leaves->AddColumnHeader({"New heading"});
    Leaves->WriteColumns({"g2"});  // due headings and two lines do not fit: the group moves
    Leaves->EndGroup();
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    const auto second = DrawnTexts(Leaves->Page(1));
    ASSERT_EQ(TextsOf(second), QStringList({"Old heading", "g1", "Old heading", "New heading", "g2"}));
    const int top = Probe->TopMargin(), gap = kLine / 3;
    const int expectedY[] = {top, top + kLine + gap, top + 2 * kLine + gap, top + 3 * kLine + gap,
                             top + 4 * kLine + 2 * gap};
    for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(second[i].Y, expectedY[i]) << i;
}

// A carried group whose page shrank inside it (its margins or its footer
// grew) does not fit below the next page's header: it runs on over pages
// with ordinary page breaks, each under the headings, none over the footer.
TEST_F(LeavesTest, ACarriedGroupWhosePageShrankRunsOnOverPages) {
    const std::pair<const char*, std::function<void(TLeaves&)>> shrinks[] = {
        {"bottom margin",
         [](TLeaves& l) {
             l.SetMargins({10, 10, 10, 60});
         }},
        {"top margin",
         [](TLeaves& l) {
             l.SetMargins({10, 150, 10, 10});
         }},
        {"footer",
         [](TLeaves& l) {
             for (int i = 0; i < 8; ++i) l.AddFooterText("More footer");
         }},
    };
    for (const auto& [name, shrink] : shrinks) {
        SCOPED_TRACE(name);
        Create();
        Leaves->BeginDoc();
        Leaves->AddFooterText("Footer");
        Leaves->AddColumn(10, 100, TColumnKind::ckLeft);
        Leaves->AddColumnHeader({"Item"});
        Leaves->WriteColumns({"first"});
        Leaves->BeginGroup();
        shrink(*Leaves);
        const QStringList group = Numbered("g", 10, 52);
        for (const QString& row : group) Leaves->WriteColumns({row});
        Leaves->EndGroup();
        Leaves->WriteColumns({"after"});
        Leaves->EndDoc();

        ASSERT_GE(Leaves->PageCount(), 3);
        QStringList rows;
        for (int p = 0; p < Leaves->PageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            const auto drawn = DrawnTexts(Leaves->Page(p));
            const auto footer =
                std::find_if(drawn.begin(), drawn.end(), [](const TDrawnText& t) { return t.Text == "Footer"; });
            ASSERT_NE(footer, drawn.end());
            const int limit = footer->Y - kLine / 4;  // the footer's gap lies below the limit of content
            int lastBottom = 0;
            for (const TDrawnText& t : drawn) {
                if (!t.Text.startsWith('g')) continue;
                rows << t.Text;
                lastBottom = t.Y + kLine;
                EXPECT_LT(lastBottom, limit) << t.Text.toStdString();
            }
            // A page the group runs on from is full: the next row did not fit.
            if (p > 0 && rows.size() < group.size()) {
                EXPECT_GE(lastBottom + kLine, limit);
            }
        }
        EXPECT_EQ(rows, group);
        EXPECT_TRUE(RowsStandUnderHeading(*Leaves, "Item"));
        EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(Leaves->PageCount() - 1))).count("after"), 1);
    }
}

TEST_F(ColumnGroupsTest, HeadingStepBreakingInsideAGroupDrawsTheHeadingsOnce) {
    CreateTable();
    Leaves->AddColumnHeader({"Item"});
    FillLeaving(4);
    Leaves->BeginGroup();
    Leaves->WriteColumns({"g0"});
    Leaves->AddColumnHeader({"More"});  // the headings are due again, with no room for them
    Leaves->WriteColumns({"g1"});
    Leaves->EndGroup();
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);
    const auto second = DrawnTexts(Leaves->Page(1));
    EXPECT_EQ(TextsOf(second), QStringList({"Head", "Item", "More", "g0", "g1"}));
    EXPECT_EQ(second[3].Y, BodyTop + 2 * kLine + kLine / 3);
    EXPECT_EQ(second[4].Y, second[3].Y + kLine);
}

TEST_F(ColumnGroupsTest, TheRowAfterAGroupThatFillsThePageGetsItsOwnRoom) {
    CreateTable();
    Leaves->AddColumnHeader({"Item"});
    // A line stamped on every new page pushes the moved group down by as much
    // as the row above it took on the first page: the group fills page 2.
    Leaves->SetOnNewPage([](TLeaves* l, int page) {
        if (page > 1) l->WriteText("continued");
    });
    Leaves->WriteColumns({"r0"});
    Leaves->BeginGroup();
    const QStringList group = Numbered("g", 0, 60);
    WriteRows(group);
    Leaves->EndDoc();
    QStringList rows;
    for (int p = 0; p < Leaves->PageCount(); ++p) {
        const auto drawn = DrawnTexts(Leaves->Page(p));
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_LT(drawn[i].Y + kLine, Limit) << drawn[i].Text.toStdString() << " on page " << p + 1;
            if (!drawn[i].Text.startsWith('g')) continue;
            rows << drawn[i].Text;
            if (i > 0 && !drawn[i - 1].Text.startsWith('g')) {
                EXPECT_EQ(drawn[i - 1].Text, "Item") << p + 1;  // rows start under headings
            }
        }
    }
    EXPECT_EQ(rows, group);
    EXPECT_EQ(Leaves->PageCount(), 3);
}

TEST_F(ColumnGroupsTest, RowsAfterAMovedGroupThatFillsThePageStandUnderHeadingsOnEveryPage) {
    // A group of prose almost a page long, ended by its first row: with 41
    // lines the row's line does not fit, with 40 the heading row and two
    // lines do not. The group moves alone; its rows go on under headings.
    for (const int lines : {41, 40}) {
        CreateTable();
        Leaves->AddColumnHeader({"Item"});
        Leaves->WriteText("before");
        Leaves->BeginGroup();
        for (const QString& s : Numbered("line", 0, lines)) Leaves->WriteText(s);
        WriteRows(Numbered("g", 0, 3));
        Leaves->EndGroup();
        WriteRows(Numbered("r", 0, 60));
        Leaves->EndDoc();
        ASSERT_EQ(Leaves->PageCount(), 4) << lines;
        const QStringList second = TextsOf(DrawnTexts(Leaves->Page(1)));
        EXPECT_EQ(second, QStringList{"Head"} + Numbered("line", 0, lines)) << lines;
        EXPECT_EQ(TextsOf(DrawnTexts(Leaves->Page(2))).mid(0, 3), QStringList({"Head", "Item", "g0"})) << lines;
        EXPECT_TRUE(RowsStandUnderHeading(*Leaves, "Item")) << lines;
    }
}

TEST_F(LeavesTest, GroupContentAtTheEndOfTheIntRangeMovesDownWithoutOverflow) {
    Create();
    Leaves->BeginDoc();
    Leaves->WriteText("x");
    Leaves->SetYPos(50);
    Leaves->BeginGroup();
    Leaves->DrawRectangle(10, 1 << 30, 20, 1 << 30);  // beyond any sheet: saturated device pixels
    Leaves->EndGroup();
    const TRecording& rec = Leaves->PageCanvas()->Recording();
    ASSERT_TRUE(std::holds_alternative<TPolygonOp>(rec.Ops.back()));
    for (const QPoint& p : rec.PointsOf(std::get<TPolygonOp>(rec.Ops.back()))) EXPECT_EQ(p.y(), INT_MAX);
}
