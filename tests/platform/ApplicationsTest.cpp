#include "core/records/Span.h"
#include "core/records/base/Paths.h"
#include "core/records/classification/SiteTags.h"
#include "platform/applications/CategoryGenres.h"
#include "platform/applications/DesktopEntries.h"
#include "platform/freedesktop/LoginItem.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

class Entries : public testing::Test {
protected:
    QTemporaryDir root;
    DesktopEntries applications{{root.filePath("user"), root.filePath("system")}, QLocale("de_AT")};

    void install(const QString& file, const QByteArray& lines) {
        ASSERT_TRUE(
            Paths::writePrivateFile(root.filePath(file + ".desktop"), "[Desktop Entry]\nType=Application\n" + lines));
    }
};

TEST_F(Entries, identifyWindows) {
    install("system/debian-xterm", "Name=XTerm\nStartupWMClass=XTerm\n[Desktop Action New]\nName=New Window");
    install("system/code-url-handler", "Name=URL Handler\nStartupWMClass=Code\nNoDisplay=true");
    install("system/code", "Name=Visual Studio Code\nStartupWMClass=Code");
    install("system/org.gnome.Nautilus", "Name=Files\nName[de]=Dateien\nName[fr]=Fichiers");
    install("system/kde/okular", "Name = Okular\\sReader\nStartupWMClass=okular");
    install("system/google-chrome", "Name=Google Chrome");
    install("system/removed", "Name=Removed");
    install("user/removed", "Hidden=true");
    install("system/org.gnome.gedit", "Name=gedit\nExec=gedit %U\n[Desktop Action New]\nExec=other");
    install("system/org.gnome.Evince", "Name=Document Viewer\nExec=evince %U");
    install("system/gimp", "Name=GNU Image Manipulation Program\nExec=/usr/bin/gimp-2.10 %U");
    install("system/org.gnome.Terminal", "Name=Terminal\nExec=gnome-terminal\nStartupWMClass=Gnome-terminal");
    ASSERT_TRUE(
        Paths::writePrivateFile(root.filePath("dbus-1/services/org.gnome.Terminal.service"),
                                "[D-BUS Service]\nName=org.gnome.Terminal\nExec=/usr/libexec/gnome-terminal-server"));
    install("system/org.kde.gwenview_importer",
            "Name=Gwenview Importer\nExec=gwenview_importer %U\nStartupWMClass=gwenview\nNoDisplay=true");
    install("system/org.kde.gwenview", "Name=Gwenview\nExec=gwenview %U");
    install("system/notes", "Name=Notes");
    install("system/notes-launcher", "Name=Notes Launcher\nExec=notes");
    const std::pair<WindowOwner, AppIdentity> cases[] = {
        {{"xterm"}, {"linux.debian-xterm", "XTerm"}},
        {{"XTerm", {"xterm"}}, {"linux.debian-xterm", "XTerm"}},
        {{"Code"}, {"com.microsoft.VSCode", "Visual Studio Code"}},
        {{"Org.gnome.Nautilus"}, {"org.gnome.Nautilus", "Dateien"}},
        {{"okular"}, {"linux.kde-okular", "Okular Reader"}},
        {{"Google-chrome"}, {"com.google.Chrome", "Google Chrome"}},
        {{"google-chrome-stable"}, {"com.google.Chrome", "Google Chrome"}},
        {{"Chromium"}, {"org.chromium.Chromium", "Chromium"}},
        {{"jetbrains-clion"}, {"com.jetbrains.clion", "jetbrains-clion"}},
        {{"Removed"}, {"linux.removed", "Removed"}},
        {{"org.example.Tool"}, {"org.example.Tool", "Tool"}},
        // By the GTK application id, by the program of the entry or of its bus service, and by the class's instance.
        {{"Gedit", {"org.gnome.gedit", "gedit"}}, {"org.gnome.gedit", "gedit"}},
        {{"gedit"}, {"org.gnome.gedit", "gedit"}},
        {{"Evince", {"evince"}}, {"org.gnome.Evince", "Document Viewer"}},
        {{"Gimp-2.10", {"gimp-2.10"}}, {"linux.gimp", "GNU Image Manipulation Program"}},
        {{"Gnome-terminal", {"org.gnome.Terminal", "gnome-terminal-server"}}, {"org.gnome.Terminal", "Terminal"}},
        {{"gnome-terminal-server"}, {"org.gnome.Terminal", "Terminal"}},
        {{"Unknown", {"org.gnome.Terminal"}}, {"org.gnome.Terminal", "Terminal"}},
        {{"notes"}, {"linux.notes", "Notes"}},
        // A shown entry before a hidden one that claims the same window, by whichever name.
        {{"gwenview", {"gwenview"}}, {"org.kde.gwenview", "Gwenview"}},
        {{"gwenview_importer"}, {"org.kde.gwenview_importer", "Gwenview Importer"}},
        {{"other"}, {"linux.other", "other"}},
        // Velmora itself, when it runs without its entry.
        {{"com.halvorn.tessary"}, {"com.halvorn.tessary", "Velmora"}},
        {{"velmora"}, {"com.halvorn.tessary", "Velmora"}},
    };
    for (const auto& [owner, identity] : cases)
        EXPECT_EQ(applications.identify(owner), identity) << owner.appID.toStdString();
    EXPECT_EQ(applications.identify({""}), std::nullopt);
    EXPECT_EQ(applications.find("linux.removed"), std::nullopt);

    FakeDesktop::Windows windows;
    windows.open = QStringList{"XTerm", "", "xterm"};
    EXPECT_THAT(applications.running(windows), ElementsAre(cases[0].second));
}

