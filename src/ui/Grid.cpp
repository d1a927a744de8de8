// Building the grid, its rows and its cursor. Columns and filters are in GridColumns.cpp, keys and editing in
// GridEditing.cpp.

#include "ui/Grid.h"

#include "ui/GridParts.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/Theme.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

Grid::Grid(const QString& name, int features)
    : model_(new GridModel(this)), view_(new QTableView),
      header_(new GridHeader(model_, features & FilterButtons, features & FilterRow)),
      delegate_(new GridDelegate(model_, view_)), footer_(new GridFooter(model_, header_)),
      typingPause_(new QTimer(this))
{
    setObjectName(name);
    setFocusProxy(view_);
    setUpView(features);

    typingPause_->setSingleShot(true);
    typingPause_->setInterval(300);
    connect(typingPause_, &QTimer::timeout, this, [this] { run([this] { applyTypedFilters(); }); });
    connect(header_, &GridHeader::filterTyped, typingPause_, qOverload<>(&QTimer::start));
    connect(header_, &GridHeader::filterButtonClicked, this, &Grid::showColumnFilter);

    model_->isEditable = [this](int row, int column) { return isEditable(row, column); };
    delegate_->onEdited = [this](int row, int column, const Value& value) { edit(row, column, value); };
    delegate_->onRefused = [this](const QString& why) {
        editRefused_ = true;
        warn(window(), why);
    };
    delegate_->onEnter = [this] { enter(); };
    connect(model_, &GridModel::progressed, this, &Grid::rowsArrived);
    connect(model_, &GridModel::failed, this, [this](const QString& message) { showError(this, message); });
    // A reset makes the header forget hidden columns.
    connect(model_, &GridModel::modelReset, this, &Grid::applyColumnVisibility);

    QBoxLayout* layout = lay::column({lay::grow(view_), footer_});
    layout->setContentsMargins({});
    layout->setSpacing(0);
    if (features & FindPanel) {
        layout->insertWidget(0, makeFindPanel());
        layout->insertSpacing(1, 4);
    }
    if (features & Navigator)
        layout->addWidget(makeNavigator());
    setLayout(layout);
}

Grid::~Grid()
{
    // The view closes its editor and loses the focus while it is destroyed, when this object is already gone.
    model_->isEditable = {};
    delegate_->onEdited = [](int, int, const Value&) {};
    delegate_->onRefused = [](const QString&) {};
    for (QObject* part : findChildren<QObject*>())
        part->disconnect(this);
}

void Grid::setUpView(int features)
{
    view_->setObjectName(objectName() + "DBTableView1");
    view_->setHorizontalHeader(header_);
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    view_->setTabKeyNavigation(false);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(24);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);

    header_->setHidden(features & NoHeader);
    header_->setSectionsMovable(features & ColumnChooser);
    header_->setSectionsClickable(features & Sorting);
    if (features & ColumnChooser) {
        header_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header_, &QWidget::customContextMenuRequested, this, &Grid::showColumnChooser);
    }
    connect(header_, &QHeaderView::sectionClicked, this, [this](int column) {
        const bool ascending = model_->sortColumn() != column || model_->sortOrder() == Qt::DescendingOrder;
        run([&] { keepingPlace([&] { model_->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder); }); });
    });
    connect(header_, &QHeaderView::sectionResized, this, [this](int, int before, int after) {
        if (!fitting_ && before > 0 && after > 0)
            autoWidth_ = false;
        footer_->update();
    });
    connect(header_, &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        header_->placeEditors();
        footer_->update();
    });

    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (moving_)
            return;
        wanted_.reset();
        cursorMoved();
    });
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (pressButton())
            return;
        if (isEditable(index.row(), index.column()) && !view_->indexWidget(index))
            view_->edit(index);
        run([this] { emit clicked(); });
    });
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (model_->columns()[index.column()].kind != Column::Kind::Button) {
            run([this] {
                emit doubleClicked();
                emit activated();
            });
        }
    });
}

