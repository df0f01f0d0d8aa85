/*
 * Talks to the X server over one xcb connection that the constructor opens and the destructor
 * closes. Queries wait for their reply and come back empty when it is missing or has an unexpected
 * shape, while requests that have no reply end in sync(), so the server has processed them on
 * return. Apart from connected(), the methods use the connection unchecked, so a caller has to ask
 * connected() first.
 */
#include "x_screen.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace qav94::desktop::test {
namespace {

// xcb's replies are malloc'ed.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A failed request gives a null reply, which becomes an empty Owned that tests false.
template <class Reply>
Owned<Reply> own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

}  // namespace

XScreen::XScreen() {
  int screenNumber = 0;
  connection_ = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection_) != 0) {
    // xcb_connect returns an object even on failure, and that too has to be released; the null
    // left behind keeps the destructor from releasing it twice.
    xcb_disconnect(connection_);
    connection_ = nullptr;
    return;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // The display name picks the screen: ":0.1" gives screenNumber 1, so one step from the first
  // root.
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  root_ = screens.data->root;
  rootVisual_ = screens.data->root_visual;
  // The pointer's picture needs the extension's version said first.
  std::free(xcb_xfixes_query_version_reply(connection_, xcb_xfixes_query_version(connection_, 4, 0), nullptr));
}

XScreen::~XScreen() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

QRect XScreen::placeOf(std::uint32_t window) {
  const auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // Geometry is relative to the parent, which may be a window manager's frame, so the window's own
  // corner (0, 0) is translated to the root instead.
  const auto onRoot =
      own(xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                          nullptr));
  if (!geometry || !onRoot) return {};
  return {onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height};
}

QImage XScreen::pixelsOf(std::uint32_t window) {
  const QRect place = placeOf(window);
  const auto reply = own(xcb_get_image_reply(connection_,
                                             xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                           static_cast<std::uint16_t>(place.width()),
                                                           static_cast<std::uint16_t>(place.height()), ~0U),
                                             nullptr));
  // A depth of 24 in 32-bit pixels, as Xvfb and most servers keep it.
  if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != place.width() * place.height() * 4) {
    return {};
  }
  // RGB32 rows are width * 4 bytes without padding, the same as the length checked above, so one
  // copy fills the image.
  QImage image(place.size(), QImage::Format_RGB32);
  std::memcpy(image.bits(), xcb_get_image_data(reply.get()), static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

std::uint32_t XScreen::cover(const QRect& area, std::uint32_t colour) {
  const xcb_window_t window = xcb_generate_id(connection_);
  // Values follow the order of the mask bits, lowest first: the background pixel, then
  // override-redirect.
  const std::uint32_t values[] = {colour, 1};
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<std::int16_t>(area.x()),
                    static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, rootVisual_,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(connection_, window);
  sync();
  return window;
}

void XScreen::remove(std::uint32_t window) {
  xcb_destroy_window(connection_, window);
  sync();
}

void XScreen::move(std::uint32_t window, QPoint to) {
  // A negative coordinate survives the cast as two's complement, and the server reads it back as
  // signed.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(to.x()), static_cast<std::uint32_t>(to.y())};
  xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  // Where a window manager redirects the request, this proves only that the server has handled it,
  // not that the window has moved yet.
  sync();
}

void XScreen::point(std::uint32_t window, QPoint at) {
  // With no source window the pointer jumps from wherever it is.
  xcb_warp_pointer(connection_, XCB_NONE, window, 0, 0, 0, 0, static_cast<std::int16_t>(at.x()),
                   static_cast<std::int16_t>(at.y()));
  sync();
}

QImage XScreen::cursor() {
  const auto reply =
      own(xcb_xfixes_get_cursor_image_reply(connection_, xcb_xfixes_get_cursor_image(connection_), nullptr));
  // This length counts 32-bit pixels, not bytes: a 24x24 picture gives 576, and 2304 bytes are
  // copied.
  if (!reply || xcb_xfixes_get_cursor_image_cursor_image_length(reply.get()) != reply->width * reply->height) return {};
  QImage image(reply->width, reply->height, QImage::Format_ARGB32);
  std::memcpy(image.bits(), xcb_xfixes_get_cursor_image_cursor_image(reply.get()),
              static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

// A round trip: every request sent before it is done.
void XScreen::sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

}  // namespace qav94::desktop::test