TEST_F(Entries, keepOnlySoMuchOfWhatAnEntryOrAWindowSays) {
    const QByteArray huge(4 << 20, 'n');
    install("user/huge", "Name=" + huge + "\nStartupWMClass=Huge");
    const auto identity = applications.identify({"huge"});
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->name, QString(huge.left(Span::longestName)));

    const QString longClass(16 << 10, u'c');
    EXPECT_EQ(applications.identify({longClass})->bundleID.size(), Span::longestBundleID);
    EXPECT_EQ(applications.identify({longClass})->name.size(), Span::longestName);
}

TEST_F(Entries, giveTypesAndIconsAlsoWhenInstalledLater) {
    EXPECT_EQ(applications.find("linux.chess"), std::nullopt);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(root.filePath("chess.png")));
    install("user/chess", "Name=Chess\nCategories=Utility;Game;\nIcon=" + root.filePath("chess.png").toUtf8());
    install("user/player", "Name=Player\nCategories=AudioVideo;Player;\nIcon=no-such-icon");
    // Letters that come out as a few stray pixels, as xterm's do in the program's own small type.
    ASSERT_TRUE(Paths::writePrivateFile(root.filePath("letters.svg"),
                                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
                                        R"(<text x="2" y="46" style="font-size:3px">XT</text></svg>)"));
    install("user/terminal", "Name=Terminal\nIcon=" + root.filePath("letters.svg").toUtf8());

    EXPECT_EQ(SiteTags::fromGenre(applications.find("linux.chess").value().genre), SiteTag::play);
    EXPECT_EQ(SiteTags::fromGenre(applications.find("linux.player").value().genre), SiteTag::video);
    EXPECT_FALSE(applications.icon("linux.chess").pixmap(8).isNull());
    EXPECT_TRUE(applications.icon("linux.player").isNull());
    EXPECT_TRUE(applications.icon("linux.terminal").isNull());
}

TEST_F(Entries, noticeEntriesAddedInSubfoldersAndEditedInPlace) {
    install("user/wine/Programs/Notepad", "Name=Notepad\nStartupWMClass=notepad.exe");
    install("system/other", "Name=Other");
    EXPECT_EQ(applications.identify({"notepad.exe"}), (AppIdentity{"linux.wine-Programs-Notepad", "Notepad"}));
    EXPECT_EQ(applications.identify({"winemine.exe"}), (AppIdentity{"winemine.exe", "winemine.exe"}));

    install("user/wine/Programs/Games/WineMine", "Name=WineMine\nStartupWMClass=winemine.exe");
    EXPECT_EQ(applications.identify({"winemine.exe"}), (AppIdentity{"linux.wine-Programs-Games-WineMine", "WineMine"}));

    QFile edited(root.filePath("user/wine/Programs/Notepad.desktop"));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_GT(edited.write("[Desktop Entry]\nType=Application\nName=Text Editor\nStartupWMClass=notepad.exe\n"), 0);
    edited.close();
    EXPECT_EQ(applications.identify({"notepad.exe"}), (AppIdentity{"linux.wine-Programs-Notepad", "Text Editor"}));
    EXPECT_EQ(applications.find("linux.wine-Programs-Notepad").value().name, "Text Editor");

    ASSERT_TRUE(QFile::remove(root.filePath("user/wine/Programs/Games/WineMine.desktop")));
    EXPECT_EQ(applications.identify({"winemine.exe"}), (AppIdentity{"winemine.exe", "winemine.exe"}));
}

