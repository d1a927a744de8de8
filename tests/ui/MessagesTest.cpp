// Message boxes on the counter's two screens: however much a box has to say, it stays whole on the screen, and it
// is answered by the keyboard as every box is.

#include "ui/Messages.h"
#include "support/User.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

/// A text of that many lines, each one longer than the last.
QString linesOf(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QString("Fiş FK%1: tutar %2,00 ₺").arg(line, 10, 10, QChar(u'0')).arg(line * 100);
    return lines.join("\n");
}

struct Shown {
    QStringList outOfSight;
    QString text;
    bool onItsOwnersScreen = false;
    bool selectable = false;
    bool scrolls = false;
    int afterPageDown = 0;
};

/// Asks with a box owned by a window on `screen`, or by none on the first screen where that is null, looks at the box
/// and answers it with `key` where it has the focus.
std::pair<bool, Shown> askOn(QScreen* screen, const QString& text, Sign sign, Qt::Key key)
{
    QWidget owner;
    if (screen) {
        owner.setGeometry(screen->availableGeometry().adjusted(100, 130, -100, -100));
        owner.show();
    }
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return ADD_FAILURE() << "no box";
        box->activateWindow();
        shown.outOfSight = outOfSight(box);
        shown.text = box->text();
        shown.onItsOwnersScreen = QGuiApplication::screenAt(box->frameGeometry().center()) ==
                                  (screen ? screen : QGuiApplication::primaryScreen());
        shown.selectable =
            box->findChild<QLabel*>("qt_msgbox_label")->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
        if (auto* scroller = box->findChild<QScrollArea*>()) {
            shown.scrolls = scroller->verticalScrollBar()->maximum() > 0;
            QTest::keyClick(focused, Qt::Key_PageDown);
            shown.afterPageDown = scroller->verticalScrollBar()->value();
        }
        QTest::keyClick(focused, key);
    });
    return {ask(screen ? &owner : nullptr, text, "Onay", sign), shown};
}

TEST(Messages, EveryBoxIsWholeOnTheScreenAndALongTextScrollsWithinIt)
{
    const struct {
        QSize screen;
        int lines;
        Sign sign;
        Qt::Key key;
        bool answer;
    } cases[] = {
        {{1024, 768}, 1, Sign::Question, Qt::Key_Return, true},
        {{1024, 768}, 1, Sign::Question, Qt::Key_Escape, false},
        {{1024, 768}, 30, Sign::None, Qt::Key_Return, true},
        {{1024, 768}, 200, Sign::Question, Qt::Key_Return, true},
        {{1024, 768}, 200, Sign::Warning, Qt::Key_Escape, false},
        {{1024, 768}, 200, Sign::None, Qt::Key_Return, true},
        {{1366, 768}, 1, Sign::Question, Qt::Key_Return, true},
        {{1366, 768}, 200, Sign::Question, Qt::Key_Return, true},
        {{1366, 768}, 200, Sign::Question, Qt::Key_Escape, false},
        {{}, 200, Sign::Warning, Qt::Key_Return, true},
    };
    for (const auto& each : cases) {
        const QString text = linesOf(each.lines);
        const auto [answer, shown] =
            askOn(each.screen.isEmpty() ? nullptr : screenOfSize(each.screen), text, each.sign, each.key);
        const std::string where = QString("%1 lines at %2, key %3")
                                      .arg(each.lines)
                                      .arg(each.screen.width())
                                      .arg(QKeySequence(each.key).toString())
                                      .toStdString();
        EXPECT_EQ(answer, each.answer) << where;
        EXPECT_THAT(shown.outOfSight, testing::IsEmpty()) << where;
        EXPECT_TRUE(shown.onItsOwnersScreen) << where;
        EXPECT_EQ(shown.text, text) << where;
        EXPECT_TRUE(shown.selectable) << where;
        // A box that fits shows its text as it always has; one that does not scrolls it, by PgDown too.
        const bool fits = each.lines * QFontMetrics(QApplication::font()).lineSpacing() < 600;
        EXPECT_EQ(shown.scrolls, !fits) << where;
        EXPECT_EQ(shown.afterPageDown > 0, shown.scrolls) << where;
    }
}

TEST(Messages, AWordLongerThanTheScreenIsWideKeepsTheBoxOnIt)
{
    const auto [answer, shown] = askOn(screenOfSize({1024, 768}), QString(3000, u'X'), Sign::Warning, Qt::Key_Return);
    EXPECT_TRUE(answer);
    EXPECT_THAT(shown.outOfSight, testing::IsEmpty());
}

} // namespace
