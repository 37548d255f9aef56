#include "platform/wayland/SwayTree.h"

#include "tests/support/Testing.h"

#include <QJsonDocument>

namespace {

// As sway 1.7 tells of Tk's main window, its file dialog and a dialog that the dialog opened, beside a Wayland window.
QJsonObject tree(const char* focused) {
    const QByteArray json = QByteArray(R"({"type": "root", "nodes": [{"type": "output", "nodes": [{"type": "workspace",
        "nodes": [
            {"id": 4, "shell": "xwayland", "app_id": null, "window": 4194305, "focused": FOCUS_MAIN,
             "window_properties": {"class": "Wish", "instance": "wish", "transient_for": null}},
            {"id": 5, "shell": "xdg_shell", "app_id": "foot", "window": null, "focused": FOCUS_FOOT}],
        "floating_nodes": [
            {"id": 6, "shell": "xwayland", "app_id": null, "window": 4194320, "focused": FOCUS_DIALOG,
             "window_properties": {"class": "TkFDialog", "instance": "__tk_filedialog", "transient_for": 4194305}},
            {"id": 7, "shell": "xwayland", "app_id": null, "window": 4194330, "focused": FOCUS_INNER,
             "window_properties": {"class": "Toplevel", "instance": "toplevel", "transient_for": 4194320}}]}]}]})")
                                .replace("FOCUS_MAIN", focused == QByteArrayView("main") ? "true" : "false")
                                .replace("FOCUS_FOOT", focused == QByteArrayView("foot") ? "true" : "false")
                                .replace("FOCUS_DIALOG", focused == QByteArrayView("dialog") ? "true" : "false")
                                .replace("FOCUS_INNER", focused == QByteArrayView("inner") ? "true" : "false");
    return QJsonDocument::fromJson(json).object();
}

TEST(SwayTree, AnXwaylandDialogBelongsToTheWindowThatItIsTransientFor) {
    const WindowOwner wish{"Wish", {"wish"}};
    for (const char* dialog : {"dialog", "inner"}) {
        const auto focus = SwayTree::focus(tree(dialog), dialog == QByteArrayView("dialog") ? "TkFDialog" : "Toplevel");
        EXPECT_TRUE(focus.isThat) << dialog;
        EXPECT_EQ(focus.owner, wish) << dialog;
    }
    for (const auto& [focused, windowClass] : {std::pair("main", "Wish"), std::pair("foot", "foot")}) {
        const auto focus = SwayTree::focus(tree(focused), windowClass);
        EXPECT_TRUE(focus.isThat) << focused;
        EXPECT_EQ(focus.owner, std::nullopt) << focused;
    }
    EXPECT_FALSE(SwayTree::focus(tree("dialog"), "Wish").isThat) << "the focus moved on since";
    EXPECT_FALSE(SwayTree::focus(QJsonObject(), "Wish").isThat);
}

} // namespace
