/*
 * Computes top and left from the screen's size and the form's current size, so a form must have
 * its final size before it is placed.
 */
#include "design/placement.hpp"

#include "kit/application.hpp"

namespace qav94::program {

void placeAsDialog(kit::Form& form) {
  const kit::Application& app = form.application();
  form.setTop((app.screenHeight() - form.height() + 60) / 2);
  form.setLeft((app.screenWidth() - form.width()) / 2);
}

void centreOnScreen(kit::Form& form) {
  const kit::Application& app = form.application();
  form.setTop((app.screenHeight() - form.height()) / 2);
  form.setLeft((app.screenWidth() - form.width()) / 2);
}

}  // namespace qav94::program
