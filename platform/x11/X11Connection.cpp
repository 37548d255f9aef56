#include "platform/x11/X11Connection.h"

#include <cstring>

namespace {

constexpr uint32_t longestPropertyInWords = 4096;

} // namespace

X11Connection::X11Connection() {
    m_connection.reset(xcb_connect(nullptr, &m_screenNumber));
    if (!isOpen())
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(get()));
    for (int skipped = 0; skipped < m_screenNumber && screens.rem > 1; ++skipped)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
}

bool X11Connection::hasExtension(const QByteArray& name) const {
    const auto cookie = xcb_query_extension(get(), static_cast<uint16_t>(name.size()), name.constData());
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(get(), cookie, nullptr));
    return reply && reply->present != 0;
}

bool X11Connection::hasManager(const QByteArray& role) const {
    const auto cookie = xcb_get_selection_owner(get(), atom(role + QByteArray::number(m_screenNumber)));
    const XcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(get(), cookie, nullptr));
    return reply && reply->owner != XCB_NONE;
}

xcb_atom_t X11Connection::atom(const QByteArray& name) const {
    const auto cookie = xcb_intern_atom(get(), 0, static_cast<uint16_t>(name.size()), name.constData());
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(get(), cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_NONE};
}

xcb_get_property_cookie_t X11Connection::request(xcb_window_t window, xcb_atom_t name) const {
    return xcb_get_property(get(), 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, longestPropertyInWords);
}

X11Connection::Property X11Connection::reply(xcb_get_property_cookie_t cookie) const {
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(get(), cookie, nullptr));
    if (!reply)
        return {};
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {reply->type, QByteArray(value, xcb_get_property_value_length(reply.get()))};
}

std::vector<uint32_t> X11Connection::Property::numbers() const {
    std::vector<uint32_t> values(static_cast<std::size_t>(bytes.size()) / sizeof(uint32_t));
    if (!values.empty())
        std::memcpy(values.data(), bytes.constData(), values.size() * sizeof(uint32_t));
    return values;
}

std::optional<uint32_t> X11Connection::Property::number() const {
    const auto values = numbers();
    return values.empty() ? std::nullopt : std::optional(values.front());
}
