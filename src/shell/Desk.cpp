/*
 * Keeps the open forms as tabs and paints the background itself while there are none. Both ways of
 * closing, the tab's button and Ctrl+F4, go through the form's own close().
 */
#include "shell/Desk.h"

#include "platform/ProgramFolder.h"
#include "ui/Form.h"

#include <QPainter>
#include <QShortcut>

Desk::Desk() : Pages("dxTabbedMDIManager1", 160), background_(ProgramYolu() + "ZirkanoArtalan.png")
{
    setTabsClosable(true);
    setMovable(true);
    // A closed form frees itself, which takes its tab away.
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) { widget(index)->close(); });
    // The web pages keep Esc for themselves and have no "Kapat".
    new QShortcut(Qt::CTRL | Qt::Key_F4, this, this, [this] {
        // Without tabs there is no current widget, and the shortcut does nothing.
        if (currentWidget())
            currentWidget()->close();
    });
}

void Desk::addForm(Form* form)
{
    addTab(form, form->windowTitle());
}

void Desk::setPicture(const QPixmap& picture)
{
    Image1 = picture;
    update();
}

void Desk::paintEvent(QPaintEvent* event)
{
    if (count() > 0)
        return Pages::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto drawCentred = [&](const QPixmap& picture, QSize frame, Qt::AspectRatioMode mode) {
        QRect place({}, picture.size().scaled(frame, mode));
        place.moveCenter(rect().center());
        painter.drawPixmap(place, picture);
    };
    drawCentred(background_, size(), Qt::KeepAspectRatioByExpanding);
    // The frame is at most 1000 x 650 and never larger than the desk. On a desk 800 wide and 900
    // high it is 800 x 650, and a picture of 2000 x 1300 is drawn at 800 x 520.
    drawCentred(Image1, QSize(1000, 650).boundedTo(size()), Qt::KeepAspectRatio);
}
