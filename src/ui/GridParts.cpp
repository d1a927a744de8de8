/*
 * Draws and measures the header, footer and cells of a grid and takes its edits, reading columns,
 * values, sort and totals from a shared GridModel. The header paints captions, sort mark and
 * filter button itself and keeps a line of filter editors beneath them; the footer asks the same
 * header where the columns lie, so sums stay under their columns. Laid out texts and measured
 * widths are kept in caches whose keys hold what the result depends on. Edits do not go into the
 * model here: the delegate hands them to its callbacks onEdited and onRefused. Header editors
 * exist only after rebuild(), which must run again when the columns change.
 */
#include "ui/GridParts.h"

#include "ui/Editors.h"
#include "ui/Theme.h"

#include <QCache>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

#include <limits>

namespace {

// The height of the captions and of the footer; the filter editors start at this y in the header.
constexpr int bandHeight = 26;
constexpr int padding = 4;
constexpr int filterButtonWidth = 14;

// Works on a copy, so the widget's own font stays as it was.
QFont boldened(QFont font)
{
    font.setBold(true);
    return font;
}

/// Measuring a text lays it out, which is slow, and a grid measures its captions and sums again after every reading of
/// its rows.
int widthOf(const QFont& font, const QString& text)
{
    // One cache for all grids, and QCache does no locking, so this is for the GUI thread. Each
    // entry costs 1, so 2000 widths are kept before the least recently used go.
    static QCache<QString, int> widths(2000);
    // The font is part of the key, so a changed font measures afresh. The null character keeps the
    // end of the font key from running into the text.
    const QString key = font.key() + QChar(0) + text;
    if (const int* known = widths.object(key))
        return *known;
    // Kept in a local because the cache owns the inserted copy and may drop it later.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(key, new int(width));
    return width;
}

// The shape is given around the origin and moved to `at`. The painter keeps the brush and the
// missing pen afterwards, so whoever draws next must set its own.
void fillPolygon(QPainter* painter, const QPolygonF& shape, QPointF at, const QColor& colour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(shape.translated(at));
}

} // namespace

/// Laying a text out is most of what painting a cell costs, and a grid paints the same texts again and again: after
/// every save, refresh, scroll and move of the current row. So the layouts are kept, made as the style makes them.
class CellTexts {
public:
    explicit CellTexts(const QWidget* view) : view_(view) {}

