#include "Tessary/widgets/controls/Menus.h"

#include "Tessary/widgets/view/ViewHost.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// In a menu "&" marks a mnemonic and a tab starts the shortcut column.
QString asMenuText(QString title) { return title.replace(u'&', u"&&"_s).replace(u'\t', u' '); }

} // namespace

QAction* addMenuItem(QMenu& menu, const QString& title, Action action, std::optional<bool> checked) {
    QAction* item = menu.addAction(asMenuText(title));
    item->setCheckable(checked.has_value());
    item->setChecked(checked.value_or(false));
    if (action)
        QObject::connect(item, &QAction::triggered, item, std::move(action));
    return item;
}

QMenu& addSubmenu(QMenu& menu, const QString& title) {
    QMenu* submenu = menu.addMenu(asMenuText(title));
    submenu->setPalette(menu.palette());
    return *submenu;
}

void popUpMenu(QWidget& owner, const QPoint& globalPosition, const MenuBuilder& build) {
    // The menu belongs to the window, because a refresh may remove `owner` while the menu is open.
    auto* menu = new QMenu(owner.window());
    menu->setPalette(Scheme::of(owner).palette());
    build(*menu);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu, &QMenu::triggered, &owner, [&owner] { ViewHost::perform(owner, {}); });
    menu->popup(globalPosition);
}
