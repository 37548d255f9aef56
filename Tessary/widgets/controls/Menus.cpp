#include "Tessary/widgets/controls/Menus.h"

#include "Tessary/widgets/view/ViewHost.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

constexpr int edgeMargin = 8;
constexpr int widestTitle = 560;

// A menu that a panel draws from its description on the bus (a StatusNotifierItem's) has the marks of that
// protocol: a lone "_" is hidden and marks the access key, "__" is an underscore, "&" is itself. Qt turns only the
// first "&" of a title into "_" on the way out, so a title with an "&" leads with one, which gives the access key to
// its first letter.
QString asBusMenuText(QString title) {
    title.replace(u'_', u"__"_s);
    return title.contains(u'&') ? u'&' + title : title;
}

// In a menu "&" marks a mnemonic and a tab starts the shortcut column. One long name would make the whole menu as wide.
QString asMenuText(QMenu& menu, QString title) {
    title.replace(u'\t', u' ').replace(u'\n', u' ');
    title = menu.fontMetrics().elidedText(title, Qt::ElideMiddle, widestTitle);
    return menu.platformMenu() ? asBusMenuText(std::move(title)) : title.replace(u'&', u"&&"_s);
}

// An open menu has the pointer to itself, and afterwards Qt does not tell the button under it that the pointer has
// left.
void endHover(QWidget& owner) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&owner, &leave);
    for (QAbstractButton* button : owner.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        QCoreApplication::sendEvent(button, &leave);
}

// A menu of choices starts on the one that is chosen.
QAction* checkedItem(const QMenu& menu) {
    const QList<QAction*> items = menu.actions();
    const auto found = std::ranges::find_if(items, [](const QAction* item) {
        return item->isChecked() && item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    return found == items.end() ? nullptr : *found;
}

} // namespace

QAction* addMenuItem(QMenu& menu, const QString& title, Action action, std::optional<bool> checked) {
    QAction* item = menu.addAction(asMenuText(menu, title));
    item->setCheckable(checked.has_value());
    item->setChecked(checked.value_or(false));
    if (action)
        QObject::connect(item, &QAction::triggered, item, std::move(action));
    return item;
}

QMenu& addSubmenu(QMenu& menu, const QString& title) {
    QMenu* submenu = menu.addMenu(asMenuText(menu, title));
    submenu->setPalette(menu.palette());
    return *submenu;
}

void popUpMenu(QWidget& owner, const QPoint& globalPosition, const MenuBuilder& build, bool fromKeyboard) {
    // The menu belongs to the window, because a refresh may remove `owner` while the menu is open.
    auto* menu = new QMenu(owner.window());
    menu->setPalette(Scheme::of(owner).palette());
    build(*menu);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu, &QMenu::aboutToHide, &owner, [&owner] { endHover(owner); });
    QObject::connect(menu, &QMenu::triggered, &owner, [&owner] { ViewHost::perform(owner, {}); });
    // Beside the window's right edge it opens leftwards, as far as the window has room.
    const QWidget* window = owner.window();
    const int left = window->mapToGlobal(QPoint()).x();
    const int rightmost = std::max(left, left + window->width() - menu->sizeHint().width() - edgeMargin);
    menu->popup({std::min(globalPosition.x(), rightmost), globalPosition.y()});
    // Where the keys start, as a desktop's own menus do, so that a screen reader says at once what the menu holds.
    if (!fromKeyboard)
        return;
    if (QAction* chosen = checkedItem(*menu)) {
        menu->setActiveAction(chosen);
    } else {
        // Qt opens a submenu that is made active directly; the Down key only goes to it, as the person's would.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
}
