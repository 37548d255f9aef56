#pragma once

#include "core/records/base/Text.h"

#include <string>
#include <unordered_map>

// Decodes the texts of one column. The same few applications and sites fill thousands of rows, so each is decoded once
// and shared after that.
class TextPool {
public:
    void assign(OptionalText& target, std::optional<std::string_view> utf8) {
        if (!utf8) {
            target.reset();
            return;
        }
        if (!m_last || m_last->first != *utf8)
            m_last = &entry(*utf8);
        target = m_last->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return qHashBits(text.data(), text.size()); }
    };
    using Texts = std::unordered_map<std::string, QString, Hash, std::equal_to<>>;

    // A walk through years of titles must not end up holding them all.
    static constexpr std::size_t capacity = 16384;

    const Texts::value_type& entry(std::string_view utf8) {
        if (const auto found = m_texts.find(utf8); found != m_texts.end())
            return *found;
        if (m_texts.size() == capacity)
            m_texts.clear();
        return *m_texts.emplace(utf8, QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).first;
    }

    Texts m_texts;
    const Texts::value_type* m_last = nullptr;
};
