/*
 * Sums, for each wager mask, the chance and moments of every counter category over all stops of
 * the wheels, without walking the full product of all the wheels. The wheels read by three or more
 * lines are walked in full. For each of their stops, the remaining wheels are walked group by
 * group, and stops that settle alike are merged. Each group's stops are reduced to parts keyed by
 * category and hit, and the parts of all groups are crossed together through joined(). The sums
 * land in result_, indexed by mask and then by category, and run() moves them out.
 */
#include "grid_walk.h"

#include "engine/settle.h"

#include <algorithm>

namespace par {

namespace {

// The grid split for the walk: the outer wheels (each read by three lines or more)
// are walked in full; given them, the other wheels fall into groups that share no
// line, and each group is walked on its own and the groups are combined.
struct Layout {
    std::vector<int> outerWheels;
    // Lines that read no inner wheel, so the outer wheels alone decide them.
    LineMask outerLines = 0;
    struct Group {
        std::vector<int> wheels;
        // Lines that read at least one wheel of this group; every inner wheel such a line reads is
        // in this group.
        LineMask lines = 0;
    };
    std::vector<Group> groups;
};

Layout layoutOfLines() {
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
    // Walks up to the root without path compression, over at most kWheels entries.
    auto find = [&](int w) {
        while (root[std::size_t(w)] != w)
            w = root[std::size_t(w)];
        return w;
    };
    // Every inner wheel of a line is joined to the line's first inner wheel. Wheels that share a
    // line, directly or through a chain of lines, end with one root.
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
    // Wheels are scanned upward, so groups are numbered in the order of their lowest wheel.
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
    // A line goes to the group of its inner wheels, and any of them names the same group. A line
    // with no inner wheel stays with the outer lines.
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
    // Category 5 with a paying line gives key 11.
    int key = 0; // category x 2 + hit
    Moments m;
};
using Parts = std::vector<Part>;

// Where each key sits in a list being summed, found in one step: a slot per
// possible key, valid only for the list it was stamped for.
class KeyIndex {
  public:
    // Stamps start at 0 and now_ at 1, so a fresh index holds no key.
    explicit KeyIndex(std::size_t keys = 0) : slot_(keys), stamp_(keys) {}
    // Moving the stamp on invalidates every slot at once, without clearing the keys-sized arrays
    // between lists.
    void restart() { ++now_; }
    // The position of `key`, or -1 after giving it position `next`.
    int find(std::size_t key, std::size_t next) {
        if (stamp_[key] == now_)
            return int(slot_[key]);
        stamp_[key] = now_;
        // Callers pass the list's size as `next`, which is where they are about to append.
        slot_[key] = next;
        return -1;
    }

