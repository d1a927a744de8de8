#pragma once

#include "shell/definitions/Tanim.h"
#include "ui/Grid.h"

class LogoEdit;

/// One tab of the definitions form: the editors of one row, that row's key, and the grid of all rows.
class TanimPage : public QWidget {
    Q_OBJECT
public:
    explicit TanimPage(const TanimTuru& kind);

    /// 0 while the editors hold a new row.
    int id() const { return EditKayitID; }
    void setId(int id);

    /// Reads the grid's rows or, where there is no grid, the one row into the editors.
    void load();
    void showRow(const Record& row);
    /// Empties the editors for a new row.
    void clear();
    /// Throws a Refusal when the name is missing.
    Record readEditors() const;

    const TanimTuru& kind;
    /// Null for the firm card.
    Grid* const grid;

signals:
    void idChanged();

private:
    struct Editor {
        TanimAlani field;
        QWidget* widget;
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
    };
    static Editor makeEditor(const TanimAlani& field);

    std::vector<Editor> editors_;
    LogoEdit* logo_ = nullptr;
    int EditKayitID = 0;
};
