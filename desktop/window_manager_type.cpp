/*
 * Talks to the X server over Qt's own xcb connection, to learn which window manager runs and to
 * set a window's type. The manager is found in two steps: a property of the root window gives a
 * check window, and that window carries the name. Without an X11 connection boxesFollowWindowType
 * answers false and setToolbarType does nothing.
 */
#include "desktop/window_manager_type.hpp"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace qav94::desktop {

namespace {

// xcb allocates its replies with malloc, so they must go back through free, not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
  // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE here means the
  // request failed. Each call waits for the server's answer.
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
                            nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

ReplyPointer<xcb_get_property_reply_t> propertyOf(xcb_connection_t* connection, xcb_window_t window,
                                                  xcb_atom_t property, xcb_atom_t type) {
  // The length counts 32-bit units: 64 of them read at most 256 bytes of the value.
  ReplyPointer<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr));
  // A missing property still gets a reply, with type None, and one of another type comes without
  // its value. Both become null here, so callers need only test the pointer.
  if (reply != nullptr && reply->type != type) reply.reset();
  return reply;
}

// Whether the running window manager, as it names itself on the root window, is openbox.
bool windowManagerIsOpenbox(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto check = propertyOf(connection, root, atomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  // A window id takes 4 bytes; a shorter value must not be read as one.
  if (check == nullptr || xcb_get_property_value_length(check.get()) < 4) return false;
  const auto manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
  const auto name =
      propertyOf(connection, manager, atomNamed(connection, "_NET_WM_NAME"), atomNamed(connection, "UTF8_STRING"));
  if (name == nullptr) return false;
  // The value has no terminating zero, so its length has to come from the reply.
  const std::string_view text(static_cast<const char*>(xcb_get_property_value(name.get())),
                              static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
  return text == "Openbox";
}

xcb_connection_t* x11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

bool boxesFollowWindowType() {
  xcb_connection_t* connection = x11Connection();
  return connection != nullptr && windowManagerIsOpenbox(connection);
}

void setToolbarType(QWidget& window, bool toolbar) {
  xcb_connection_t* connection = x11Connection();
  // A window without a native window yet has Qt's normal type when it gets one.
  if (connection == nullptr || (!toolbar && !window.testAttribute(Qt::WA_WState_Created))) return;
  // Qt reads the type back when it sets the flags again, and keeps a toolbar type it finds.
  const std::array<xcb_atom_t, 2> types{atomNamed(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                        atomNamed(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
  // For a toolbar both types are sent, toolbar first and normal as the fallback (2 - 0 = 2 atoms);
  // otherwise only the normal type (2 - 1 = 1).
  const std::size_t first = toolbar ? 0 : 1;
  // winId() creates the native window if there is none yet, so the toolbar type can be set before
  // the window is first shown.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atomNamed(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(types.size() - first), types.data() + first);
  // xcb buffers requests; without the flush the change could wait until something else is sent.
  xcb_flush(connection);
}

}  // namespace qav94::desktop