  private:
    std::vector<std::size_t> slot_;
    std::vector<unsigned> stamp_;
    unsigned now_ = 1;
};

// Merges `m` into the part with the same key, or appends a new part. Parts keep the order in which
// their keys first appear.
void addTo(Parts& parts, KeyIndex& index, int key, const Moments& m) {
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
Moments joined(const Moments& x, const Moments& y) {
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
        // One zeroed Moments per category for each mask.
        for (auto& byCategory : result_)
            byCategory.resize(std::size_t(categories.count()));
        const Layout layout = layoutOfLines();
        // Piece 0 is the outer wheels, together with the lines that no group reads.
        pieces_.push_back({layout.outerWheels, layout.outerLines});
        for (const auto& group : layout.groups)
            pieces_.push_back(group);
        // Each piece needs its parts only for the lines of its own that a mask names.
        variantOf_.assign(masks.size(), std::vector<std::size_t>(pieces_.size()));
        variants_.resize(pieces_.size());
        // Masks that agree on a piece's lines share one variant. Its parts are then built once per
        // outer stop and variant, not once per mask.
        for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
            for (std::size_t i = 0; i < masks.size(); ++i) {
                const LineMask own = masks[i] & pieces_[piece].lines;
                auto& v = variants_[piece];
                auto found = std::find(v.begin(), v.end(), own);
                // The index is taken before the push, so a new variant's index is the old size,
                // which is where it is then placed.
                variantOf_[i][piece] = std::size_t(found - v.begin());
                if (found == v.end())
                    v.push_back(own);
            }
        for (const auto& piece : pieces_) {
            std::vector<int> lines;
            // These are the keys of merge(): a Star count from 0 to the piece's wheel count, then
            // one digit per line for its class plus one. Two wheels and one line give 3 x
            // (kRegularClasses + 1) keys.
            std::size_t keys = piece.wheels.size() + 1;
            for (int line = 0; line < kLines; ++line)
                if (piece.lines & (1u << line)) {
                    lines.push_back(line);
                    keys *= kRegularClasses + 1;
                }
            linesOf_.push_back(lines);
            stopIndex_.emplace_back(keys);
        }
        // partsOf and combine share this index. Each restarts it, and they never run at the same
        // time.
        partIndex_ = KeyIndex(std::size_t(2 * categories.count()));
        stops_.resize(pieces_.size());
        parts_.resize(pieces_.size());
        for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
            parts_[piece].resize(variants_[piece].size());
    }

    std::vector<std::vector<Moments>> run() {
        Symbols symbols{};
        // Outer stops start from chance 1 and multiply in the odds of each outer wheel.
        forEachStop(odds_, pieces_[0].wheels, 0, symbols, 1,
                    [&](const Symbols& s, double p) { visitOuter(s, p); });
        return std::move(result_);
    }

  private:
    // A group's lines also read outer wheels. `s` still holds the current outer stop, so those
    // symbols are fixed.
    Stop stopOf(const Symbols& s, double p, std::size_t piece) const {
        Stop stop;
        stop.p = p;
        stop.classes.fill(-1);
        for (int line : linesOf_[piece])
            stop.classes[std::size_t(line)] = table_.of(line, s);
        // Only this piece's own wheels are counted, so adding the pieces' counts in joined()
        // counts each wheel once.
        for (int w : pieces_[piece].wheels)
            stop.stars += s[std::size_t(w)] == engine::Star ? 1 : 0;
        return stop;
    }

    // The parts of some stops, counting the lines of `active` only.
    // Adds `stop` to the stops of `piece` that decide the same.
    void merge(std::size_t piece, const Stop& stop) {
        // The key is mixed-radix: the Star count, then each line's class shifted by one so that -1
        // maps to 0. Stops that agree on all of these settle alike and are kept as one stop, their
        // chances added.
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
        const auto& linePays = engine::linePays();
        for (const auto& stop : stops_[piece]) {
            std::array<int, 8> counts{};
            bool hit = false;
            Moments m;
            m.p = stop.p;
            // Stars count on every stop whatever the mask; only pay and counter moves are limited
            // to the `active` lines.
            m.stars = stop.p * stop.stars;
            m.stars2 = stop.p * stop.stars * stop.stars;
            for (int line : linesOf_[piece]) {
                const int c = stop.classes[std::size_t(line)];
                // A line the piece does not decide, or one with no coins, pays nothing and moves
                // no counter.
                if (c < 0 || !(active & (1u << line)))
                    continue;
                // The pay is per coin on the line; the sheet weighs it by the coins later.
                const double pay = linePays[std::size_t(c)];
                hit = hit || pay > 0;
                m.pay[std::size_t(line)] = stop.p * pay;
                m.payStars[std::size_t(line)] = stop.p * pay * stop.stars;
                // Counts are held at each step's cap when of() packs them.
                const int step = categories_.stepOfClass(c);
                if (step >= 0)
                    ++counts[std::size_t(step)];
            }
            addTo(parts, partIndex_, categories_.of(counts) * 2 + (hit ? 1 : 0), m);
        }
    }

    void combine(const Parts& xs, const Parts& ys, Parts& out) {
        out.clear();
        partIndex_.restart();
        for (const auto& x : xs)
            for (const auto& y : ys) {
                // The pair's category adds each step's line counts, held at the cap, and the pair
                // hits if either side hits.
                const int key =
                    categories_.combine(x.key / 2, y.key / 2) * 2 + ((x.key | y.key) & 1);
                addTo(out, partIndex_, key, joined(x.m, y.m));
            }
    }

    void visitOuter(const Symbols& outer, double p) {
        // Piece 0 holds the one outer stop with its chance p. Group stops keep chances conditional
        // on that stop, so joined() yields the full chance.
        stops_[0].assign(1, stopOf(outer, p, 0));
        Symbols symbols = outer;
        for (std::size_t g = 1; g < pieces_.size(); ++g) {
            stops_[g].clear();
            stopIndex_[g].restart();
            // The walk starts from the outer symbols, so the group's lines read them.
            forEachStop(odds_, pieces_[g].wheels, 0, symbols, 1,
                        [&](const Symbols& s, double q) { merge(g, stopOf(s, q, g)); });
        }
        for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
            for (std::size_t v = 0; v < variants_[piece].size(); ++v)
                partsOf(piece, variants_[piece][v], parts_[piece][v]);
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            // Folds the pieces in order. sum_ and next_ are swapped rather than copied, and they
            // keep their capacity from one outer stop to the next.
            sum_ = parts_[0][variantOf_[i][0]];
            for (std::size_t g = 1; g < pieces_.size(); ++g) {
                combine(sum_, parts_[g][variantOf_[i][g]], next_);
                std::swap(sum_, next_);
            }
            for (const auto& part : sum_) {
                Moments m = part.m;
                // hit is set only here, from the flag, because partsOf and joined leave it 0.
                m.hit = part.key & 1 ? m.p : 0;
                // Each outer stop adds its sums into the same mask table.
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

std::vector<std::vector<Moments>> walkGrid(const WheelOdds& odds, const ClassTable& table,
                                           const Categories& categories,
                                           const std::vector<LineMask>& masks) {
    return GridWalk(odds, table, categories, masks).run();
}

} // namespace par
