#include "odds.h"

#include "engine/cycle.h"
#include "engine/options.h"
#include "engine/settle.h"
#include "engine/strips.h"

#include <algorithm>

namespace par {

namespace {

constexpr int kSymbols = engine::SymbolCount;

struct SymbolChance {
    int symbol = 0;
    double p = 0;
};
using StripOdds = std::vector<SymbolChance>;
using WheelOdds = std::array<StripOdds, kWheels>;
using Symbols = std::array<int, kWheels>;

StripOdds OddsOf(const Strip& strip) {
    std::array<int, kSymbols> counts{};
    for (int s : strip)
        if (s >= 0 && s < kSymbols)
            ++counts[std::size_t(s)];
    StripOdds odds;
    for (int s = 0; s < kSymbols; ++s)
        if (counts[std::size_t(s)] > 0)
            odds.push_back({s, double(counts[std::size_t(s)]) / double(strip.size())});
    return odds;
}

WheelOdds OddsOfWheels(const std::array<Strip, 3>& strips) {
    WheelOdds odds;
    for (int w = 0; w < kWheels; ++w)
        odds[std::size_t(w)] = OddsOf(strips[std::size_t(engine::StripForWheel(w))]);
    return odds;
}

// First matching class of every three symbols, by the machine's own rules; -1 for none.
class ClassTable {
  public:
    explicit ClassTable(int (*rule)(int, int, int)) {
        for (int a = 0; a < kSymbols; ++a)
            for (int b = 0; b < kSymbols; ++b)
                for (int c = 0; c < kSymbols; ++c)
                    classes_[Index(a, b, c)] = std::int8_t(rule(a, b, c));
    }
    int of(int line, const Symbols& symbols) const {
        const auto& wheels = engine::kPayLines[std::size_t(line)];
        return classes_[Index(symbols[std::size_t(wheels[0])], symbols[std::size_t(wheels[1])],
                              symbols[std::size_t(wheels[2])])];
    }

