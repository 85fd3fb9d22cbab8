/*
 * Shows the season history as a table view. Its model holds a copy of the rows, and its delegate
 * paints each cell as its part of a band coloured by the row's role. The model serves the text,
 * the alignment and that role (under kRoleOfRow). The delegate fills all but the bottom kRowGap
 * pixels of each row and draws the text elided to fit. fitRows sets the delegate's margin and the
 * row height from the compact setting, so it runs once the delegate is in place and again on each
 * change.
 */
#include "ui/widgets/SeasonHistoryGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/Glossary.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// textOf picks among five texts by column, so this count must stay at most five.
constexpr int kColumns = static_cast<int>(kHistoryHeadings.size());
constexpr int kPlaceColumn = 1;  // in bold
constexpr int kRowGap = 3;       // the page shows between the bands
constexpr int kRoleOfRow = Qt::UserRole;

bool isWords(int column) {
    return column >= 3;  // the champions and the top scorers; the rest are figures
}

Qt::Alignment alignmentOf(int column) {
    return (isWords(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

}  // namespace

class SeasonHistoryModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const std::vector<HistoryRowView>& rows) {
        // A reset makes the view drop every row and read them all again, as the list is replaced
        // whole.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // A flat table: only the root has rows and columns.
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : kColumns;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const HistoryRowView& row = m_rows.at(static_cast<std::size_t>(index.row()));
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
            case Qt::AccessibleTextRole:
                // One text serves the cell, its tooltip and a screen reader, so a text cut short
                // in the cell is whole in its tooltip.
                return ui::toQt(textOf(row, index.column()));
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(alignmentOf(index.column()));
            case kRoleOfRow:
                // The row's role travels as an int, for the delegate to turn back into a RowRole
                // and its band colour.
                return static_cast<int>(row.role);
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the column headings are served; the vertical header is hidden.
        if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) {
            return {};
        }
        const QString heading = QString::fromLatin1(kHistoryHeadings[section]);
        switch (role) {
            case Qt::DisplayRole:
                return heading;
            case Qt::ToolTipRole:
                return ui::meaningOf(heading);
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(alignmentOf(section));
            default:
                return {};
        }
    }

  private:
    static const std::string& textOf(const HistoryRowView& row, int column) {
        const std::string* texts[] = {&row.season, &row.place, &row.points, &row.champions,
                                      &row.topScorer};
        // By column: 0 season, 1 place, 2 points, 3 champions, 4 top scorer, matching isWords and
        // kPlaceColumn.
        return *texts[column];
    }

    std::vector<HistoryRowView> m_rows;
};

namespace {

QFont cellFont(const QStyleOptionViewItem& option, const QModelIndex& index) {
    QFont font = option.font;
    // sizeHint measures with this same font, so a bold place is given room for its bolder width.
    font.setBold(index.column() == kPlaceColumn);
    return font;
}

// A cell: its part of the row's band, and its text in dark ink, cut short with an
// ellipsis when the column is too narrow (the whole text is the cell's tooltip).
class BandDelegate final : public QStyledItemDelegate {
  public:
    explicit BandDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    // The text's room on each side; fitRows sets it to 3 when compact and to 8 otherwise.
    int margin = 8;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The bottom kRowGap pixels of the row are left unpainted, so the page shows between the
        // bands.
        const QRect band = option.rect.adjusted(0, 0, 0, -kRowGap);
        painter->fillRect(band,
                          ui::rowColour(static_cast<RowRole>(index.data(kRoleOfRow).toInt())));
        const QFont font = cellFont(option, index);
        painter->setFont(font);
        painter->setPen(ui::bandInk());
        const QRect room = band.adjusted(margin, 0, -margin, 0);
        const QString text =
            QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, room.width());
        painter->drawText(room, int(alignmentOf(index.column())), text);
        // Selection is off, but the current cell can still have focus; its frame goes round the
        // band, not the gap.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = band;
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                                  option.widget);
        }
    }

    // The height includes the gap, as the row does; with ResizeToContents, these widths size every
    // column but the last.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics metrics(cellFont(option, index));
        // A pixel over the text's width: drawn at fractions of a pixel, it may need it.
        return {metrics.horizontalAdvance(index.data().toString()) + 2 * margin + 1,
                metrics.height() + kRowGap};
    }
};

}  // namespace

SeasonHistoryGrid::SeasonHistoryGrid(QWidget* parent)
    : QTableView(parent), m_model(new SeasonHistoryModel(this)) {
    setObjectName(QStringLiteral("seasonHistory"));
    setAccessibleName(QStringLiteral("Past seasons"));
    setModel(m_model);
    setItemDelegate(new BandDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    // The rows are only shown: nothing is selected or edited.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // whole rows at the top
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The page's own ground shows between the bands, as on every list of the game.
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTableView { background: transparent; }"));
    verticalHeader()->hide();
    // Every row then takes the default size that fitRows sets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* headings = horizontalHeader();
    headings->setFont(ui::headingFont(ui::screenPointSize(8)));
    // The headings stand on the page's own ground (the desktop has a colour of its own for
    // them) and hide the rows scrolled up under them.
    headings->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; border: none;"
                       " padding: 0px 6px 2px 6px; }")
            .arg(QApplication::palette().color(QPalette::Window).name()));
    headings->setHighlightSections(false);
    headings->setSectionsClickable(false);
    headings->setSectionResizeMode(QHeaderView::ResizeToContents);
    headings->setSectionResizeMode(kColumns - 1, QHeaderView::Stretch);
    // This comes after setItemDelegate, since fitRows casts the view's delegate to BandDelegate.
    fitRows();
}

void SeasonHistoryGrid::setRows(const std::vector<HistoryRowView>& rows) {
    m_model->setRows(rows);
    // This comes after the reset, so the view already holds the new rows.
    scrollToBottom();  // the latest season in view
}

void SeasonHistoryGrid::setCompact(bool compact) {
    m_compact = compact;
    fitRows();
}

void SeasonHistoryGrid::fitRows() {
    static_cast<BandDelegate*>(itemDelegate())->margin = m_compact ? 3 : 8;
    const int text = fontMetrics().height();
    // With a 16-pixel line, compact gives 16 + 2 + 3 = 21; otherwise max(28, 20) + 3 = 31.
    verticalHeader()->setDefaultSectionSize((m_compact ? text + 2 : std::max(28, text + 4)) +
                                            kRowGap);
}
