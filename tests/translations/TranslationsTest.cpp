#include "core/records/text/L.h"
#include "core/records/text/Language.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

class Translations : public testing::Test {
protected:
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

TEST_F(Translations, EveryLanguageSpeaksForItselfAndForQt) {
    for (const QString& code : Language::offered().mid(1)) {
        SCOPED_TRACE(code.toStdString());
        Language::activate({code});
        Language::translateStockTexts(*qApp);
        EXPECT_NE(L("Yesterday"), "Yesterday");
        EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Paste"), "&Paste");
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
        TearDown();
    }
}

TEST_F(Translations, EnglishIsTrueOnLinux) {
    Language::activate({"en"});
    EXPECT_EQ(L("Kept on this Mac only"), "Kept on this computer only");
    EXPECT_EQ(L("打不开数据库"), "The database can't be opened.");
    EXPECT_EQ(L("A text that no catalogue has, %d times", 2), "A text that no catalogue has, 2 times");
}

TEST_F(Translations, TheFirstIntegerChoosesSingularOrPlural) {
    const struct {
        const char* language;
        qint64 count;
        const char* text;
    } cases[] = {{"en", 1, "1 site"},
                 {"en", 0, "0 sites"},
                 {"fr", 0, "0 site"},
                 {"de", 1, "1 Website"},
                 {"ja", 2, "2サイト"},
                 {"de", 1200, "1.200 Websites"},
                 {"en", (1LL << 32) + 1, "4,294,967,297 sites"}};
    for (const auto& [language, count, text] : cases) {
        Language::activate({language});
        EXPECT_EQ(L("%d sites", count), text);
    }
    // One form serves every count.
    Language::activate({"de"});
    EXPECT_EQ(L("%d switches", 5), "5 Wechsel");
}

} // namespace