    /// Where the style would: aligned in the cell less its margins, and cut short with an ellipsis where it does not
    /// fit.
    void draw(QPainter* painter, const QStyleOptionViewItem& cell)
    {
        // Building the font key is repeated only when the font differs from that of the cell drawn
        // before.
        if (cell.font != font_) {
            font_ = cell.font;
            fontKey_ = font_.key();
        }
        // Everything that shapes the layout is in the key. Position and colour are not, so a cell
        // that scrolls or changes its colour group finds its layout again; a resized column makes
        // new ones.
        const QString key = cell.text + QChar(0) + fontKey_ +
                            QString::asprintf("|%d|%d|%d|%d|%d", cell.rect.width(), cell.rect.height(),
                                              int(cell.displayAlignment), int(cell.textElideMode), int(cell.direction));
        // The cache owns the layout. The pointer is used only within this call, as a later insert
        // may evict it.
        Laid* laid = laid_.object(key);
        if (!laid) {
            laid = new Laid(cell, view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1);
            laid_.insert(key, laid);
        }
        // A disabled cell takes the disabled colours; an enabled one in a window that is not
        // active takes the inactive ones.
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        // Cut to the cell's width, the text stays inside it unless the row is lower than the font.
        const bool overflows = laid->height > cell.rect.height();
        // Saving the painter is done only for the clip; otherwise the pen is all that changes, and
        // it is put back by hand.
        if (overflows) {
            painter->save();
            painter->setClipRect(cell.rect);
        }
        const QPen pen = painter->pen();
        painter->setPen(cell.palette.color(group, QPalette::Text));
        // The glyphs are placed relative to the layout, and the offset relative to the cell, so
        // the cell's corner is added here.
        for (const QGlyphRun& run : laid->glyphs)
            painter->drawGlyphRun(cell.rect.topLeft() + laid->offset, run);
        // Glyph runs leave the font's decorations out.
        if (cell.font.strikeOut()) {
            // strikeOutPos() counts upwards from the baseline, and the baseline lies one ascent
            // below the top of the text. With an ascent of 12 and a position of 4 the line runs 8
            // below the top.
            const QFontMetricsF metrics(cell.font);
            const QPointF start =
                cell.rect.topLeft() + laid->offset + QPointF(0, metrics.ascent() - metrics.strikeOutPos());
            painter->drawLine(start, start + QPointF(laid->width, 0));
        }
        painter->setPen(pen);
        if (overflows)
            painter->restore();
    }

private:
    // One text ready to paint, placed relative to the top left corner of its cell, so that it
    // serves all cells with the same key.
    struct Laid {
        /// The text takes the room of its width, aligned in the cell, and is laid out in that room less the margins.
        Laid(const QStyleOptionViewItem& cell, int margin)
        {
            QTextOption option;
            option.setWrapMode(QTextOption::ManualWrap);
            option.setTextDirection(cell.direction);
            // Turns left and right round for right-to-left cells, as the style does.
            option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
            const QRect rect(QPoint(), cell.rect.size());
            QTextLayout whole(cell.text, cell.font);
            // A line of 8388607 pixels is as good as endless, so this gives the natural width of
            // the text.
            const QSizeF size = lineOf(whole, option, std::numeric_limits<int>::max() / 256);
            // In a cell 100 wide with a margin of 3, a text of 40.2 takes 41 + 6 = 47. Aligned
            // right, that room starts at 53, and the text at 56 once the margin is taken off. A
            // longer text gets no more than the cell.
            const QSize room = QSize(qCeil(size.width()) + 2 * margin, rect.height()).boundedTo(rect.size());
            const QRect place =
                QStyle::alignedRect(cell.direction, cell.displayAlignment, room, rect).adjusted(margin, 0, -margin, 0);

            QString text = cell.text;
            // A text wider than its place is shortened and laid out anew from the shortened
            // string, so the glyphs never include the part cut off.
            if (lineOf(whole, option, place.width()).width() > place.width())
                text = QFontMetrics(cell.font).elidedText(text, cell.textElideMode, place.width());
            QTextLayout layout(text, cell.font);
            const qreal height = lineOf(layout, option, place.width()).height();
            glyphs = layout.glyphRuns();
            // The width of the text as shown, after any shortening; the strike-out line is drawn
            // this long.
            width = lineOf(layout, option, place.width()).width();
            // The member is rounded up for the overflow test in draw(), while the exact local
            // `height` places the text below.
            this->height = qCeil(height);
            const Qt::Alignment side = cell.displayAlignment & Qt::AlignVertical_Mask;
            // QRect::bottom() is the last pixel row, so in a cell 20 high a text of 16 is centred
            // at (0 + 19 - 16) / 2 = 1.5. Any vertical alignment other than top or bottom is
            // treated as centred.
            offset = QPointF(place.left(), side == Qt::AlignTop      ? place.top()
                                           : side == Qt::AlignBottom ? place.bottom() - height
                                                                     : (place.top() + place.bottom() - height) / 2);
        }

        /// Returns the room that the text takes.
        static QSizeF lineOf(QTextLayout& layout, const QTextOption& option, int width)
        {
            // Starting a layout discards the lines it had, which lets one QTextLayout be measured
            // at several widths. It is left with the line of the last call. Only one line is made,
            // so nothing beyond it is measured or painted.
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
            layout.endLayout();
            return {line.naturalTextWidth(), line.height()};
        }

        QList<QGlyphRun> glyphs;
        QPointF offset;
        qreal width;
        int height;
    };