QLineEdit* Grid::makeFindPanel()
{
    findPanel_ = new QLineEdit;
    findPanel_->setObjectName(objectName() + "Bul");
    findPanel_->setPlaceholderText("Bul...");
    findPanel_->addAction(theme::icon("edit-find"), QLineEdit::LeadingPosition);
    findPanel_->installEventFilter(this);
    connect(findPanel_, &QLineEdit::textChanged, typingPause_, qOverload<>(&QTimer::start));
    return findPanel_;
}

QWidget* Grid::makeNavigator()
{
    navigatorButtons_ = lay::row({});
    navigatorButtons_->setSpacing(0);
    position_ = new QLabel;
    const auto page = [this] { return view_->verticalScrollBar()->pageStep(); };
    addNavigatorButton("go-top", "İlk", [this] { setCurrentRow(0); });
    addNavigatorButton("arrow-up-double", "Önceki Sayfa", [this, page] { setCurrentRow(currentRow() - page()); });
    addNavigatorButton("go-up", "Önceki", [this] { setCurrentRow(currentRow() - 1); });
    addNavigatorButton("go-down", "Sonraki", [this] { setCurrentRow(currentRow() + 1); });
    addNavigatorButton("arrow-down-double", "Sonraki Sayfa", [this, page] { setCurrentRow(currentRow() + page()); });
    addNavigatorButton("go-bottom", "Son", [this] { setCurrentRow(rowCount() - 1); });
    addNavigatorButton("view-refresh", "Yenile", [this] { refresh(); });
    showPosition();
    return lay::panel(lay::row({navigatorButtons_, position_, lay::space}));
}

QToolButton* Grid::addNavigatorButton(const QString& icon, const QString& hint, std::function<void()> onClick)
{
    auto* button = new QToolButton;
    button->setIcon(theme::icon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, onClick = std::move(onClick)] {
        if (post())
            run(onClick);
    });
    navigatorButtons_->addWidget(button);
    return button;
}

void Grid::run(const std::function<void()>& command)
{
    guarded(window(), command);
}

void Grid::load(const Query& query)
{
    wanted_ = Place{};
    announced_.reset();
    model_->load(query);
}

void Grid::refresh()
{
    if (model_->query())
        refresh(*model_->query());
}

void Grid::refresh(const Query& query)
{
    keepingPlace([&] { model_->load(query); });
}

bool Grid::isLoading() const
{
    return model_->isBusy();
}

void Grid::finishLoading()
{
    if (typingPause_->isActive())
        applyTypedFilters();
    if (model_->isBusy())
        model_->finish();
}

void Grid::setRows(RowSet rows)
{
    announced_.reset();
    keepingPlace([&] { model_->setRows(std::move(rows)); });
    emit rowsChanged();
}

void Grid::appendRecord(const Record& record)
{
    post();
    model_->appendRecord(record);
    setCurrentRow(rowCount() - 1);
    emit rowsChanged();
}

void Grid::setRecord(int row, const Record& record)
{
    model_->setRecord(row, record);
    footer_->update();
    emit rowsChanged();
}

void Grid::removeRecord(int row)
{
    announced_.reset();
    keepingPlace([&] { model_->removeRecord(row); });
    emit rowsChanged();
}

void Grid::keepingPlace(const std::function<void()>& change)
{
    if (!wanted_ || wanted_->id == 0)
        wanted_ = Place{currentId(), currentRow(), view_->currentIndex().column(), view_->verticalScrollBar()->value()};
    change();
}

void Grid::setAside(int id, bool aside)
{
    keepingPlace([&] { model_->setAside(id, aside); });
    footer_->update();
    emit rowsChanged();
}

bool Grid::isAside(int id) const
{
    return model_->isAside(id);
}

bool Grid::hasAside() const
{
    return model_->hasAside();
}

