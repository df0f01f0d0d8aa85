/*
 * Paints a kit image in a plain child widget. The view gives the widget a pointer to the image,
 * and each paint reads the picture and its options from it afresh, so a style change needs only a
 * repaint. Detaching clears the pointer, after which paints draw nothing.
 */
#include <QPainter>
#include <QWidget>

#include "desktop/control_view.hpp"
#include "desktop/pictures.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/image.hpp"

namespace qav94::desktop {
namespace {

// A stretched picture fills the control; otherwise it keeps its own size (smaller when the
// control is smaller), at the top left or centred.
class ImageWidget : public QWidget {
 public:
  using QWidget::QWidget;
  const kit::Image* image = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image == nullptr) return;
    QPainter painter(this);
    if (image->stretch()) {
      paintPicture(painter, rect(), image->picture(), PictureFit::Stretch);
      return;
    }
    // Width and height are limited separately: a 300x100 picture in a 200x150 control gets a
    // 200x100 area.
    const QSize size = naturalSize(image->picture()).boundedTo(this->size());
    QRect area(QPoint(0, 0), size);
    // A 40x20 area in a 100x60 control moves to (30, 20).
    if (image->center()) area.moveCenter(rect().center());
    paintPicture(painter, area, image->picture());
  }
};

class ImageView : public ControlView {
 public:
  ImageView(kit::Image& image, QWidget& parent, ViewHost& host) : ControlView(image, *new ImageWidget(&parent), host) {
    static_cast<ImageWidget&>(widget()).image = &image;
  }

  void detach() override { static_cast<ImageWidget&>(widget()).image = nullptr; }

 protected:
  void apply(kit::Change change) override {
    if (change == kit::Change::Style) widget().update();
  }
};

}  // namespace

std::unique_ptr<ControlView> makeImageView(kit::Image& image, QWidget& parent, ViewHost& host) {
  return std::make_unique<ImageView>(image, parent, host);
}

}  // namespace qav94::desktop
