#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include "desktop/control_view.hpp"
#include "desktop/depth_guard.hpp"
#include "desktop/grid_fixed_cells.hpp"
#include "desktop/grid_model.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/string_grid.hpp"

namespace qav94::desktop {
namespace {

const QColor gridLine(192, 192, 192);
const int textIndent = 2;

// A scrolling cell as the old grid drew it: its text from the left edge, the highlight when
// selected, a dotted frame on the current cell, and the grid lines the options ask for.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(const GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;
    painter->fillRect(cell, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(cell.adjusted(textIndent, 0, -textIndent, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->setPen(gridLine);
    const kit::GridOptions options = model_.options();
    if (options.verticalLines) painter->drawLine(cell.topRight(), cell.bottomRight());
    if (options.horizontalLines) painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    if (option.state & QStyle::State_HasFocus) {
      painter->setPen(
          QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
      painter->drawRect(cell.adjusted(0, 0, -2, -2));
    }
    painter->restore();
  }

 private:
  const GridModel& model_;
};

class GridWidget : public QTableView {
 public:
  GridWidget(const kit::StringGrid& grid, QWidget* parent)
      : QTableView(parent), model_(new GridModel(grid, this)), corner_(new FixedCellsCorner(*model_, this)) {
    setHorizontalHeader(new FixedCellsHeader(Qt::Horizontal, *model_, this));
    setVerticalHeader(new FixedCellsHeader(Qt::Vertical, *model_, this));
    setModel(model_);
    setCornerButtonEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(*model_, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Tab leaves the grid for the window's buttons; the arrows move inside it.
    setTabKeyNavigation(false);
  }

  GridModel& gridModel() const { return *model_; }
  QWidget& corner() const { return *corner_; }
  bool mouseHeld() const { return mouseHeld_; }
  // Qt moves the current cell on its own too (when the grid gets the focus): only a move made
  // while the user's mouse or key is being handled is the user's.
  bool handlingUserInput() const { return userInput_ > 0; }
  std::function<void()> onMouseReleased;
  std::function<void()> onDoubleClick;

 protected:
  void updateGeometries() override {
    QTableView::updateGeometries();
    startAtWholeCells();
    // isHidden, not isVisible: the grid may be laid out before its window is first shown.
    const QSize size(verticalHeader()->isHidden() ? 0 : verticalHeader()->width(),
                     horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height());
    corner_->setGeometry(QRect(QPoint(frameWidth(), frameWidth()), size));
    corner_->setVisible(!size.isEmpty());
    corner_->update();
  }

  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    startAtWholeCells();
  }

  void mousePressEvent(QMouseEvent* event) override {
    const DepthGuard input(userInput_);
    mouseHeld_ = true;
    QTableView::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const DepthGuard input(userInput_);
    QTableView::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    {
      const DepthGuard input(userInput_);
      QTableView::mouseReleaseEvent(event);
    }
    mouseHeld_ = false;
    if (onMouseReleased) onMouseReleased();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    {
      const DepthGuard input(userInput_);
      mouseHeld_ = true;
      QTableView::mouseDoubleClickEvent(event);
    }
    if (onDoubleClick && indexAt(event->position().toPoint()).isValid()) onDoubleClick();
  }
  void keyPressEvent(QKeyEvent* event) override {
    const DepthGuard input(userInput_);
    QTableView::keyPressEvent(event);
  }

 private:
  // At a scroll bar's end Qt puts the last column flush right and the last row flush with the
  // bottom, showing a sliver of the one scrolled off beside or under the fixed cells. The grid
  // starts at a whole column and a whole row wherever it is, as the old one did: the scroll bars'
  // ranges are such that the last column and row are then whole too, clear of the scroll bars.
  void startAtWholeCells() {
    const bool columnMoved = startAtWholeSection(*horizontalHeader(), *horizontalScrollBar(), horizontalScrollMode());
    const bool rowMoved = startAtWholeSection(*verticalHeader(), *verticalScrollBar(), verticalScrollMode());
    if (columnMoved || rowMoved) viewport()->update();
  }

  static bool startAtWholeSection(QHeaderView& header, const QScrollBar& bar, ScrollMode mode) {
    const int first = bar.value();
    if (mode != ScrollPerItem || first >= header.count()) return false;
    const int offset = header.sectionPosition(header.logicalIndex(first));
    if (header.offset() == offset) return false;
    header.setOffset(offset);
    return true;
  }

  GridModel* model_;
  FixedCellsCorner* corner_;
  bool mouseHeld_ = false;
  int userInput_ = 0;
};

Qt::ScrollBarPolicy policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

class GridView : public ControlView {
 public:
  GridView(kit::StringGrid& grid, QWidget& parent, ViewHost& host)
      : ControlView(grid, *new GridWidget(grid, &parent), host),
        grid_(grid),
        widget_(static_cast<GridWidget&>(widget())),
        model_(widget_.gridModel()) {
    QItemSelectionModel& selection = *widget_.selectionModel();
    connect(&selection, &QItemSelectionModel::selectionChanged, this, [this] { selectionMoved(); });
    connect(&selection, &QItemSelectionModel::currentChanged, this, [this] { selectionMoved(); });
    widget_.onMouseReleased = [this] {
      if (selectionReportWaits_) scheduleSelectionReport();
    };
    widget_.onDoubleClick = [this] {
      // The double click acts on the cell the first click chose: the grid must know it first.
      if (selectionReportPending_ || selectionReportWaits_) reportSelection();
      userAction([this] { grid_.userDoubleClick(); });
    };
    connect(widget_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(widget_.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void detach() override { model_.detach(); }

  void apply(kit::Change change) override {
    switch (change) {
      case kit::Change::Cells:
        // A query fills thousands of cells in one handler: the view catches up once, after it.
        if (!attached_) {
          attached_ = true;
          catchUp();
        } else if (!catchUpPending_) {
          catchUpPending_ = true;
          QTimer::singleShot(0, this, [this] { catchUp(); });
        }
        break;
      case kit::Change::Selection:
        // Our own scroll report echoes back: the view already shows it, and the grid's range is
        // older than the one the user may be making.
        if (!catchUpPending_ && reportingScroll_ == 0) showSelection();
        break;
      case kit::Change::Style: {
        // The fixed cells are drawn in the grid's font too; Qt gives headers a font of their own.
        widget_.horizontalHeader()->setFont(widget_.font());
        widget_.verticalHeader()->setFont(widget_.font());
        widget_.corner().setFont(widget_.font());
        const kit::GridOptions& options = grid_.options();
        widget_.setSelectionMode(options.rangeSelect ? QAbstractItemView::ContiguousSelection
                                                     : QAbstractItemView::SingleSelection);
        widget_.setSelectionBehavior(options.rowSelect ? QAbstractItemView::SelectRows
                                                       : QAbstractItemView::SelectItems);
        const kit::ScrollBars bars = grid_.scrollBars();
        widget_.setHorizontalScrollBarPolicy(
            policy(bars == kit::ScrollBars::Horizontal || bars == kit::ScrollBars::Both));
        widget_.setVerticalScrollBarPolicy(policy(bars == kit::ScrollBars::Vertical || bars == kit::ScrollBars::Both));
        widget_.viewport()->update();
        break;
      }
      default:
        break;
    }
  }

 private:
  void catchUp() {
    catchUpPending_ = false;
    const bool reset = model_.refresh();
    QHeaderView& columns = *widget_.horizontalHeader();
    QHeaderView& rows = *widget_.verticalHeader();
    rows.setDefaultSectionSize(grid_.defaultRowHeight());
    for (int col = 0; col < model_.columnCount(); ++col) {
      columns.resizeSection(col, grid_.colWidth(col + model_.fixedCols()));
    }
    columns.setVisible(model_.fixedRows() > 0);
    rows.setVisible(model_.fixedCols() > 0);
    columns.updateGeometry();
    rows.updateGeometry();
    columns.viewport()->update();
    rows.viewport()->update();
    if (reset) shownTopRow_ = shownLeftCol_ = -1;
    showSelection();
  }

  // The selected range as the view shows it, in model cells; empty when nothing is selected.
  QRect shownRange() const {
    QRect bounds;
    for (const QItemSelectionRange& range : widget_.selectionModel()->selection()) {
      bounds |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    }
    return bounds;
  }

  void showSelection() {
    const int fixedRows = model_.fixedRows();
    const int fixedCols = model_.fixedCols();
    const kit::Selection range = grid_.selection();
    const QRect wanted(QPoint(range.left - fixedCols, range.top - fixedRows),
                       QPoint(range.right - fixedCols, range.bottom - fixedRows));
    ++syncingSelection_;
    QItemSelectionModel& selection = *widget_.selectionModel();
    // The range the user made is left alone, with the current cell where the user has it (the
    // grid keeps its own at the range's corner).
    if (wanted != shownRange()) {
      const QModelIndex topLeft = model_.index(wanted.top(), wanted.left());
      const QModelIndex bottomRight = model_.index(wanted.bottom(), wanted.right());
      if (topLeft.isValid() && bottomRight.isValid()) {
        selection.select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
      } else {
        selection.clearSelection();
      }
      selection.setCurrentIndex(model_.index(grid_.row() - fixedRows, grid_.col() - fixedCols),
                                QItemSelectionModel::NoUpdate);
    }
    if (grid_.topRow() != shownTopRow_) {
      shownTopRow_ = grid_.topRow();
      widget_.verticalScrollBar()->setValue(shownTopRow_ - fixedRows);
    }
    if (grid_.leftCol() != shownLeftCol_) {
      shownLeftCol_ = grid_.leftCol();
      widget_.horizontalScrollBar()->setValue(shownLeftCol_ - fixedCols);
    }
    --syncingSelection_;
  }

  // The grid hears of a user's selection once per burst of changes (a key moves the current
  // cell and the range together) and, for a drag, once the button is released.
  void selectionMoved() {
    if (syncing() || syncingSelection_ > 0 || catchUpPending_ || !widget_.handlingUserInput()) return;
    if (widget_.mouseHeld()) {
      selectionReportWaits_ = true;
      return;
    }
    scheduleSelectionReport();
  }

  void scheduleSelectionReport() {
    selectionReportWaits_ = false;
    if (selectionReportPending_) return;
    selectionReportPending_ = true;
    QTimer::singleShot(0, this, [this] {
      if (selectionReportPending_) reportSelection();
    });
  }

  void reportSelection() {
    selectionReportPending_ = false;
    selectionReportWaits_ = false;
    if (catchUpPending_) return;
    QRect bounds = shownRange();
    const QModelIndex current = widget_.selectionModel()->currentIndex();
    if (bounds.isEmpty()) {
      if (!current.isValid()) return;
      bounds = QRect(current.column(), current.row(), 1, 1);
    }
    const kit::Selection range{bounds.left() + model_.fixedCols(), bounds.top() + model_.fixedRows(),
                               bounds.right() + model_.fixedCols(), bounds.bottom() + model_.fixedRows()};
    dispatch([this, range] { grid_.userSelect(range); });
  }

  void scrolled() {
    if (scrollReportPending_) return;
    scrollReportPending_ = true;
    QTimer::singleShot(0, this, [this] {
      scrollReportPending_ = false;
      if (catchUpPending_) return;
      shownTopRow_ = widget_.verticalScrollBar()->value() + model_.fixedRows();
      shownLeftCol_ = widget_.horizontalScrollBar()->value() + model_.fixedCols();
      const DepthGuard reporting(reportingScroll_);
      dispatch([this] { grid_.userScroll(shownTopRow_, shownLeftCol_); });
    });
  }

  kit::StringGrid& grid_;
  GridWidget& widget_;
  GridModel& model_;
  bool attached_ = false;
  bool catchUpPending_ = false;
  bool selectionReportWaits_ = false;
  bool selectionReportPending_ = false;
  bool scrollReportPending_ = false;
  int syncingSelection_ = 0;
  int reportingScroll_ = 0;
  int shownTopRow_ = -1;
  int shownLeftCol_ = -1;
};

}  // namespace

std::unique_ptr<ControlView> makeGridView(kit::StringGrid& grid, QWidget& parent, ViewHost& host) {
  return std::make_unique<GridView>(grid, parent, host);
}

}  // namespace qav94::desktop
