#pragma once

#include <QWidget>
#include <string_view>
#include <vector>

#include "core/game/RowRole.h"

class QGridLayout;
class QLabel;

// The table every list-like page is made of: a row of headings over rows whose
// background band shows what the row is (starter, substitute, own club, ...). Cells
// hold plain text, or a widget the page puts there (a button, a picture, a name that
// can be dragged). Rows and columns are numbered from 1, as the game numbers them.
class BandedGrid final : public QWidget {
    Q_OBJECT

  public:
    struct Column {
        QString heading;  // may be empty
        QString name;     // the cells are called name + row number ("played3")
        Qt::Alignment alignment = Qt::AlignLeft;
        int minimumWidth = 0;
        bool stretch = false;
        bool bold = false;
        bool widgets = false;  // the page puts a widget of its own in every cell
    };

    BandedGrid(QWidget* parent, std::vector<Column> columns, int rows,
               std::vector<int> gapsAfter = {});

    QLabel* cell(int row, int column) const;
    QLabel* heading(int column) const;
    void setText(int row, int column, std::string_view text);
    void setWidget(int row, int column, QWidget* widget, Qt::Alignment alignment = Qt::AlignCenter);
    void setRole(int row, RowRole role);
    RowRole role(int row) const { return m_roles.at(static_cast<std::size_t>(row)); }
    void setRowVisible(int row, bool visible);
    void setHeadingFont(const QFont& font);
    void setRowMinimumHeight(int pixels);

    int rowCount() const { return m_rows; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int gridRow(int row) const;

    std::vector<Column> m_columns;
    int m_rows;
    std::vector<int> m_gapsAfter;
    QGridLayout* m_grid = nullptr;
    std::vector<QLabel*> m_headings;            // by column, from 1
    std::vector<std::vector<QLabel*>> m_cells;  // by row and column, from 1
    std::vector<std::vector<QWidget*>> m_widgets;
    std::vector<RowRole> m_roles;
    std::vector<bool> m_hasRole;
    std::vector<bool> m_visible;
};