  private:
    static std::size_t Index(int a, int b, int c) {
        return std::size_t((a * kSymbols + b) * kSymbols + c);
    }
    std::array<std::int8_t, kSymbols * kSymbols * kSymbols> classes_{};
};

// Calls visit(symbols, p) for every way the wheels `wheels[from..]` can stop,
// with the other entries of `symbols` as they are.
template <typename Visit>
void ForEachStop(const WheelOdds& odds, const std::vector<int>& wheels, std::size_t from,
                 Symbols& symbols, double p, const Visit& visit) {
    if (from == wheels.size()) {
        visit(symbols, p);
        return;
    }
    const int w = wheels[from];
    for (const auto& chance : odds[std::size_t(w)]) {
        symbols[std::size_t(w)] = chance.symbol;
        ForEachStop(odds, wheels, from + 1, symbols, p * chance.p, visit);
    }
}

std::vector<int> WheelsOf(std::initializer_list<int> lines) {
    std::vector<int> wheels;
    for (int line : lines)
        for (int w : engine::kPayLines[std::size_t(line)])
            if (std::find(wheels.begin(), wheels.end(), w) == wheels.end())
                wheels.push_back(w);
    return wheels;
}

// Class chances of each line and E[pay a x pay b] of every two lines, by walking
// the stops of the wheels the two lines read.
template <std::size_t Classes>
void LineTables(const WheelOdds& odds, const ClassTable& table,
                const std::array<std::int16_t, Classes>& pays,
                std::array<std::array<double, Classes>, kLines>& classChance,
                std::array<std::array<double, kLines>, kLines>& pairs) {
    auto pay = [&](int line, const Symbols& s) {
        const int c = table.of(line, s);
        return c < 0 ? 0.0 : double(pays[std::size_t(c)]);
    };
    for (int a = 0; a < kLines; ++a) {
        Symbols symbols{};
        ForEachStop(odds, WheelsOf({a}), 0, symbols, 1, [&](const Symbols& s, double p) {
            const int c = table.of(a, s);
            if (c >= 0)
                classChance[std::size_t(a)][std::size_t(c)] += p;
        });
        for (int b = a; b < kLines; ++b) {
            double sum = 0;
            ForEachStop(odds, WheelsOf({a, b}), 0, symbols, 1,
                        [&](const Symbols& s, double p) { sum += p * pay(a, s) * pay(b, s); });
            pairs[std::size_t(a)][std::size_t(b)] = pairs[std::size_t(b)][std::size_t(a)] = sum;
        }
    }
}

// The classes that move a counter, found by asking the settlement's own rule, each
// with the number of lines after which one more moves nothing (or the pool is won).
// Counters only ever fall toward their floor, so that number holds from any state.
std::vector<Step> FindSteps() {
    std::vector<Step> steps;
    for (int c = 0; c < kRegularClasses; ++c) {
        const engine::BonusCounters start;
        engine::BonusCounters after = start;
        engine::AdvanceCounters(after, c);
        if (after == start)
            continue;
        Step step;
        step.lineClass = c;
        step.cap = 1;
        while (!engine::PoolWon(after)) {
            engine::BonusCounters next = after;
            engine::AdvanceCounters(next, c);
            if (next == after)
                break;
            after = next;
            ++step.cap;
        }
        for (int s = 0; s < kSymbols; ++s)
            if (s != engine::Star && engine::RegularLineClass(s, s, s) == c)
                step.symbol = s;
        steps.push_back(step);
    }
    return steps;
}

// The grid split for the walk: the outer wheels (each read by three lines or more)
// are walked in full; given them, the other wheels fall into groups that share no
// line, and each group is walked on its own and the groups are combined.
struct Layout {
    std::vector<int> outerWheels;
    LineMask outerLines = 0;
    struct Group {
        std::vector<int> wheels;
        LineMask lines = 0;
    };
    std::vector<Group> groups;
};

Layout LayoutOfLines() {
    std::array<int, kWheels> linesOfWheel{};
    for (const auto& line : engine::kPayLines)
        for (int w : line)
            ++linesOfWheel[std::size_t(w)];
    Layout layout;
    for (int w = 0; w < kWheels; ++w)
        if (linesOfWheel[std::size_t(w)] >= 3)
            layout.outerWheels.push_back(w);
    auto inner = [&](int w) {
        return std::find(layout.outerWheels.begin(), layout.outerWheels.end(), w) ==
               layout.outerWheels.end();
    };
    // Inner wheels read by one line belong to one group.
    std::array<int, kWheels> root{};
    for (int w = 0; w < kWheels; ++w)
        root[std::size_t(w)] = w;
    auto find = [&](int w) {
        while (root[std::size_t(w)] != w)
            w = root[std::size_t(w)];
        return w;
    };
    for (const auto& line : engine::kPayLines) {
        int first = -1;
        for (int w : line)
            if (inner(w)) {
                if (first < 0)
                    first = w;
                else
                    root[std::size_t(find(w))] = find(first);
            }
    }
    std::array<int, kWheels> groupOfRoot{};
    groupOfRoot.fill(-1);
    for (int w = 0; w < kWheels; ++w) {
        if (!inner(w))
            continue;
        int& g = groupOfRoot[std::size_t(find(w))];
        if (g < 0) {
            g = int(layout.groups.size());
            layout.groups.emplace_back();
        }
        layout.groups[std::size_t(g)].wheels.push_back(w);
    }
    for (int line = 0; line < kLines; ++line) {
        LineMask* owner = &layout.outerLines;
        for (int w : engine::kPayLines[std::size_t(line)])
            if (inner(w))
                owner = &layout.groups[std::size_t(groupOfRoot[std::size_t(find(w))])].lines;
        *owner |= 1u << line;
    }
    return layout;
}

// Spins of one category and one hit flag, summed.
struct Part {
    int key = 0; // category x 2 + hit
    Moments m;
};
using Parts = std::vector<Part>;

// Where each key sits in a list being summed, found in one step: a slot per
// possible key, valid only for the list it was stamped for.
class KeyIndex {
  public:
    explicit KeyIndex(std::size_t keys = 0) : slot_(keys), stamp_(keys) {}
    void restart() { ++now_; }
    // The position of `key`, or -1 after giving it position `next`.
    int find(std::size_t key, std::size_t next) {
        if (stamp_[key] == now_)
            return int(slot_[key]);
        stamp_[key] = now_;
        slot_[key] = next;
        return -1;
    }

