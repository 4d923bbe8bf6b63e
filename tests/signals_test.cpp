// SPDX-License-Identifier: MIT
// The component's signals: each event calls its handler and then emits the
// signal of the same name, once, with the same arguments.
#include "PreviewFixture.h"
#include <set>
#include <type_traits>

using namespace leaves;

namespace {
template <class T>
QString ArgText(T value) {
    if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<int>(value));
    else
        return QString::number(value);
}

template <class... Args>
QString Note(const char* source, const char* name, const Args&... args) {
    QStringList parts{QString::fromLatin1(name)};
    (parts.append(ArgText(args)), ...);
    return QString::fromLatin1(source) + u' ' + parts.join(u' ');
}
}  // namespace

class SignalsTest : public PreviewTest {
protected:
    // A handler, for any event, and a connection to Signal, each noting the
    // event's name and arguments in Log.
    auto Handler(const char* name) {
        return [this, name](TLeaves* sender, auto&&... args) {
            EXPECT_EQ(sender, Leaves);
            Log.push_back(Note("handler", name, args...));
        };
    }
    template <class Signal>
    void Connect(const char* name, Signal signal) {
        QObject::connect(Leaves, signal, Leaves,
                         [this, name](auto... args) { Log.push_back(Note("signal", name, args...)); });
    }
    void WatchAll() {
        Leaves->SetOnNewPage(Handler("newPage"));
        Connect("newPage", &TLeaves::newPage);
        Leaves->SetOnStartPageHeader(Handler("startPageHeader"));
        Connect("startPageHeader", &TLeaves::startPageHeader);
        Leaves->SetOnEndPageHeader(Handler("endPageHeader"));
        Connect("endPageHeader", &TLeaves::endPageHeader);
        Leaves->SetOnStartPageFooter(Handler("startPageFooter"));
        Connect("startPageFooter", &TLeaves::startPageFooter);
        Leaves->SetOnEndPageFooter(Handler("endPageFooter"));
        Connect("endPageFooter", &TLeaves::endPageFooter);
        Leaves->SetOnStartColumnHeader(Handler("startColumnHeader"));
        Connect("startColumnHeader", &TLeaves::startColumnHeader);
        Leaves->SetOnEndColumnHeader(Handler("endColumnHeader"));
        Connect("endColumnHeader", &TLeaves::endColumnHeader);
        Leaves->SetOnPreviewPageChanged(Handler("previewPageChanged"));
        Connect("previewPageChanged", &TLeaves::previewPageChanged);
        Leaves->SetOnZoomChanged(Handler("zoomChanged"));
        Connect("zoomChanged", &TLeaves::zoomChanged);
        Leaves->SetOnKeyDown(Handler("keyDown"));
        Connect("keyDown", &TLeaves::keyDown);
        Leaves->SetOnMouseDown(Handler("mouseDown"));
        Connect("mouseDown", &TLeaves::mouseDown);
        Leaves->SetOnMouseUp(Handler("mouseUp"));
        Connect("mouseUp", &TLeaves::mouseUp);
    }
    std::vector<QString> Log;
};

// A two-page document with header, footer and column headings, then the
// preview's zoom, page, keys and mouse: every handler's note is followed by
// its signal's, with the same arguments, and every event happened.
TEST_F(SignalsTest, EachSignalFollowsItsHandlerWithTheSameArguments) {
    Show(600, 400);
    WatchAll();
    int finished = 0;
    size_t finishedAt = 0;
    QObject::connect(Leaves, &TLeaves::documentFinished, Leaves, [&] {
        ++finished;
        finishedAt = Log.size();
    });
    Leaves->BeginDoc();
    Leaves->AddHeaderText("Head");
    Leaves->AddFooterText("Foot");
    Leaves->AddColumn(10, 50, TColumnKind::ckLeft);
    Leaves->AddColumnHeader({"Name"});
    Leaves->WriteColumns({"one"});
    Leaves->NewPage();
    Leaves->WriteColumns({"two"});
    EXPECT_EQ(finished, 0);
    Leaves->EndDoc();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedAt, Log.size());  // after EndDoc's last event
    Leaves->SetZoom(50);
    Leaves->SetPreviewPage(2);
    Settle();
    QTest::keyClick(Leaves, Qt::Key_Down, Qt::ShiftModifier);
    QTest::mousePress(Box(), Qt::RightButton, {}, QPoint(40, 50));
    QTest::mouseRelease(Box(), Qt::RightButton, {}, QPoint(40, 50));

    ASSERT_EQ(Log.size() % 2, 0u);
    std::set<QString> events;
    for (size_t i = 0; i < Log.size(); i += 2) {
        ASSERT_TRUE(Log[i].startsWith(u"handler ")) << Log[i].toStdString();
        EXPECT_EQ(Log[i + 1], QStringLiteral("signal") + Log[i].mid(7)) << i;
        events.insert(Log[i].mid(8).section(u' ', 0, 0));
    }
    EXPECT_EQ(events.size(), 12u);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), QStringLiteral("signal newPage 2")), 1);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), QStringLiteral("signal zoomChanged 50 0")), 1);
}

// A signal alone, with no handler set, still fires; the key a handler
// changes is the key the signal carries.
TEST_F(SignalsTest, SignalsFireWithoutHandlersAndSeeTheHandlersKey) {
    Show(600, 400);
    WritePages(2);
    std::vector<TKey> keys;
    QObject::connect(Leaves, &TLeaves::keyDown, Leaves, [&](TKey key, TShiftState) { keys.push_back(key); });
    std::vector<int> pages;
    QObject::connect(Leaves, &TLeaves::newPage, Leaves, [&](int page) { pages.push_back(page); });
    int zooms = 0;
    QObject::connect(Leaves, &TLeaves::zoomChanged, Leaves, [&] { ++zooms; });
    QTest::keyClick(Leaves, Qt::Key_Down);
    Leaves->SetOnKeyDown([](TLeaves*, TKey& key, TShiftState) { key = 0; });
    QTest::keyClick(Leaves, Qt::Key_Down);
    EXPECT_EQ(keys, (std::vector<TKey>{40, 0}));
    WritePages(3);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    Leaves->SetZoom(-2);  // one change, however often the layout settles it
    EXPECT_EQ(zooms, 1);
}