int Grid::idAt(int row) const
{
    const int column = model_->rows().findColumn("ID");
    return row < 0 || column < 0 ? 0 : model_->rows().value(model_->sourceRow(row), column).toInt();
}

void Grid::rowsArrived(int firstNewRow)
{
    if (wanted_ || currentRow() < 0) {
        const Place place = wanted_.value_or(Place{announced_ ? announced_->first : 0});
        // Until the row itself arrives, and when it is gone, its old position is the best guess.
        int row = std::min(std::max(place.row, 0), rowCount() - 1);
        // Several rows may have one ID, such as an owner's balances; then the old position decides.
        bool found = place.id != 0 && row == place.row && idAt(row) == place.id;
        for (int candidate = firstNewRow; place.id != 0 && !found && candidate < rowCount(); ++candidate) {
            if ((found = idAt(candidate) == place.id))
                row = candidate;
        }
        if (row >= 0 && (found || currentRow() < 0 || !isLoading())) {
            const QScopedValueRollback guard(moving_, true);
            const int sideways = view_->horizontalScrollBar()->value();
            view_->doItemsLayout();
            view_->verticalScrollBar()->setValue(place.scroll);
            int column = std::max(place.column, 0);
            while (column + 1 < model_->columnCount() && model_->columns()[column].isHidden)
                ++column;
            view_->setCurrentIndex(model_->index(row, column));
            view_->horizontalScrollBar()->setValue(sideways);
        }
        if (found || !isLoading())
            wanted_.reset();
    }
    if (!isLoading())
        widenForSums();
    footer_->update();
    header_->viewport()->update();
    cursorMoved();
}

void Grid::cursorMoved()
{
    view_->viewport()->update();
    showPosition();
    const int id = currentId();
    const std::pair now(id, id != 0 ? 0 : currentRow() < 0 ? -1 : model_->sourceRow(currentRow()));
    if (std::exchange(announced_, now) != now)
        run([this] { emit currentChanged(); });
}

void Grid::showPosition()
{
    if (position_)
        position_->setText(QString("%1 / %2%3").arg(currentRow() + 1).arg(rowCount()).arg(isLoading() ? " …" : ""));
}

int Grid::rowCount() const
{
    return model_->rowCount();
}

Record Grid::record(int row) const
{
    return model_->rows().record(model_->sourceRow(row));
}

std::vector<Record> Grid::records()
{
    finishLoading();
    std::vector<Record> all;
    for (int row = 0; row < rowCount(); ++row)
        all.push_back(record(row));
    return all;
}

QString Grid::text(int row, std::string_view field) const
{
    return model_->text(row, model_->columnOf(field));
}

Decimal Grid::total(std::string_view field)
{
    finishLoading();
    return model_->total(model_->columnOf(field));
}

QString Grid::footerText(std::string_view field) const
{
    return footer_->isHidden() ? QString() : footer_->shownText(model_->columnOf(field));
}

int Grid::currentRow() const
{
    return view_->currentIndex().row();
}

std::optional<Record> Grid::current() const
{
    return currentRow() < 0 ? std::nullopt : std::optional(record(currentRow()));
}

int Grid::currentId() const
{
    return idAt(currentRow());
}

std::string Grid::currentField() const
{
    return currentRow() < 0 ? std::string() : model_->columns()[view_->currentIndex().column()].field;
}

void Grid::setCurrentRow(int row)
{
    if (rowCount() > 0)
        view_->setCurrentIndex(model_->index(std::clamp(row, 0, rowCount() - 1), view_->currentIndex().column()));
}

void Grid::setCurrentId(int id)
{
    wanted_ = Place{id, currentRow(), view_->currentIndex().column(), view_->verticalScrollBar()->value()};
    rowsArrived(0);
}

void Grid::setCurrentField(std::string_view field)
{
    view_->setCurrentIndex(model_->index(currentRow(), model_->columnOf(field)));
}