  private:
    std::vector<std::size_t> slot_;
    std::vector<unsigned> stamp_;
    unsigned now_ = 1;
};

void AddTo(Parts& parts, KeyIndex& index, int key, const Moments& m) {
    const int at = index.find(std::size_t(key), parts.size());
    if (at >= 0)
        parts[std::size_t(at)].m.add(m);
    else
        parts.push_back({key, m});
}

// Ways some wheels stop that decide the same: their chance, the classes of the
// lines they decide (-1 for none) and their Stars.
struct Stop {
    double p = 0;
    std::array<int, kLines> classes{};
    int stars = 0;
};

// Moments of two independent parts of a spin that decide different lines.
Moments Joined(const Moments& x, const Moments& y) {
    Moments m;
    m.p = x.p * y.p;
    m.stars = x.stars * y.p + y.stars * x.p;
    m.stars2 = x.stars2 * y.p + 2 * x.stars * y.stars + y.stars2 * x.p;
    for (std::size_t l = 0; l < kLines; ++l) {
        m.pay[l] = x.pay[l] * y.p + y.pay[l] * x.p;
        m.payStars[l] =
            x.payStars[l] * y.p + x.pay[l] * y.stars + y.payStars[l] * x.p + y.pay[l] * x.stars;
    }
    return m;
}

class GridWalk {
  public:
    GridWalk(const WheelOdds& odds, const ClassTable& table, const Categories& categories,
             const std::vector<LineMask>& masks)
        : odds_(odds), table_(table), categories_(categories), masks_(masks),
          result_(masks.size()) {
        for (auto& byCategory : result_)
            byCategory.resize(std::size_t(categories.count()));
        const Layout layout = LayoutOfLines();
        pieces_.push_back({layout.outerWheels, layout.outerLines});
        for (const auto& group : layout.groups)
            pieces_.push_back(group);
        // Each piece needs its parts only for the lines of its own that a mask names.
        variantOf_.assign(masks.size(), std::vector<std::size_t>(pieces_.size()));
        variants_.resize(pieces_.size());
        for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
            for (std::size_t i = 0; i < masks.size(); ++i) {
                const LineMask own = masks[i] & pieces_[piece].lines;
                auto& v = variants_[piece];
                auto found = std::find(v.begin(), v.end(), own);
                variantOf_[i][piece] = std::size_t(found - v.begin());
                if (found == v.end())
                    v.push_back(own);
            }
        for (const auto& piece : pieces_) {
            std::vector<int> lines;
            std::size_t keys = piece.wheels.size() + 1;
            for (int line = 0; line < kLines; ++line)
                if (piece.lines & (1u << line)) {
                    lines.push_back(line);
                    keys *= kRegularClasses + 1;
                }
            linesOf_.push_back(lines);
            stopIndex_.emplace_back(keys);
        }
        partIndex_ = KeyIndex(std::size_t(2 * categories.count()));
        stops_.resize(pieces_.size());
        parts_.resize(pieces_.size());
        for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
            parts_[piece].resize(variants_[piece].size());
    }

    std::vector<std::vector<Moments>> run() {
        Symbols symbols{};
        ForEachStop(odds_, pieces_[0].wheels, 0, symbols, 1,
                    [&](const Symbols& s, double p) { visitOuter(s, p); });
        return std::move(result_);
    }

  private:
    Stop stopOf(const Symbols& s, double p, std::size_t piece) const {
        Stop stop;
        stop.p = p;
        stop.classes.fill(-1);
        for (int line : linesOf_[piece])
            stop.classes[std::size_t(line)] = table_.of(line, s);
        for (int w : pieces_[piece].wheels)
            stop.stars += s[std::size_t(w)] == engine::Star ? 1 : 0;
        return stop;
    }

    // The parts of some stops, counting the lines of `active` only.
    // Adds `stop` to the stops of `piece` that decide the same.
    void merge(std::size_t piece, const Stop& stop) {
        std::size_t key = std::size_t(stop.stars);
        for (int line : linesOf_[piece])
            key = key * (kRegularClasses + 1) + std::size_t(stop.classes[std::size_t(line)] + 1);
        auto& stops = stops_[piece];
        const int at = stopIndex_[piece].find(key, stops.size());
        if (at >= 0)
            stops[std::size_t(at)].p += stop.p;
        else
            stops.push_back(stop);
    }

    void partsOf(std::size_t piece, LineMask active, Parts& parts) {
        parts.clear();
        partIndex_.restart();
        const auto& linePays = engine::LinePays();
        for (const auto& stop : stops_[piece]) {
            std::array<int, 8> counts{};
            bool hit = false;
            Moments m;
            m.p = stop.p;
            m.stars = stop.p * stop.stars;
            m.stars2 = stop.p * stop.stars * stop.stars;
            for (int line : linesOf_[piece]) {
                const int c = stop.classes[std::size_t(line)];
                if (c < 0 || !(active & (1u << line)))
                    continue;
                const double pay = linePays[std::size_t(c)];
                hit = hit || pay > 0;
                m.pay[std::size_t(line)] = stop.p * pay;
                m.payStars[std::size_t(line)] = stop.p * pay * stop.stars;
                const int step = categories_.stepOfClass(c);
                if (step >= 0)
                    ++counts[std::size_t(step)];
            }
            AddTo(parts, partIndex_, categories_.of(counts) * 2 + (hit ? 1 : 0), m);
        }
    }

    void combine(const Parts& xs, const Parts& ys, Parts& out) {
        out.clear();
        partIndex_.restart();
        for (const auto& x : xs)
            for (const auto& y : ys) {
                const int key =
                    categories_.combine(x.key / 2, y.key / 2) * 2 + ((x.key | y.key) & 1);
                AddTo(out, partIndex_, key, Joined(x.m, y.m));
            }
    }

