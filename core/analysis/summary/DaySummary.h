#pragma once

#include "core/records/base/Json.h"
#include "core/records/base/Numbers.h"

#include <optional>
#include <vector>

// One day as the phone is told it. The members' names are the keys on the wire, and times of day are seconds from the
// day's start.
struct DaySummary {
    enum class Kind { sleep = 0, screens = 1, moving = 2, life = 3 };

    struct Part {
        Kind k = Kind::life;
        Seconds s = 0;
        Seconds e = 0;

        bool operator==(const Part&) const = default;

        template <class Self, class Field>
        static void fields(Self& self, Field& field) {
            field("k", self.k);
            field("s", self.s);
            field("e", self.e);
        }
    };

    struct Named {
        QString n;
        Seconds t = 0;

        bool operator==(const Named& other) const { return sameText(n, other.n) && t == other.t; }

        template <class Self, class Field>
        static void fields(Self& self, Field& field) {
            field("n", self.n);
            field("t", self.t);
        }
    };

    // Levels from 0 to 100.
    using Hundredths = std::vector<qint64>;

    qint64 v = 1;
    QString day;
    Seconds until = 0;
    std::vector<Part> parts;
    // The long stretches at screens, each as a start and an end.
    std::vector<std::vector<Seconds>> runs;
    Seconds screens = 0;
    Seconds sleep = 0;
    Seconds life = 0;
    QString sentence;
    qint64 stretches = 0;
    std::vector<Named> apps;
    std::vector<Named> sites;
    // Unix time.
    Seconds made = 0;
    // Named by the types' raw texts.
    std::optional<std::vector<Named>> types;
    // The identifier of the computer that made the summary.
    OptionalText mac;
    OptionalText skin;
    std::optional<Hundredths> curve;
    std::optional<std::vector<Hundredths>> layers;
    std::optional<Hundredths> usual;
    std::optional<Seconds> usualScreens;
    std::optional<QStringList> headline;

    // Compact and with sorted keys, so equal summaries give equal texts. Empty when a number is not finite.
    QString json() const;
    static std::optional<DaySummary> from(const OptionalText& json);

    // Identifies the content, whenever it was made.
    QString fingerprint() const;

    // Of two computers' summaries of one day, the one that saw more screen time stands.
    bool yields(const std::optional<DaySummary>& other) const;

    bool operator==(const DaySummary& other) const;

    template <class Self, class Field>
    static void fields(Self& self, Field& field) {
        field("v", self.v);
        field("day", self.day);
        field("until", self.until);
        field("parts", self.parts);
        field("runs", self.runs);
        field("screens", self.screens);
        field("sleep", self.sleep);
        field("life", self.life);
        field("sentence", self.sentence);
        field("stretches", self.stretches);
        field("apps", self.apps);
        field("sites", self.sites);
        field("made", self.made);
        field("types", self.types);
        field("mac", self.mac);
        field("skin", self.skin);
        field("curve", self.curve);
        field("layers", self.layers);
        field("usual", self.usual);
        field("usualScreens", self.usualScreens);
        field("headline", self.headline);
    }
};

// Unlike other enumerations, a kind travels as its number.
template <>
std::optional<QJsonValue> Json::write(const DaySummary::Kind& kind);
template <>
std::optional<DaySummary::Kind> Json::read(const QJsonValue& json);
