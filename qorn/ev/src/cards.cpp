#include "ev/cards.h"

#include "cards/codes.h"

#include <cctype>
#include <sstream>

namespace ev {

RankCounts RankCounts::decks(int decks) {
    RankCounts r;
    for (int rank = 1; rank <= kRanks; ++rank)
        r.n[std::size_t(rank)] = 4 * decks;
    return r;
}

int RankCounts::total() const {
    int t = 0;
    for (int rank = 1; rank <= kRanks; ++rank)
        t += n[std::size_t(rank)];
    return t;
}

bool RankCounts::remove(int rank) {
    if (rank < 1 || rank > kRanks || n[std::size_t(rank)] == 0)
        return false;
    --n[std::size_t(rank)];
    return true;
}

bool RankCounts::within(const RankCounts& whole) const {
    for (int rank = 1; rank <= kRanks; ++rank)
        if (n[std::size_t(rank)] < 0 || n[std::size_t(rank)] > whole.n[std::size_t(rank)])
            return false;
    return true;
}

Composition::Composition(const RankCounts& ranks) {
    for (int rank = 1; rank <= kRanks; ++rank)
        n_[std::size_t(valueOfRank(rank))] += ranks.n[std::size_t(rank)];
    for (int v = 1; v <= kValues; ++v)
        total_ += n_[std::size_t(v)];
}

std::uint64_t Composition::key() const {
    std::uint64_t k = 0;
    for (int v = 1; v < kTen; ++v)
        k = (k << 6) | std::uint64_t(n_[std::size_t(v)]);
    return (k << 8) | std::uint64_t(n_[kTen]);
}

Hand Hand::of(const std::vector<int>& values) {
    Hand h;
    for (int v : values)
        h = h.plus(v);
    return h;
}

std::optional<int> parseRank(const std::string& text) {
    std::string t;
    for (char c : text)
        t += char(std::toupper(static_cast<unsigned char>(c)));
    if (!t.empty() && std::string("CDHS").find(t.back()) != std::string::npos && t.size() > 1)
        t.pop_back();
    return cards::parseRank(t);
}

std::optional<std::vector<int>> parseRanks(const std::string& text) {
    std::vector<int> ranks;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const auto rank = parseRank(word);
        if (!rank)
            return std::nullopt;
        ranks.push_back(*rank);
    }
    return ranks;
}

std::string valueName(int value) {
    if (value == kAce)
        return "A";
    if (value == kTen)
        return "T";
    return std::to_string(value);
}

} // namespace ev
