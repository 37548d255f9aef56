#include "Tessary/phone/AppTypes.h"

#include "tests/support/Testing.h"

using namespace testing;

namespace {

TEST(AppTypes, GenreFirstThenTheDeclaredCategoryEachAskedOnce) {
    QStringList asked;
    AppTypes types([&](const QString& bundleID) {
        asked.push_back(bundleID);
        return bundleID == "com.absent" ? OptionalText() : u"productivity"_s;
    });
    types.setGenres({{"com.bank", "Finance"}, {"com.odd", "Stickers"}});

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(types.lookup("com.bank"), SiteTag::money);
        EXPECT_EQ(types.lookup("com.odd"), SiteTag::work);
        EXPECT_FALSE(types.lookup("com.absent"));
    }
    EXPECT_THAT(asked, ElementsAre("com.odd", "com.absent"));

    types.setGenres({{"com.absent", "Games"}});
    EXPECT_EQ(types.lookup("com.absent"), SiteTag::play);
    EXPECT_EQ(types.lookup("com.bank"), SiteTag::work);
}

TEST(AppTypes, AGenreThatArrivesDuringALookupIsNotLost) {
    AppTypes types([&types](const QString& bundleID) {
        types.setGenres({{bundleID, "Finance"}});
        return OptionalText();
    });
    EXPECT_FALSE(types.lookup("com.bank"));
    EXPECT_EQ(types.lookup("com.bank"), SiteTag::money);
}

} // namespace
