#include "core/importers/usage/Biome.h"

#include "core/importers/usage/BiomeSegment.h"
#include "tests/support/Testing.h"
#include "tests/support/imports/ForeignHome.h"

using namespace StreamBytes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

namespace {

using Kind = Biome::Event::Kind;
using Reason = Biome::ReadError::Reason;

QByteArrayList payloads(const QByteArray& file) {
    QByteArrayList list;
    for (const QByteArrayView payload : Biome::records(file))
        list.append(payload.toByteArray());
    return list;
}

QByteArray patched(QByteArray bytes, qsizetype offset, const char* hex) {
    const QByteArray patch = QByteArray::fromHex(hex);
    return bytes.replace(offset < 0 ? bytes.size() + offset : offset, patch.size(), patch);
}

template <class Read>
std::optional<Reason> failureOf(Read read) {
    try {
        read();
        return std::nullopt;
    } catch (const Biome::ReadError& error) {
        return error.reason();
    }
}

} // namespace

TEST(BiomeSegment, ReadsBytesLaidOutByHand) {
    const QByteArray file = QByteArray::fromHex("53454742 02000000 000000000000000000000000000000000000000000000000"
                                                "0000000000000000 61 000000"
                                                "0000000000000000 1801 21 0000000000000000 3203 612e62 "
                                                "24000000 01000000 0000000000000000"
                                                "09000000 01000000 0000000000000000");
    const QByteArrayList read = payloads(file);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], "a");
    EXPECT_EQ(Biome::focusEvent(read[1]), (Biome::Event{978'307'200, u"a.b"_s, Kind::focus}));
}

TEST(BiomeSegment, GivesTheLiveRecordsBeforeAnyDamage) {
    const QByteArrayList all{"one", "", "three"};
    const QByteArray file = segment(all);
    const struct {
        const char* what;
        QByteArray bytes;
        QByteArrayList expected;
        bool isDamaged;
    } cases[] = {
        {"whole", file, all, false},
        {"a deleted record", segment(all, 0), {"", "three"}, false},
        {"no records", segment({}), {}, false},
        {"too short", file.left(63), {}, true},
        {"another magic", patched(file, 3, "43"), {}, true},
        {"an index as large as the file", patched(segment({}), 4, "04"), {}, true},
        {"four billion records", patched(file, 4, "ffffffff"), {}, true},
        {"an end beyond the file", patched(file, -48, "f0ffffff"), {"one", ""}, true},
        {"an end before the start", patched(file, -32, "13"), {"one"}, true},
    };
    for (const auto& [what, bytes, expected, isDamaged] : cases) {
        EXPECT_EQ(payloads(bytes), expected) << what;
        EXPECT_EQ(Biome::segment(bytes).isDamaged, isDamaged) << what;
    }
}

TEST(BiomeFields, TheFirstUsableOccurrenceWins) {
    const QByteArray fixed32 = QByteArray::fromHex("3d 08080808");
    const QByteArray message = doubleField(4, 1.5) + doubleField(4, 2.5) + textField(6, "\xff") + fixed32 +
                               textField(6, "é") + textField(6, "b") + intField(4, ~0ULL) + intField(4, 1);
    const auto fields = Biome::fields(message);
    EXPECT_EQ(fields.doubles(4), 1.5);
    EXPECT_EQ(fields.strings(6), u"é"_s);
    EXPECT_EQ(fields.ints(4), ~0ULL);
    EXPECT_FALSE(fields.ints(1) || fields.ints(6) || fields.ints(7) || fields.strings(4));
}

TEST(BiomeFields, DamageKeepsWhatCameBefore) {
    for (const char* damage : {"80", "10", "10 8080808080808080808001", "8080808080808080808000 01",
                               "11 00000000000000", "12 05 1001", "12 ffffffffffffffffff01 1001",
                               "12 ffffffffffffffff7f 1001", "15 1001", "13 1001", "14 1001", "16 1001", "17 1001"}) {
        const QByteArray message = intField(1, 7) + QByteArray::fromHex(damage);
        const auto fields = Biome::fields(message);
        EXPECT_EQ(fields.ints(1), 7) << damage;
        EXPECT_FALSE(fields.ints(0) || fields.ints(2) || fields.doubles(2) || fields.strings(2)) << damage;
    }
}