// Anyone may make a FIFO where an entry, a service file or an icon is looked for; opening one waits for a writer.
TEST_F(Entries, neverWaitOnWhatIsNoFile) {
    const QString fifo = root.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(root.filePath("dbus-1/services")) && QDir().mkpath(root.filePath("system")));
    ASSERT_TRUE(QFile::link(fifo, root.filePath("dbus-1/services/org.example.Held.service")));
    ASSERT_TRUE(QFile::link(fifo, root.filePath("system/linked.desktop")));
    install("system/org.example.Held", "Name=Held\nIcon=" + fifo.toUtf8());
    EXPECT_EQ(applications.identify({"org.example.Held"}), (AppIdentity{"org.example.Held", "Held"}));
    EXPECT_EQ(applications.identify({"linked"}), (AppIdentity{"linux.linked", "linked"}));
    EXPECT_TRUE(applications.icon("org.example.Held").isNull());
}

TEST_F(Entries, noticeFoldersThatAppearLaterOrAreMovedInOrAway) {
    const AppIdentity unknown{"linux.late", "late"};
    EXPECT_EQ(applications.identify({"late"}), unknown) << "neither folder is there yet";
    install("user/a/b/late", "Name=Late\nStartupWMClass=late");
    EXPECT_EQ(applications.identify({"late"}), (AppIdentity{"linux.a-b-late", "Late"}));

    install("elsewhere/c/late", "Name=Moved In\nStartupWMClass=late");
    ASSERT_TRUE(QDir(root.path()).mkdir("system"));
    ASSERT_TRUE(QDir(root.path()).rename("user/a", "moved away"));
    EXPECT_EQ(applications.identify({"late"}), unknown);
    ASSERT_TRUE(QDir(root.path()).rename("elsewhere", "system/d"));
    EXPECT_EQ(applications.identify({"late"}), (AppIdentity{"linux.d-c-late", "Moved In"}));
    ASSERT_TRUE(QDir(root.filePath("system")).removeRecursively());
    EXPECT_EQ(applications.identify({"late"}), unknown);
    install("system/late", "Name=Again");
    EXPECT_EQ(applications.identify({"late"}), (AppIdentity{"linux.late", "Again"}));
}

// A desktop without a theme of Qt's, as Openbox and sway are, where GTK applications draw their generic icons.
class Icons : public Entries {
protected:
    const QStringList m_searchPaths = QIcon::themeSearchPaths();
    const QString m_theme = QIcon::themeName();
    const QString m_fallback = QIcon::fallbackThemeName();
    const QByteArray m_dataFolders = qgetenv("XDG_DATA_DIRS");

    // As the plain platforms leave Qt: no theme, and no folders of the desktop to look in.
    void SetUp() override {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath("share")));
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName({});
    }

    void TearDown() override {
        qputenv("XDG_DATA_DIRS", m_dataFolders);
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_theme);
        QIcon::setFallbackThemeName(m_fallback);
    }

    void theme(const QString& name, const QByteArray& inherits, const QString& icon) {
        const QString folder = root.filePath("share/icons/" + name);
        ASSERT_TRUE(Paths::writePrivateFile(folder + "/index.theme",
                                            "[Icon Theme]\nName=" + name.toUtf8() + "\nInherits=" + inherits +
                                                "\nDirectories=48x48/legacy\n\n[48x48/legacy]\nSize=48\nType=Fixed\n"));
        ASSERT_TRUE(QDir().mkpath(folder + "/48x48/legacy"));
        ASSERT_TRUE(square().save(folder + "/48x48/legacy/" + icon + ".png"));
    }

    static QImage square() {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    }
};

