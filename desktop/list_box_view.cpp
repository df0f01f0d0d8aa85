#include "desktop/control_view.hpp"
#include "desktop/depth_guard.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/list_box.hpp"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

namespace qav94::desktop {
namespace {

// The list's lines as a model; the row count is the one last announced to the view.
class ListBoxModel : public QAbstractListModel {
 public:
  ListBoxModel(const kit::ListBox& list, QObject* parent) : QAbstractListModel(parent), list_(&list) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (list_ == nullptr || role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_ ||
        index.row() >= list_->count()) {
      return {};
    }
    return toQString(list_->shownText(index.row()));
  }

  void reload() {
    beginResetModel();
    rows_ = list_ != nullptr ? list_->count() : 0;
    endResetModel();
  }

  void detach() { list_ = nullptr; }

 private:
  const kit::ListBox* list_;
  int rows_ = 0;
};

// Qt moves the current line on its own too (to the first line when the list gets the focus):
// only a move made while the user's mouse or key is being handled is the user's.
class ListBoxWidget : public QListView {
 public:
  using QListView::QListView;
  std::function<void()> onMousePress;
  std::function<void(const QString&)> onCharacter;
  bool handlingUserInput() const { return userInput_ > 0; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (onMousePress) onMousePress();
    const DepthGuard input(userInput_);
    QListView::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const DepthGuard input(userInput_);
    QListView::mouseMoveEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // The key-press handler sees the character before the list's own search moves the highlight.
    const QString text = event->text();
    if (onCharacter && text.size() == 1 && text.front().isPrint()) onCharacter(text);
    const DepthGuard input(userInput_);
    QListView::keyPressEvent(event);
  }

 private:
  int userInput_ = 0;
};

class ListBoxView : public ControlView {
 public:
  ListBoxView(kit::ListBox& list, QWidget& parent, ViewHost& host)
      : ControlView(list, *new ListBoxWidget(&parent), host),
        list_(list),
        widget_(static_cast<ListBoxWidget&>(widget())),
        model_(new ListBoxModel(list, &widget_)) {
    widget_.setModel(model_);
    widget_.setSelectionMode(QAbstractItemView::SingleSelection);
    widget_.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    widget_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget_.setFrameShape(QFrame::Box);
    widget_.setLineWidth(1);
    widget_.setTextElideMode(Qt::ElideNone);
    connect(widget_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { highlightMoved(current); });
    widget_.onMousePress = [this] { movedDuringPress_ = false; };
    connect(&widget_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
      if (!movedDuringPress_) userAction([this, row = index.row()] { list_.userHighlight(row); });
    });
    connect(&widget_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
      userAction([this, row = index.row()] { list_.userDoubleClick(row); });
    });
    widget_.onCharacter = [this](const QString& text) {
      userAction([this, key = toAnsi(text).front()] { list_.userKeyPress(key); });
    };
    connect(widget_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void detach() override { model_->detach(); }

  void apply(kit::Change change) override {
    if (change == kit::Change::Style) {
      applyScrolling();
      // Only new shown columns change the texts (the hourglass is a style change too).
      if (list_.shownColumns() != shownColumns_) {
        shownColumns_ = list_.shownColumns();
        model_->reload();
        showHighlight();
      }
    } else if (change == kit::Change::Items) {
      model_->reload();
      showHighlight();
    } else if (change == kit::Change::Selection) {
      showHighlight();
      if (list_.topIndex() != shownTopIndex_) {
        shownTopIndex_ = list_.topIndex();
        widget_.verticalScrollBar()->setValue(shownTopIndex_);
      }
    }
  }

 private:
  // The old list box clipped long lines; one that scrolls them measures every line (a uniform
  // size would be the first line's).
  void applyScrolling() {
    const bool scroll = list_.horizontalScroll();
    widget_.setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    widget_.setUniformItemSizes(!scroll);
  }

  void showHighlight() {
    const int index = list_.itemIndex();
    QItemSelectionModel& selection = *widget_.selectionModel();
    if (index < 0 || index >= model_->rowCount()) {
      selection.clear();
    } else {
      selection.setCurrentIndex(model_->index(index), QItemSelectionModel::ClearAndSelect);
    }
  }

  void highlightMoved(const QModelIndex& current) {
    if (syncing() || !widget_.handlingUserInput() || !current.isValid()) return;
    movedDuringPress_ = true;
    userAction([this, row = current.row()] {
      if (row < list_.count()) list_.userHighlight(row);
    });
  }

  // Scrolling is told to the list after the event that caused it, once per burst.
  void scrolled() {
    if (scrollReportPending_) return;
    scrollReportPending_ = true;
    QTimer::singleShot(0, this, [this] {
      scrollReportPending_ = false;
      shownTopIndex_ = widget_.verticalScrollBar()->value();
      dispatch([this] { list_.userScroll(shownTopIndex_); });
    });
  }

  kit::ListBox& list_;
  ListBoxWidget& widget_;
  ListBoxModel* model_;
  bool movedDuringPress_ = false;
  bool scrollReportPending_ = false;
  int shownTopIndex_ = 0;
  int shownColumns_ = 0;
};

}  // namespace

std::unique_ptr<ControlView> makeListBoxView(kit::ListBox& list, QWidget& parent, ViewHost& host) {
  return std::make_unique<ListBoxView>(list, parent, host);
}

}  // namespace qav94::desktop