    const QWidget* view_;
    QFont font_;
    QString fontKey_;
    /// Enough for every cell of a large window, several times over.
    QCache<QString, Laid> laid_{2000};
};

// Paints with the painter's present font and pen, so both must be set before. The font is part of
// the key; the colour is not and may change without a new layout.
void CaptionTexts::draw(QPainter* painter, const QRect& rect, Qt::Alignment alignment, const QString& text)
{
    const QString key = text + QChar(0) + painter->font().key() +
                        QString::asprintf("|%d|%d|%d", rect.width(), rect.height(), int(alignment));
    Laid* laid = laid_.object(key);
    if (!laid) {
        laid = new Laid(text, painter->font(), rect.size(), alignment);
        laid_.insert(key, laid);
    }
    for (const QGlyphRun& run : laid->glyphs)
        painter->drawGlyphRun(rect.topLeft() + laid->offset, run);
}

CaptionTexts::Laid::Laid(const QString& text, const QFont& font, QSize size, Qt::Alignment alignment)
{
    // Shortened to the room first, then laid out on a practically endless line. The layout
    // therefore does no aligning, and the offset has to do it.
    QTextLayout layout(QFontMetrics(font).elidedText(text, Qt::ElideRight, size.width()), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 256);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    glyphs = layout.glyphRuns();
    const qreal width = line.horizontalAdvance();
    // A caption 60 wide in a room of 100 starts at 40 when aligned right, at 20 when centred and
    // otherwise at 0. The height works the same way.
    offset = QPointF(alignment & Qt::AlignRight     ? size.width() - width
                     : alignment & Qt::AlignHCenter ? (size.width() - width) / 2
                                                    : 0,
                     alignment & Qt::AlignBottom    ? size.height() - line.height()
                     : alignment & Qt::AlignVCenter ? (size.height() - line.height()) / 2
                                                    : 0);
}

// A filter row height of 0 stands for having no filter row; rebuild() then makes no editors.
GridHeader::GridHeader(GridModel* model, bool filterButtons, bool filterRow)
    : QHeaderView(Qt::Horizontal), model_(model), filterButtons_(filterButtons), filterRowHeight_(filterRow ? 22 : 0),
      captions_(std::make_unique<CaptionTexts>())
{
    setMinimumSectionSize(20);
    // The editors are plain child widgets that the header view does not move along with its
    // sections.
    connect(this, &QHeaderView::sectionResized, this, &GridHeader::placeEditors);
    connect(this, &QHeaderView::sectionMoved, this, &GridHeader::placeEditors);
}

// Makes one editor for each column in the model's order, so a place in editors_ is also a column
// number. Texts typed before are lost with the old editors; a caller that wants to keep them reads
// filterTexts() first and puts them back with setFilterTexts().
void GridHeader::rebuild()
{
    // The member is emptied before the widgets are deleted, so nothing that runs meanwhile finds a
    // dangling pointer in it.
    qDeleteAll(std::exchange(editors_, {}));
    if (filterRowHeight_ == 0)
        return;
    for (const Column& column : model_->columns()) {
        QLineEdit* editor = editors_.emplace_back(new QLineEdit(this));
        editor->setObjectName(QString::fromStdString("filter" + column.field));
        editor->setFocusPolicy(Qt::ClickFocus);
        editor->setToolTip("Süz: " + column.caption);
        // A button column gets an editor too, though a disabled one, as leaving it out would shift
        // the numbers of those after it.
        editor->setEnabled(column.kind != Column::Kind::Button);
        // textEdited comes from typing alone, so setFilterTexts() does not set off filterTyped.
        connect(editor, &QLineEdit::textEdited, this, &GridHeader::filterTyped);
    }
    // Also shows the new editors, since children added to a visible widget start out hidden.
    placeEditors();
}