TEST_F(Icons, followTheDesktopsThemeAndItsFallbacksAndTakeSuffixesOff) {
    theme("Adwaita", "hicolor", "utilities-terminal");
    theme("hicolor", "", "hicolor-only");
    install("user/konsole", "Name=Konsole\nIcon=utilities-terminal");
    install("user/dolphin", "Name=Dolphin\nIcon=system-file-manager");
    install("user/own", "Name=Own\nIcon=hicolor-only");
    const QString pixmaps = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pixmaps";
    ASSERT_TRUE(QDir().mkpath(pixmaps));
    ASSERT_TRUE(square().save(pixmaps + "/urxvt_48x48.xpm"));
    install("user/rxvt-unicode", "Name=rxvt-unicode\nIcon=urxvt_48x48.xpm");

    EXPECT_FALSE(applications.icon("linux.konsole").isNull());
    EXPECT_TRUE(applications.icon("linux.dolphin").isNull());
    EXPECT_FALSE(applications.icon("linux.own").isNull());
    EXPECT_FALSE(applications.icon("linux.rxvt-unicode").isNull());

    // A theme that the desktop's settings name, with Adwaita behind it, where Qt knows hicolor alone.
    QIcon::setThemeName(u"hicolor"_s);
    theme("Chosen", "hicolor", "system-file-manager");
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/gtk-3.0";
    ASSERT_TRUE(Paths::writePrivateFile(settings + "/settings.ini", "[Settings]\ngtk-icon-theme-name=Chosen\n"));
    EXPECT_FALSE(applications.icon("linux.dolphin").isNull());
    EXPECT_FALSE(applications.icon("linux.konsole").isNull());
    EXPECT_FALSE(applications.icon("linux.own").isNull());
    EXPECT_TRUE(QFile::remove(settings + "/settings.ini"));
}

