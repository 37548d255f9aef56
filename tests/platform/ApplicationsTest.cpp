#include "core/records/base/Paths.h"
#include "core/records/classification/SiteTags.h"
#include "platform/applications/DesktopEntries.h"
#include "platform/freedesktop/LoginItem.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Testing.h"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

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
    const std::pair<QString, AppIdentity> cases[] = {
        {"xterm", {"linux.debian-xterm", "XTerm"}},
        {"Code", {"com.microsoft.VSCode", "Visual Studio Code"}},
        {"Org.gnome.Nautilus", {"org.gnome.Nautilus", "Dateien"}},
        {"okular", {"linux.kde-okular", "Okular Reader"}},
        {"Google-chrome", {"com.google.Chrome", "Google Chrome"}},
        {"google-chrome-stable", {"com.google.Chrome", "Google Chrome"}},
        {"Chromium", {"org.chromium.Chromium", "Chromium"}},
        {"jetbrains-clion", {"com.jetbrains.clion", "jetbrains-clion"}},
        {"Removed", {"linux.removed", "Removed"}},
        {"org.example.Tool", {"org.example.Tool", "Tool"}},
    };
    for (const auto& [appID, identity] : cases)
        EXPECT_EQ(applications.identify(appID), identity) << appID.toStdString();
    EXPECT_EQ(applications.identify(""), std::nullopt);
    EXPECT_EQ(applications.find("linux.removed"), std::nullopt);

    FakeDesktop::Windows windows;
    windows.open = QStringList{"XTerm", "", "xterm"};
    EXPECT_THAT(applications.running(windows), ElementsAre(cases[0].second));
}

TEST_F(Entries, giveTypesAndIconsAlsoWhenInstalledLater) {
    EXPECT_EQ(applications.find("linux.chess"), std::nullopt);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(root.filePath("chess.png")));
    install("user/chess", "Name=Chess\nCategories=Utility;Game;\nIcon=" + root.filePath("chess.png").toUtf8());
    install("user/player", "Name=Player\nCategories=AudioVideo;Player;\nIcon=no-such-icon");

    EXPECT_EQ(SiteTags::fromGenre(applications.find("linux.chess").value().genre), SiteTag::play);
    EXPECT_EQ(SiteTags::fromGenre(applications.find("linux.player").value().genre), SiteTag::video);
    EXPECT_FALSE(applications.icon("linux.chess").pixmap(8).isNull());
    EXPECT_TRUE(applications.icon("linux.player").isNull());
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
