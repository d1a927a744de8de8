#include "report/Box.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace report {
namespace {

/// What the window manager puts around a box: as much as around the window that owns it, or, where that shows none,
/// a title bar and a border of the size that Qt's own placing of dialogs allows for.
QMargins frameAround(const QWidget* owner)
{
    if (owner) {
        const QRect inner = owner->geometry();
        const QRect outer = owner->frameGeometry();
        if (inner != outer)
            return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom()};
    }
    return {10, 40, 10, 10};
}

/// A message box that keeps to its screen. Qt sizes a box to its text, however long; where that leaves the screen,
/// the text moves into a scrolling area that takes the room left over, and the box is placed anew. A box that fits is
/// left exactly as Qt makes it. The buttons keep the focus in either case, so Enter, Esc and the default button work
/// as in every box; PgDown and PgUp scroll a long text from there.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Sizes and places the box.
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            keepToScreen();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool paging = event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp;
        if (!scroller_ || !paging || event->modifiers() != Qt::NoModifier)
            return QMessageBox::keyPressEvent(event);
        scroller_->verticalScrollBar()->triggerAction(
            event->key() == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    }

private:
    void keepToScreen();

    QScrollArea* scroller_ = nullptr;
};

void Box::keepToScreen()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QMargins frame = frameAround(owner);
    const QRect screenArea = (owner ? owner->screen() : screen())->availableGeometry();
    const QSize room = (screenArea - frame).size();
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if ((width() <= room.width() && height() <= room.height()) || scroller_ || !label || !grid)
        return;

    scroller_ = new QScrollArea;
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    // The text keeps the width at which Qt wrapped it, beside the bar that scrolls it, where the screen has room; what
    // the box holds beside its text keeps its size.
    const int bar = scroller_->verticalScrollBar()->sizeHint().width();
    const int boxWidth = std::min(width() + bar, room.width());
    const int textWidth = label->width() + boxWidth - width() - bar;
    const int textHeight = label->hasHeightForWidth() ? label->heightForWidth(textWidth) : label->height();
    const int besideText = height() - label->height();
    const QSize fitted(boxWidth, std::min(besideText + textHeight, room.height()));
    // As a minimum, so that Qt, should it size the box again, comes to the same size.
    const QSize textArea(textWidth + bar, fitted.height() - besideText);

    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    scroller_->setWidget(label);
    scroller_->setMinimumSize(textArea);
    if (textHeight > textArea.height())
        scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(scroller_, row, column, rows, columns);
    scroller_->show();
    setFixedSize(fitted);
    grid->activate();

    // Over the middle of its owner, as Qt places a box, but with the whole frame on the screen: Qt allows only for
    // the title bar.
    QRect place = QRect(QPoint(), fitted).marginsAdded(frame);
    place.moveCenter(owner ? owner->geometry().center() : screenArea.center());
    place.moveLeft(std::clamp(place.left(), screenArea.left(), screenArea.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), screenArea.top(), screenArea.bottom() + 1 - place.height()));
    move(place.topLeft());
}

} // namespace

int showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, QString text,
            QMessageBox::StandardButtons buttons)
{
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    // On the heap, because the owner may be destroyed while the box waits.
    const QPointer<QMessageBox> box = new Box(icon, caption, text, buttons, owner ? owner->window() : nullptr);
    box->setTextFormat(Qt::PlainText);
    // Without a picture the text would touch the frame.
    if (icon == QMessageBox::NoIcon)
        box->setContentsMargins(16, 12, 16, 4);
    if (buttons & QMessageBox::Yes)
        box->setDefaultButton(QMessageBox::Yes);
    const int answer = box->exec();
    delete box;
    return answer;
}

} // namespace report