TEST(Biome, MessagesNeedAllTheirFields) {
    EXPECT_EQ(Biome::focusRecord(focus(1e9, "a", false)), (FocusRecord{1e9, u"a"_s, false}));
    EXPECT_FALSE(Biome::focusEvent(focus(1e9, "a", false)));
    EXPECT_FALSE(Biome::focusEvent(intField(3, 2) + focus(1e9, "a")));
    EXPECT_FALSE(Biome::focusRecord(focus(1e9, "")));
    EXPECT_FALSE(Biome::focusRecord(intField(3, 1) + intField(4, 5) + textField(6, "a")));
    EXPECT_EQ(Biome::usage(intField(1, 2) + usage(1e9, false)), (Biome::Event{1e9, u""_s, Kind::usageStart}));
    EXPECT_EQ(Biome::usage(usage(8e8, true)), (Biome::Event{8e8 + 978307200, u""_s, Kind::usageStart}))
        << "a time before 2001 counts from 2001, as the front-application streams do";
    EXPECT_FALSE(Biome::usage(intField(1, 1) + doubleField(2, 5)));
}

TEST(Biome, ReadsBothLocalStreamsAndSkipsWhatIsNoSegment) {
    const ForeignHome home;
    home.write(ForeignHome::localFocus + "1", segment({focus(1e9 + 9, "a"), focus(1e9, "a", false)}));
    home.write(ForeignHome::localFocus + "tombstone", segment({focus(1e9, "deleted")}));
    home.write(ForeignHome::localFocus + "foreign", QByteArray(100, 'x'));
    home.writePipe(ForeignHome::localFocus + "pipe");
    home.write(ForeignHome::localFocus + "huge", "SEGB");
    ASSERT_TRUE(QFile::resize(home.path(ForeignHome::localFocus + "huge"), qint64{64} << 30));
    const Biome::Event front{1e9 + 9, u"a"_s, Kind::focus};
    EXPECT_THAT(Biome::readEvents(), ElementsAre(front));

    home.write(ForeignHome::localUsage + "1", segment({usage(1e9, false)}));
    EXPECT_THAT(Biome::readEvents(), ElementsAre(front, Biome::Event{1e9, u""_s, Kind::usageEnd}));
}

TEST(Biome, TellsAMissingStreamFromOneOutOfReach) {
    const ForeignHome home;
    EXPECT_EQ(failureOf(Biome::readEvents), Reason::missing);
    EXPECT_THAT(Biome::remoteRecords(), IsEmpty());

    home.write(ForeignHome::localFocus + "tombstone", "");
    EXPECT_THAT(Biome::readEvents(), IsEmpty());
    home.writePipe(ForeignHome::localFocus + "1");
    EXPECT_EQ(failureOf(Biome::readEvents), Reason::noAccess);

    home.write(ForeignHome::remote.chopped(1), "no folder");
    EXPECT_EQ(failureOf(Biome::remoteRecords), Reason::noAccess);
}

TEST(Biome, ListsTheDevicesThatHaveRecords) {
    const ForeignHome home;
    home.write(ForeignHome::remote + "phone/1", segment({focus(1e9, "a")}));
    home.write(ForeignHome::remote + "phone/2", segment({focus(1e9 + 5, "a", false)}));
    home.write(ForeignHome::remote + "tablet/1", segment({focus(1e9, "b")}));
    home.writePipe(ForeignHome::remote + "tablet/2");
    home.write(ForeignHome::remote + "silent/1", "");
    home.write(ForeignHome::remote + "stray file", "");

    auto devices = Biome::remoteRecords();
    ASSERT_THAT(devices, ElementsAre(Key(u"phone"_s), Key(u"tablet"_s)));
    EXPECT_THAT(devices["phone"].records, ElementsAre(FocusRecord{1e9, "a", true}, FocusRecord{1e9 + 5, "a", false}));
    EXPECT_FALSE(devices["phone"].hasGaps);
    EXPECT_TRUE(devices["tablet"].hasGaps);
}