    void visitOuter(const Symbols& outer, double p) {
        stops_[0].assign(1, stopOf(outer, p, 0));
        Symbols symbols = outer;
        for (std::size_t g = 1; g < pieces_.size(); ++g) {
            stops_[g].clear();
            stopIndex_[g].restart();
            ForEachStop(odds_, pieces_[g].wheels, 0, symbols, 1,
                        [&](const Symbols& s, double q) { merge(g, stopOf(s, q, g)); });
        }
        for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
            for (std::size_t v = 0; v < variants_[piece].size(); ++v)
                partsOf(piece, variants_[piece][v], parts_[piece][v]);
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            sum_ = parts_[0][variantOf_[i][0]];
            for (std::size_t g = 1; g < pieces_.size(); ++g) {
                combine(sum_, parts_[g][variantOf_[i][g]], next_);
                std::swap(sum_, next_);
            }
            for (const auto& part : sum_) {
                Moments m = part.m;
                m.hit = part.key & 1 ? m.p : 0;
                result_[i][std::size_t(part.key / 2)].add(m);
            }
        }
    }

    const WheelOdds& odds_;
    const ClassTable& table_;
    const Categories& categories_;
    const std::vector<LineMask>& masks_;
    std::vector<Layout::Group> pieces_; // the outer wheels first, then the groups
    std::vector<std::vector<LineMask>> variants_;
    std::vector<std::vector<std::size_t>> variantOf_;
    std::vector<std::vector<int>> linesOf_;
    std::vector<KeyIndex> stopIndex_;
    KeyIndex partIndex_;
    std::vector<std::vector<Stop>> stops_;
    std::vector<std::vector<Parts>> parts_;
    Parts sum_, next_;
    std::vector<std::vector<Moments>> result_;
};

} // namespace

void Moments::add(const Moments& other) {
    p += other.p;
    stars += other.stars;
    stars2 += other.stars2;
    hit += other.hit;
    for (std::size_t l = 0; l < kLines; ++l) {
        pay[l] += other.pay[l];
        payStars[l] += other.payStars[l];
    }
}

Categories::Categories(std::vector<Step> steps) : steps_(std::move(steps)) {
    stepOfClass_.fill(-1);
    for (std::size_t j = 0; j < steps_.size(); ++j)
        stepOfClass_[std::size_t(steps_[j].lineClass)] = int(j);
    for (const auto& step : steps_) {
        radix_.push_back(count_);
        count_ *= step.cap + 1;
    }
    combined_.resize(std::size_t(count_ * count_));
    for (int a = 0; a < count_; ++a)
        for (int b = 0; b < count_; ++b) {
            std::array<int, 8> counts{};
            for (std::size_t j = 0; j < steps_.size(); ++j)
                counts[j] = lines(a, int(j)) + lines(b, int(j));
            combined_[std::size_t(a * count_ + b)] = of(counts);
        }
}

int Categories::lines(int category, int step) const {
    return category / radix_[std::size_t(step)] % (steps_[std::size_t(step)].cap + 1);
}

LineMask MaskFor(int coins) {
    const auto bets = engine::LineBetsFor(coins);
    LineMask mask = 0;
    for (int line = 0; line < kLines; ++line)
        if (bets[std::size_t(line)] > 0)
            mask |= 1u << line;
    return mask;
}

std::vector<LineMask> WagerMasks() {
    std::vector<LineMask> masks;
    for (int coins = 1; coins <= engine::kMaxCoins; ++coins)
        if (std::find(masks.begin(), masks.end(), MaskFor(coins)) == masks.end())
            masks.push_back(MaskFor(coins));
    return masks;
}

Odds::Odds(const Reels& reels) : categories_(FindSteps()) {
    const WheelOdds regular = OddsOfWheels(reels.regular);
    const WheelOdds free = OddsOfWheels(reels.freeSpin);
    const ClassTable regularTable(engine::RegularLineClass);
    const ClassTable freeTable(engine::FreeSpinLineClass);
    LineTables(regular, regularTable, engine::LinePays(), regularClass_, regularPairs_);
    LineTables(free, freeTable, engine::FreeSpinPays(), freeClass_, freePairs_);
    const std::vector<LineMask> masks = WagerMasks();
    auto tables = GridWalk(regular, regularTable, categories_, masks).run();
    for (std::size_t i = 0; i < masks.size(); ++i)
        byMask_.emplace_back(masks[i], std::move(tables[i]));
}

const std::vector<Moments>& Odds::byCategory(LineMask mask) const {
    static const std::vector<Moments> none;
    for (const auto& [m, table] : byMask_)
        if (m == mask)
            return table;
    return none;
}

} // namespace par