// Qt's loader opened whatever file a theme's folder held once the icon was painted, and a FIFO there held it for ever.
TEST_F(Icons, passOverWhatIsNoFileInAThemesFolders) {
    theme("Adwaita", "hicolor", "beside");
    const QString adwaita = root.filePath("share/icons/Adwaita/48x48/legacy/");
    const QString hicolor = root.filePath("share/icons/hicolor/48x48/apps/");
    const QString pixmaps = root.filePath("share/pixmaps/");
    ASSERT_TRUE(QDir().mkpath(hicolor) && QDir().mkpath(pixmaps));
    for (const QString& fifo :
         {adwaita + "held.png", adwaita + "behind.png", hicolor + "held-app.png", pixmaps + "old.xpm"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << fifo.toStdString();
    ASSERT_TRUE(square().save(hicolor + "behind.png"));
    const std::pair<const char*, bool> cases[] = {
        {"held", false}, {"held-app", false}, {"old", false}, {"beside", true}, {"behind", true}};
    for (const auto& [icon, drawn] : cases) {
        install(u"user/%1"_s.arg(QLatin1String(icon)), "Name=App\nIcon="_ba + icon);
        EXPECT_EQ(applications.icon(u"linux.%1"_s.arg(QLatin1String(icon))).isNull(), !drawn) << icon;
    }
}

// Each size is drawn from the file that the theme's index gives for it, or the nearest, as the desktop's loaders do.
TEST_F(Icons, drawEachSizeFromTheFolderThatServesIt) {
    const QString folder = root.filePath("share/icons/hicolor");
    ASSERT_TRUE(Paths::writePrivateFile(
        folder + "/index.theme", "[Icon Theme]\nName=hicolor\nDirectories=16x16/apps,48x48/apps,scalable/apps\n\n"
                                 "[16x16/apps]\nSize=16\nType=Fixed\n\n[48x48/apps]\nSize=48\nType=Threshold\n\n"
                                 "[scalable/apps]\nSize=128\nType=Scalable\nMinSize=96\nMaxSize=512\n"));
    const std::pair<int, QColor> files[] = {{16, Qt::red}, {48, Qt::green}};
    for (const auto& [size, colour] : files) {
        ASSERT_TRUE(QDir().mkpath(folder + u"/%1x%1/apps"_s.arg(size)));
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder + u"/%1x%1/apps/sizes.png"_s.arg(size)));
    }
    ASSERT_TRUE(Paths::writePrivateFile(folder + "/scalable/apps/sizes.svg",
                                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                                        R"(<rect width="16" height="16" fill="#0000ff"/></svg>)"));
    install("user/sizes", "Name=Sizes\nIcon=sizes");
    const QIcon icon = applications.icon("linux.sizes");
    const std::pair<int, QColor> cases[] = {{16, Qt::red},   {20, Qt::red},  {32, Qt::green},
                                            {50, Qt::green}, {90, Qt::blue}, {256, Qt::blue}};
    for (const auto& [side, colour] : cases) {
        const QImage drawn = icon.pixmap(side).toImage();
        EXPECT_EQ(drawn.size(), QSize(side, side)) << side;
        EXPECT_EQ(drawn.pixelColor(side / 2, side / 2).rgb(), colour.rgb()) << side;
    }
}

TEST(DesktopEntry, weighsTheMostTellingCategoryWhateverItsPlace) {
    const std::pair<const char*, std::optional<SiteTag>> cases[] = {
        {"Network;Email;News;", SiteTag::work}, // a mail program that reads news too
        {"News;Network;Email", SiteTag::work},
        {"Network;News;Feed;", SiteTag::read},
        {"Qt;KDE;System;TerminalEmulator;", SiteTag::work},
        {"Utility;Game;", SiteTag::play},
        {"Game;Emulator;", SiteTag::play},
        {"Network;FileTransfer;P2P;GTK;", SiteTag::work},
        {"Network;", SiteTag::work},
        {"Education;Math;", SiteTag::learn},
        {"Science;MedicalSoftware;", SiteTag::life},
        {"AudioVideo;TV;", SiteTag::video},
        {"GTK;Qt;KDE;", std::nullopt},
    };
    for (const auto& [categories, type] : cases)
        EXPECT_EQ(SiteTags::fromGenre(DesktopEntry{.categories = categories}.genre()), type) << categories;
    for (const auto& [category, word] : genresByCategory)
        EXPECT_TRUE(SiteTags::fromGenre(QString::fromLatin1(word))) << category << " is untyped";
}

TEST_F(Entries, launchWithoutFileArguments) {
    const QString made = root.filePath(R"(a "b" $c\ 100%)");
    install("user/touch", "Exec=touch " + DesktopEntry::quoted(made).toUtf8() + " %U");
    EXPECT_TRUE(applications.launch("linux.touch"));
    EXPECT_TRUE(eventually([&] { return QFile::exists(made); }));
    EXPECT_FALSE(applications.launch("linux.absent"));
}

TEST_F(Entries, theLoginItemIsRegisteredUntilThePersonRefuses) {
    const QString folder = root.filePath("autostart");
    const auto program = [&] { return DesktopEntry::read(folder + "/com.halvorn.tessary.desktop").value().command(); };
    LoginItem(folder, "/moved away/velmora").registerUnlessRefused();
    EXPECT_THAT(program(), ElementsAre("/moved away/velmora", "--at-login"));

    const LoginItem item(folder, "/bin/sh");
    item.registerUnlessRefused();
    EXPECT_TRUE(item.isEnabled());
    LoginItem(folder, "/bin/true").registerUnlessRefused();
    EXPECT_THAT(program(), ElementsAre("/bin/sh", "--at-login")) << "only an entry whose program is gone is rewritten";
    QFile older(folder + "/com.halvorn.tessary.desktop");
    ASSERT_TRUE(older.open(QIODevice::WriteOnly) &&
                older.write("[Desktop Entry]\nType=Application\nExec=/bin/sh\n") > 0);
    older.close();
    LoginItem(folder, "/bin/true").registerUnlessRefused();
    EXPECT_THAT(program(), ElementsAre("/bin/true", "--at-login")) << "an entry that does not say it is the login's";

    EXPECT_TRUE(item.setEnabled(false));
    item.registerUnlessRefused();
    EXPECT_FALSE(item.isEnabled());
}

} // namespace
