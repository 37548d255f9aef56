#include "platform/x11/X11WindowSystem.h"

#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::UnorderedElementsAre;

namespace {

// An X server of the test's own, without a window manager: the test sets the hints that one would.
class X11Windows : public testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty())
            GTEST_SKIP() << "no Xvfb";
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
        ASSERT_TRUE(m_server.waitForStarted());
        QByteArray number;
        while (!number.endsWith('\n') && m_server.waitForReadyRead(10'000))
            number += m_server.readAllStandardOutput();
        ASSERT_FALSE(number.trimmed().isEmpty());
        m_oldDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", ':' + number.trimmed());
        m_x.emplace();
        ASSERT_TRUE(m_x->isOpen());
    }

    void TearDown() override {
        m_x.reset();
        qputenv("DISPLAY", m_oldDisplay);
        m_server.terminate();
        m_server.waitForFinished();
    }

    xcb_window_t window(const QByteArray& wmClass, xcb_window_t transientFor = XCB_NONE) {
        const xcb_window_t id = xcb_generate_id(m_x->get());
        xcb_create_window(m_x->get(), XCB_COPY_FROM_PARENT, id, m_x->root(), 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!wmClass.isEmpty())
            setProperty(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, wmClass);
        if (transientFor != XCB_NONE)
            setWindow(id, XCB_ATOM_WM_TRANSIENT_FOR, transientFor);
        setProperty(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, "title of " + wmClass.split('\0').value(0));
        return id;
    }

    void setWindow(xcb_window_t window, xcb_atom_t name, xcb_window_t value) {
        setProperty(window, name, XCB_ATOM_WINDOW, 32, QByteArray(reinterpret_cast<const char*>(&value), 4));
    }

    // A window system made now, with this window in front and these listed.
    std::unique_ptr<X11WindowSystem> showing(xcb_window_t front, const std::vector<xcb_window_t>& listed) {
        setWindow(m_x->root(), m_x->atom("_NET_ACTIVE_WINDOW"), front);
        setProperty(m_x->root(), m_x->atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                    QByteArray(reinterpret_cast<const char*>(listed.data()), qsizetype(listed.size() * 4)));
        const XcbReply<xcb_get_input_focus_reply_t> synced(
            xcb_get_input_focus_reply(m_x->get(), xcb_get_input_focus(m_x->get()), nullptr));
        return std::make_unique<X11WindowSystem>(X11Connection());
    }

    std::optional<X11Connection> m_x;

private:
    void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint8_t format, const QByteArray& value) {
        xcb_change_property(m_x->get(), XCB_PROP_MODE_REPLACE, window, name, type, format,
                            uint32_t(value.size() / (format / 8)), value.constData());
    }

    QProcess m_server;
    QByteArray m_oldDisplay;
};

TEST_F(X11Windows, aDialogCountsAsTheApplicationOfTheWindowItBelongsTo) {
    const xcb_window_t writer = window(QByteArray("libreoffice\0libreoffice-writer\0", 31));
    const xcb_window_t tips = window(QByteArray("soffice\0Soffice\0", 16), writer);
    const xcb_window_t open = window(QByteArray("soffice\0Soffice\0", 16), tips);
    const xcb_window_t unclassed = window({}, writer);
    const xcb_window_t orphan = window(QByteArray("soffice\0Soffice\0", 16), 0x3fffff);
    const xcb_window_t toRoot = window(QByteArray("tool\0Tool\0", 10), m_x->root());
    const xcb_window_t looped = window(QByteArray("one\0One\0", 8));
    const xcb_window_t other = window(QByteArray("two\0Two\0", 8), looped);
    setWindow(looped, XCB_ATOM_WM_TRANSIENT_FOR, other);
    const xcb_window_t toUnclassed = window(QByteArray("three\0Three\0", 12), unclassed);

    const struct {
        xcb_window_t front;
        QString appID;
        QString title;
    } cases[] = {
        {writer, "libreoffice-writer", "title of libreoffice"},
        {tips, "libreoffice-writer", "title of soffice"},
        {open, "libreoffice-writer", "title of soffice"}, // a dialog of a dialog
        {orphan, "Soffice", "title of soffice"},          // its window is gone
        {toRoot, "Tool", "title of tool"},                // transient for the whole screen
        {toUnclassed, "Three", "title of three"},         // one that names nothing comes between
    };
    for (const auto& [front, appID, title] : cases) {
        const auto shown = showing(front, {})->frontWindow();
        ASSERT_TRUE(shown) << appID.toStdString();
        EXPECT_EQ(shown->appID, appID);
        EXPECT_EQ(shown->title, title);
        EXPECT_EQ(shown->id, front);
    }
    const auto inLoop = showing(looped, {})->frontWindow();
    ASSERT_TRUE(inLoop);
    EXPECT_THAT(inLoop->appID, testing::AnyOf("One", "Two"));
    EXPECT_EQ(showing(unclassed, {})->frontWindow(), std::nullopt) << "a window without a class names nothing";

    const auto applications = showing(writer, {writer, tips, open, orphan})->openApplications();
    const std::vector<QString> appIDs{applications[0].appID, applications[1].appID, applications[2].appID,
                                      applications[3].appID};
    EXPECT_THAT(appIDs,
                UnorderedElementsAre("libreoffice-writer", "libreoffice-writer", "libreoffice-writer", "Soffice"));
}

} // namespace
