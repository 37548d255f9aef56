#pragma once

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// Uses a window as a person would: it finds things by what they say, through the accessibility tree, and sends the
// pointer and the keys through the window, so that whatever is covered, disabled or unnamed fails here too.
class Screen {
public:
    explicit Screen(QWidget& window, QSize size = {}) : m_window(window) {
        window.resize(size.isValid() ? size : window.sizeHint());
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        settle();
    }

    // Lets pending refreshes and deletions happen.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Every text and every control's name, in reading order. A button is named by its texts, joined with ", ".
    QStringList texts() const {
        QStringList names;
        for (const QAccessibleInterface* element : elements())
            names.append(element->text(QAccessible::Name));
        return names;
    }

    // The element with exactly this name, else the first whose name contains it.
    QAccessibleInterface* find(const QString& name) const {
        QAccessibleInterface* containing = nullptr;
        for (QAccessibleInterface* element : elements()) {
            if (element->text(QAccessible::Name) == name)
                return element;
            if (!containing && element->text(QAccessible::Name).contains(name))
                containing = element;
        }
        return containing;
    }

    bool shows(const QString& name) const { return find(name) != nullptr; }
    bool waitFor(const QString& name) const {
        return QTest::qWaitFor([&] { return shows(name); });
    }
    QAccessible::State state(const QString& name) const { return required(name).state(); }
    // In the window's coordinates.
    QRect rect(const QString& name) const { return required(name).rect().translated(-m_window.mapToGlobal(QPoint())); }

    void hover(const QPoint& point) const {
        QTest::mouseMove(m_window.windowHandle(), point);
        settle();
    }

    void click(const QPoint& point, Qt::MouseButton button = Qt::LeftButton) const {
        hover(point);
        QTest::mouseClick(m_window.windowHandle(), button, {}, point);
        settle();
    }

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const {
        click(rect(name).center(), button);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(m_window.windowHandle(), key, modifiers);
        settle();
    }

    void type(const QByteArray& text) const {
        for (const char character : text) {
            QTest::keyClick(m_window.windowHandle(), character);
            settle();
        }
    }

    // Clicks an item of the menu that is open.
    static void choose(const QString& title) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu is open";
        const QList<QAction*> items = menu->actions();
        const auto item = std::ranges::find(items, title, &QAction::text);
        ASSERT_NE(item, items.end()) << "the menu has no " << title.toStdString();
        const QMenu* submenu = (*item)->menu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*item).center());
        ASSERT_TRUE(!submenu || QTest::qWaitFor([&] { return submenu->isVisible(); }));
        settle();
    }

private:
    static void collect(QAccessibleInterface* element, std::vector<QAccessibleInterface*>& found) {
        for (int index = 0; index < element->childCount(); ++index) {
            QAccessibleInterface* child = element->child(index);
            if (!child || child->state().invisible)
                continue;
            if (!child->text(QAccessible::Name).isEmpty())
                found.push_back(child);
            collect(child, found);
        }
    }

    std::vector<QAccessibleInterface*> elements() const {
        settle();
        std::vector<QAccessibleInterface*> found;
        collect(QAccessible::queryAccessibleInterface(&m_window), found);
        return found;
    }

    QAccessibleInterface& required(const QString& name) const {
        if (QAccessibleInterface* element = find(name))
            return *element;
        throw std::runtime_error((QStringLiteral("no \"%1\" among: ").arg(name) + texts().join(u" | ")).toStdString());
    }

    QWidget& m_window;
};