// Empty editors are left out, so a column missing from the map is not filtered.
std::map<int, QString> GridHeader::filterTexts() const
{
    std::map<int, QString> texts;
    for (int column = 0; column < int(editors_.size()); ++column) {
        if (!editors_[column]->text().isEmpty())
            texts[column] = editors_[column]->text();
    }
    return texts;
}

// Editors of columns missing from the map are cleared, so the map replaces the whole filter row.
void GridHeader::setFilterTexts(const std::map<int, QString>& texts)
{
    for (int column = 0; column < int(editors_.size()); ++column)
        editors_[column]->setText(texts.contains(column) ? texts.at(column) : QString());
}

bool GridHeader::hasFilterButton(int column) const
{
    const Column& described = model_->columns()[column];
    return filterButtons_ && described.kind != Column::Kind::Button && !described.field.empty();
}

// Measured in bold, as painted. A caption of 50 needs 50 + 8 + 2 = 60, or 74 with a filter button.
// paintSection() takes the same padding and button width off again, so the two must change
// together.
int GridHeader::captionWidth(int column) const
{
    return widthOf(boldened(font()), model_->columns()[column].caption) + 2 * padding + 2 +
           (hasFilterButton(column) ? filterButtonWidth : 0);
}

// 26 high, or 48 with the filter row.
QSize GridHeader::sizeHint() const
{
    return {0, bandHeight + filterRowHeight_};
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    const Column& described = model_->columns()[column];
    painter->fillRect(rect, theme::band);
    painter->setPen(theme::line);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QRect place = rect.adjusted(padding, 0, -padding - (hasFilterButton(column) ? filterButtonWidth : 0), 0);
    // A number column is aligned right even when it is marked as centred.
    const auto side = described.kind == Column::Kind::Number ? Qt::AlignRight
                      : described.isCentered                 ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    painter->setFont(boldened(font()));
    painter->setPen(theme::navy);
    captions_->draw(painter, place, side | Qt::AlignVCenter, described.caption);

    painter->setRenderHint(QPainter::Antialiasing);
    if (model_->sortColumn() == column) {
        // y grows downwards, so for ascending order a tip of -2 lies above its base at 2 and the
        // triangle points up.
        const qreal tip = model_->sortOrder() == Qt::AscendingOrder ? -2 : 2;
        fillPolygon(painter, QPolygonF({{-4, -tip}, {4, -tip}, {0, tip}}), QPointF(rect.center().x(), 3), theme::gold);
    }
    if (hasFilterButton(column)) {
        static const QPolygonF funnel({{-4, -4}, {4, -4}, {1, 0}, {1, 4}, {-1, 3}, {-1, 0}});
        // Gold while the column filter restricts this column; text in the filter row does not
        // change it.
        fillPolygon(painter, funnel, QPointF(rect.right() - filterButtonWidth / 2 - 1, rect.center().y() + 1),
                    model_->filter().oneOf.contains(column) ? theme::gold : theme::line.darker(118));
    }
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    constexpr int resizeGrip = 3;
    const int x = event->position().toPoint().x();
    const int column = logicalIndexAt(x);
    if (column >= 0 && hasFilterButton(column) && event->button() == Qt::LeftButton) {
        // Counted from the right edge of the section. In a section from 100 to 180, a press at 170
        // gives 10 and hits the button, which reaches from 4 to 18. The last 3 pixels are left to
        // the header view for resizing.
        const int fromRight = sectionViewportPosition(column) + sectionSize(column) - x;
        if (fromRight > resizeGrip && fromRight <= filterButtonWidth + padding) {
            // The base class does not see this press, so it starts no sorting or moving. The point
            // given is the lower left corner of the caption, in screen coordinates.
            emit filterButtonClicked(column, mapToGlobal(QPoint(sectionViewportPosition(column), bandHeight)));
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void GridHeader::updateGeometries()
{
    // The margin keeps the sections out of the filter row, so that captions are painted above the
    // editors and not beneath them.
    setViewportMargins(0, 0, 0, filterRowHeight_);
    QHeaderView::updateGeometries();
    placeEditors();
}

void GridHeader::placeEditors()
{
    for (int column = 0; column < int(editors_.size()); ++column) {
        // Section positions count from the viewport, while the editors are children of the header.
        // The two agree because the left margin is 0.
        editors_[column]->setGeometry(sectionViewportPosition(column), bandHeight, sectionSize(column),
                                      filterRowHeight_);
        editors_[column]->setVisible(!isSectionHidden(column));
    }
}

GridFooter::GridFooter(GridModel* model, QHeaderView* header) : model_(model), header_(header)
{
    setFixedHeight(bandHeight);
}

// The column whose total stands under this one, or -1 for none. A footerSumOf goes before the
// column's own sum.
int GridFooter::summedIn(int column) const
{
    const Column& described = model_->columns()[column];
    if (!described.footerSumOf.empty())
        return model_->columnOf(described.footerSumOf);
    return described.isSummed ? column : -1;
}

// To be called only where summedIn() is not negative, as the result is used as an index;
// sumWidth() and shownText() check this first. The format comes from the column summed, not from
// the one it stands under.
QString GridFooter::sumText(int column) const
{
    const Column& described = model_->columns()[summedIn(column)];
    return described.footerFormat.value_or(described.format)(model_->total(summedIn(column)));
}

int GridFooter::sumWidth(int column) const
{
    constexpr int gap = 10;
    return summedIn(column) >= 0 ? widthOf(boldened(font()), sumText(column)) + gap : 0;
}

QString GridFooter::shownText(int column) const
{
    return summedIn(column) >= 0 && !model_->columns()[column].isHidden ? sumText(column) : QString();
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::band);
    painter.setFont(boldened(font()));
    // A sum that is still growing is pale.
    painter.setPen(model_->isBusy() ? theme::muted : theme::navy);
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QString text = shownText(column);
        if (text.isEmpty())
            continue;
        // Section positions are asked for on each paint, so the sums follow scrolling, resizing
        // and moving once the footer is repainted.
        const QRect place(header_->sectionViewportPosition(column), 0, header_->sectionSize(column) - 2, height());
        // Without clipping, a sum wider than its column runs out to the left instead of losing its
        // leading digits.
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text);
    }
}

