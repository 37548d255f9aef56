#include "Tessary/recording/Checkpoints.h"

#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <QFileInfo>

TEST(Checkpoints, theJournalReachesTheFileWhenAskedAndNeverDuringAWrite) {
    // Twice the length at which SQLite would step in by itself.
    constexpr qsizetype bytes = 8 << 20;
    TemporaryStore store;
    Checkpoints checkpoints(store);
    const auto fileHoldsIt = [&] { return QFileInfo(store.fileURL()).size() > bytes; };

    ASSERT_TRUE(store.setMeta("long", QString(bytes, u'x')));
    EXPECT_FALSE(fileHoldsIt());
    checkpoints.make();
    EXPECT_TRUE(eventually(fileHoldsIt));
}