GridDelegate::GridDelegate(GridModel* model, QTableView* view)
    : QStyledItemDelegate(view), model_(model), view_(view), texts_(std::make_unique<CellTexts>(view))
{
}

// Defined here because unique_ptr needs the whole CellTexts to delete it, and that class is known
// only in this file.
GridDelegate::~GridDelegate() = default;

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Column& column = model_->columns()[index.column()];
    const bool editable = view_->isEnabled() && index.flags() & Qt::ItemIsEditable;
    const bool focused = option.state & QStyle::State_HasFocus;

    QStyleOptionViewItem cell = option;
    // The style would paint its own selection, hover and focus. The current row is coloured below
    // instead, and the focus frame is drawn last from the untouched `option`.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    // Has to come before the style draws, or it would cover the contents. The colour is chosen
    // cell by cell: yellowish where the cell can be edited, bluish elsewhere in the row.
    if (index.row() == view_->currentIndex().row())
        painter->fillRect(cell.rect, editable ? QColor(0xff, 0xf8, 0xd9) : QColor(0xd9, 0xe3, 0xfa));
    initStyleOption(&cell, index);
    // The style lays the text out anew on every paint. A wrapped text, or one beside an icon or a check box, is left
    // to it.
    QString text;
    if (!(cell.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration |
                           QStyleOptionViewItem::HasCheckIndicator)))
        text = std::exchange(cell.text, {});
    view_->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view_);
    if (!text.isEmpty()) {
        // Put back because CellTexts::draw() reads the text from the option; it was taken out so
        // that the style would not paint it as well.
        cell.text = text;
        texts_->draw(painter, cell);
    }

    QRect glyph(0, 0, 16, 16);
    glyph.moveCenter(cell.rect.center());
    if (column.kind == Column::Kind::Button) {
        theme::icon(column.icon).paint(painter, glyph);
    } else if (column.kind == Column::Kind::Check) {
        // The text is already painted, so the option can be reused with a box of 14 by 14 in the
        // middle of the cell.
        cell.rect = glyph.adjusted(1, 1, -1, -1);
        cell.state |= model_->value(index.row(), index.column()).toBool() ? QStyle::State_On : QStyle::State_Off;
        view_->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &cell, painter);
    }
    if (focused && (editable || column.kind == Column::Kind::Button)) {
        painter->setPen(option.palette.color(QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        // An outline reaches one pixel beyond the rectangle's width and height, so it is made
        // smaller to stay inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    // A text that does not fit its cell can be read in full as a tooltip.
    const QString text = index.data().toString();
    // With the padding of 4 on both sides, a text of 95 needs 103 and so gets a tooltip in a cell
    // of 100.
    if (option.fontMetrics.horizontalAdvance(text) + 2 * padding <= option.rect.width())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // As rich text a long tooltip is wrapped; escaping makes a < in the text show as itself.
    QToolTip::showText(event->globalPos(), "<qt>" + text.toHtmlEscaped() + "</qt>", view);
    return true;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const Column& column = model_->columns()[index.column()];
    if (column.kind == Column::Kind::Lookup) {
        auto* editor = new QComboBox(parent);
        // The blank entry carries 0, which is how setModelData() learns that the choice was
        // cleared.
        editor->addItem(QString(), 0);
        for (const auto& [id, text] : model_->choices(index.column()))
            editor->addItem(text, id);
        // A choice is committed at once, without waiting for the cell to be left. The signal comes
        // only from the user, so filling the editor commits nothing. It is emitted through the
        // view because `this` is const here, which requires this delegate to be the one set on the
        // view.
        connect(editor, &QComboBox::activated, view_,
                [this, editor] { emit view_->itemDelegate()->commitData(editor); });
        return editor;
    }
    auto* editor = new NumberEdit({}, column.format);
    editor->setParent(parent);
    // A length of 0 leaves the editor's own limit in place.
    if (column.maxTypedLength > 0)
        editor->setMaxTypedLength(column.maxTypedLength);
    return editor;
}

// The casts here and in setModelData() rely on createEditor() making nothing but a QComboBox or a
// NumberEdit.
void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const Value value = model_->value(index.row(), index.column());
    // An ID that is not among the choices gives -1, which leaves nothing selected.
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(list->findData(value.toInt()));
    else
        static_cast<NumberEdit*>(editor)->setValue(value.toDecimal());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const auto* list = qobject_cast<QComboBox*>(editor);
    // A faulty entry goes to onRefused and never reaches onEdited. A list has no typing to check.
    if (const QString fault = list ? QString() : static_cast<NumberEdit*>(editor)->typingFault(); !fault.isEmpty())
        return onRefused(fault);
    const Value value = list ? Value::orNull(list->currentData().toInt()) : static_cast<NumberEdit*>(editor)->value();
    // Leaving a cell unchanged reports no edit. Look-up IDs and numbers alike are compared as
    // decimals.
    if (value.toDecimal() != model_->value(index.row(), index.column()).toDecimal())
        onEdited(index.row(), index.column(), value);
}

// Takes over what is typed without waiting for the focus to leave the cell; does nothing when no
// editor is open there. The commit must come first, as closing gives the editor up.
void GridDelegate::commitOpenEditor()
{
    if (QWidget* editor = view_->indexWidget(view_->currentIndex())) {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}

bool GridDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // At once rather than queued, or keys typed right behind Enter would still land in this cell.
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
        // The base class would commit and close on Enter by itself. It is not reached, so what
        // Enter does is entirely up to this callback.
        onEnter();
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
