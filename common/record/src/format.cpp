// The record's text: writing it, reading it back strictly, and keeping it bounded.
#include "core/files.h"
#include "record/record_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <tuple>

namespace record {

namespace {

// Space and controls must be escaped because fields are split on spaces. '%' is the escape mark,
// and '*' is escaped so a real name can never be written as the bare "*" that means every name.
bool mustEscape(unsigned char c) {
    return c < 0x21 || c > 0x7E || c == '%' || c == '*';
}

// Each escaped byte becomes % and two upper-case hex digits: a space gives "%20", so "my game" is
// written "my%20game".
std::string escapeName(const std::string& name) {
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (mustEscape(c)) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reading is stricter than writing: a byte that should have been escaped but appears bare, or a
// '%' without two hex digits after it, rejects the whole name. Lower-case hex is accepted.
std::optional<std::string> unescapeName(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // The index of the '%' plus two must be inside the text: "%4" at the end fails, while
            // "%41" reads as one byte.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += char(high * 16 + low);
            i += 2;
        } else if (mustEscape(c)) {
            return std::nullopt;
        } else {
            out += text[i];
        }
    }
    // The length limit applies to the decoded bytes, not to the escaped text.
    if (out.size() > kMaxNameBytes)
        return std::nullopt;
    return out;
}

// Used both to write months and, when reading, to check that a month's text round-trips exactly.
std::string monthText(Month m) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", m.year, m.month);
    return text;
}

// The pointer to a member picks which coach figure to print; "-" marks a session without coach
// figures.
std::string count(const std::optional<CoachFigures>& coach, std::int64_t CoachFigures::*field) {
    return coach ? std::to_string((*coach).*field) : "-";
}

// The fields must stay in the order sessionOf reads them, since Fields accepts no other order. Net
// is written even though it can be derived, so that reading can check it, and the name comes last.
std::string sessionLine(const Session& s) {
    return "session kind=" + s.kind + " began=" + std::to_string(s.began) +
           " seconds=" + std::to_string(s.seconds) + " plays=" + std::to_string(s.plays) +
           " in=" + std::to_string(s.moneyIn) + " out=" + std::to_string(s.moneyOut) +
           " net=" + std::to_string(s.net()) + " best=" + std::to_string(s.biggestWin) +
           " score=" + std::to_string(s.score) +
           " decisions=" + count(s.coach, &CoachFigures::decisions) +
           " mistakes=" + count(s.coach, &CoachFigures::mistakes) +
           " cost=" + count(s.coach, &CoachFigures::mistakesCost) + " name=" + escapeName(s.name) +
           "\n";
}

// A line added up over every name writes "*" instead of an escaped name, and escaped names can
// never be "*".
std::string monthLine(const MonthTotals& t) {
    return "month month=" + monthText(t.month) + " kind=" + t.kind +
           " sessions=" + std::to_string(t.sessions) + " seconds=" + std::to_string(t.seconds) +
           " plays=" + std::to_string(t.plays) + " in=" + std::to_string(t.moneyIn) +
           " out=" + std::to_string(t.moneyOut) + " net=" + std::to_string(t.net()) +
           " best=" + std::to_string(t.biggestWin) + " score=" + std::to_string(t.score) +
           " coached=" + std::to_string(t.coached) +
           " decisions=" + std::to_string(t.coach.decisions) +
           " mistakes=" + std::to_string(t.coach.mistakes) +
           " cost=" + std::to_string(t.coach.mistakesCost) +
           " name=" + (t.everyName ? std::string("*") : escapeName(t.name)) + "\n";
}

// A tuple of references, ordered by month, then kind, then everyName (false first), then name;
// within a month and kind, a line for every name sorts after the named ones.
auto totalsKey(const MonthTotals& t) {
    return std::tie(t.month, t.kind, t.everyName, t.name);
}

bool totalsBefore(const MonthTotals& a, const MonthTotals& b) {
    return totalsKey(a) < totalsKey(b);
}

// Adds `t` to the line of its month, kind and name, or puts it in as a line of its own.
void mergeTotals(std::vector<MonthTotals>& months, const MonthTotals& t) {
    // Needs `months` already sorted by totalsBefore and keeps it so, with at most one line per
    // key; a second line for the same key is summed into the first.
    const auto at = std::lower_bound(months.begin(), months.end(), t, totalsBefore);
    if (at != months.end() && totalsKey(*at) == totalsKey(t))
        at->add(t);
    else
        months.insert(at, t);
}

MonthTotals totalsOf(const Session& s) {
    MonthTotals t;
    t.month = monthOf(s.began);
    t.kind = s.kind;
    t.name = s.name;
    t.add(s);
    return t;
}

// The oldest months, one at a time, are added up over their names until the totals
// fit their bound (or every month has one line per kind).
void boundMonths(std::vector<MonthTotals>& months) {
    std::size_t from = 0;
    while (months.size() > kMaxMonthLines && from < months.size()) {
        const Month month = months[from].month;
        std::size_t to = from;
        while (to < months.size() && months[to].month == month)
            ++to;
        std::vector<MonthTotals> merged;
        for (std::size_t i = from; i < to; ++i) {
            MonthTotals all = months[i];
            if (!all.everyName) {
                all = MonthTotals{};
                all.month = month;
                all.kind = months[i].kind;
                all.everyName = true;
                all.add(months[i]);
            }
            mergeTotals(merged, all);
        }
        months.erase(months.begin() + std::ptrdiff_t(from), months.begin() + std::ptrdiff_t(to));
        // The merged lines sort exactly where the month's old lines stood, so the vector stays
        // sorted without a re-sort.
        months.insert(months.begin() + std::ptrdiff_t(from), merged.begin(), merged.end());
        from += merged.size();
    }
}

// Reads one line's fields in their fixed order.
class Fields {
  public:
    explicit Fields(std::string_view line) : rest_(line) {}

    // The value of the next field, which must be `key`.
    std::optional<std::string_view> next(std::string_view key) {
        if (rest_.empty())
            return std::nullopt;
        const std::size_t space = rest_.find(' ');
        std::string_view field = rest_.substr(0, space);
        rest_ = space == std::string_view::npos ? std::string_view{} : rest_.substr(space + 1);
        // The field must be the key, then '=', then the value; "key=" with an empty value passes
        // here, which is how an unnamed game's empty name is read.
        if (field.size() <= key.size() || field.substr(0, key.size()) != key ||
            field[key.size()] != '=')
            return std::nullopt;
        return field.substr(key.size() + 1);
    }
    bool ended() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

struct LineFault {
    std::string what;
};

std::int64_t number(Fields& f, std::string_view key) {
    const auto value = f.next(key);
    if (!value)
        throw LineFault{"the field " + std::string(key) + " is missing"};
    std::int64_t n = 0;
    const char* end = value->data() + value->size();
    // from_chars takes an optional leading '-' but no '+' or spaces, and the whole value must be
    // used up, so "12x" is not a number.
    const auto [at, error] = std::from_chars(value->data(), end, n);
    if (error == std::errc::result_out_of_range)
        throw LineFault{"the " + std::string(key) + " number is out of range"};
    if (error != std::errc{} || at != end)
        throw LineFault{"the field " + std::string(key) + " is not a number"};
    return n;
}

// Peeks on a copy so that, when the value is not "-", `f` is untouched and number() reads the same
// field again with its full error messages.
std::optional<std::int64_t> optionalNumber(Fields& f, std::string_view key, bool& absent) {
    Fields copy = f;
    if (const auto value = copy.next(key); value && *value == "-") {
        f = copy;
        absent = true;
        return std::nullopt;
    }
    absent = false;
    return number(f, key);
}

std::string word(Fields& f, std::string_view key) {
    const auto value = f.next(key);
    if (!value || !validKind(*value))
        throw LineFault{"the field " + std::string(key) + " is missing or not a word"};
    return std::string(*value);
}

// The name field, last on every line; nullopt for "*", every name.
std::optional<std::string> name(Fields& f) {
    // Nothing may follow the name; this is what rejects extra fields at the end of a line.
    const auto value = f.next("name");
    if (!value || !f.ended())
        throw LineFault{"the name is missing or not the last field"};
    if (*value == "*")
        return std::nullopt;
    auto decoded = unescapeName(*value);
    if (!decoded)
        throw LineFault{"the name is not written as a name"};
    return decoded;
}

void checkNet(std::int64_t net, std::int64_t in, std::int64_t out) {
    // Callers check the money ranges first, so out minus in cannot overflow here.
    if (net != out - in)
        throw LineFault{"the net is not the money paid out less the money put in"};
}

Session sessionOf(Fields& f) {
    Session s;
    s.kind = word(f, "kind");
    s.began = number(f, "began");
    s.seconds = number(f, "seconds");
    s.plays = number(f, "plays");
    s.moneyIn = number(f, "in");
    s.moneyOut = number(f, "out");
    const std::int64_t net = number(f, "net");
    s.biggestWin = number(f, "best");
    s.score = number(f, "score");
    bool noDecisions = false, noMistakes = false, noCost = false;
    const auto decisions = optionalNumber(f, "decisions", noDecisions);
    const auto mistakes = optionalNumber(f, "mistakes", noMistakes);
    const auto cost = optionalNumber(f, "cost", noCost);
    // The three coach figures must be all present or all "-"; "decisions=3 mistakes=- cost=-" is
    // rejected.
    if (noDecisions != noMistakes || noDecisions != noCost)
        throw LineFault{"the coach's figures are incomplete"};
    if (decisions)
        s.coach = CoachFigures{*decisions, *mistakes, *cost};
    const auto n = name(f);
    // "*" only means every name on a month line; a session always has its own name, even if empty.
    if (!n)
        throw LineFault{"a session has no name \"*\""};
    s.name = *n;
    // The ranges come from sessionFault, the same rule used before a session is added, so reading
    // accepts only what could have been written.
    if (const std::string fault = sessionFault(s); !fault.empty())
        throw LineFault{fault};
    checkNet(net, s.moneyIn, s.moneyOut);
    return s;
}

std::int64_t total(Fields& f, std::string_view key) {
    const std::int64_t n = number(f, key);
    // Totals can never be negative: a negative in, out or count is treated as damage.
    if (n < 0 || n > kMaxTotal)
        throw LineFault{"the " + std::string(key) + " total is out of range"};
    return n;
}

MonthTotals totalsOf(Fields& f) {
    MonthTotals t;
    const auto month = f.next("month");
    int year = 0, m = 0;
    char end = 0;
    // The round trip through monthText rejects forms that sscanf alone would take: "2026-+1" reads
    // as month 1 but prints as "2026-01", so it fails.
    if (!month || month->size() != 7 ||
        std::sscanf(std::string(*month).c_str(), "%4d-%2d%c", &year, &m, &end) != 2 ||
        year < 1970 || year > 9999 || m < 1 || m > 12 || monthText({year, m}) != *month)
        throw LineFault{"the month is not written as one"};
    t.month = {year, m};
    t.kind = word(f, "kind");
    t.sessions = total(f, "sessions");
    t.seconds = total(f, "seconds");
    t.plays = total(f, "plays");
    t.moneyIn = total(f, "in");
    t.moneyOut = total(f, "out");
    const std::int64_t net = number(f, "net");
    t.biggestWin = total(f, "best");
    // Score is the one signed total; it is bounded on both sides below, once the name has been
    // read.
    t.score = number(f, "score");
    t.coached = total(f, "coached");
    t.coach.decisions = total(f, "decisions");
    t.coach.mistakes = total(f, "mistakes");
    t.coach.mistakesCost = total(f, "cost");
    const auto n = name(f);
    t.everyName = !n;
    t.name = n.value_or("");
    if (t.score < -kMaxTotal || t.score > kMaxTotal)
        throw LineFault{"the score total is out of range"};
    // No total can contradict another: the biggest win cannot exceed all money paid out, coached
    // sessions cannot exceed sessions, and mistakes cannot exceed decisions.
    if (t.biggestWin > t.moneyOut || t.coached > t.sessions || t.coach.mistakes > t.coach.decisions)
        throw LineFault{"the totals do not agree with each other"};
    checkNet(net, t.moneyIn, t.moneyOut);
    return t;
}

std::string headerOf(const std::string& program) {
    // The exact first line, "<program> record <version>", which parseRecord compares byte for
    // byte.
    return program + " record " + std::to_string(kFormatVersion);
}

// Why the first line is not this program's header.
std::string headerFault(std::string_view line, const std::string& program) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    // Splits the line at its first two spaces into owner, " record" and version.
    if (second == std::string_view::npos || line.substr(first, second - first) != " record")
        return "the first line is not a record's";
    const std::string_view owner = line.substr(0, first);
    const std::string_view version = line.substr(second + 1);
    if (owner != program)
        return validKind(owner)
                   ? "it is the record of " + std::string(owner) + ", not of " + program
                   : "the first line is not a record's";
    if (version != std::to_string(kFormatVersion))
        return validKind(version) ? "it has format version " + std::string(version) +
                                        ", which this version does not read"
                                  : "the first line is not a record's";
    return "the first line is not a record's";
}

} // namespace

void addSession(Record& record, Session session) {
    record.sessions.push_back(std::move(session));
    if (record.sessions.size() <= kMaxSessions)
        return;
    // Example: with 2001 sessions the excess is 1, and the session that began earliest is folded
    // into its month's totals.
    const std::size_t excess = record.sessions.size() - kMaxSessions;
    std::vector<std::size_t> order(record.sessions.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort, so sessions that began at the same second are folded in the order they were
    // added; the kept ones keep their original order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return record.sessions[a].began < record.sessions[b].began;
    });
    std::vector<bool> folded(record.sessions.size(), false);
    for (std::size_t i = 0; i < excess; ++i) {
        folded[order[i]] = true;
        mergeTotals(record.months, totalsOf(record.sessions[order[i]]));
    }
    std::vector<Session> kept;
    kept.reserve(kMaxSessions);
    for (std::size_t i = 0; i < record.sessions.size(); ++i)
        if (!folded[i])
            kept.push_back(std::move(record.sessions[i]));
    record.sessions = std::move(kept);
    // Folding can add month lines, so the months' bound is enforced only after folding.
    boundMonths(record.months);
}

std::string formatRecord(const Record& record, const std::string& program) {
    // Months come before sessions, and every line, the last one included, ends in "\n", which
    // parseRecord requires.
    std::string text = headerOf(program) + "\n";
    for (const auto& t : record.months)
        text += monthLine(t);
    for (const auto& s : record.sessions)
        text += sessionLine(s);
    return text;
}

Parsed parseRecord(std::string_view text, const std::string& program) {
    Parsed parsed;
    // An empty text is a fault, not an empty record; a file holding only the header line gives an
    // empty record.
    if (text.empty()) {
        parsed.fault = "the file is empty";
        return parsed;
    }
    Record record;
    std::size_t at = 0;
    for (int lineNumber = 1; at < text.size(); ++lineNumber) {
        const std::size_t end = text.find('\n', at);
        // A final line without "\n" counts as cut short, which is how a file broken off mid-write
        // is caught.
        if (end == std::string_view::npos) {
            parsed.fault = "line " + std::to_string(lineNumber) + " is cut short";
            return parsed;
        }
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (lineNumber == 1) {
            // The header must match byte for byte; only when it does not is headerFault asked for
            // the reason.
            if (line != headerOf(program)) {
                parsed.fault = headerFault(line, program);
                return parsed;
            }
            continue;
        }
        try {
            if (line.substr(0, 8) == "session ") {
                Fields f(line.substr(8));
                record.sessions.push_back(sessionOf(f));
            } else if (line.substr(0, 6) == "month ") {
                Fields f(line.substr(6));
                // Month lines go through mergeTotals, so their order in the file does not matter
                // and repeated keys are summed.
                mergeTotals(record.months, totalsOf(f));
            } else {
                throw LineFault{"it is neither a session nor a month's totals"};
            }
        } catch (const LineFault& fault) {
            parsed.fault = "line " + std::to_string(lineNumber) + ": " + fault.what;
            return parsed;
        }
    }
    parsed.record = std::move(record);
    return parsed;
}

std::string recordPath(const std::string& folder, const std::string& program) {
    // An empty folder gives an empty path rather than a file in the current folder.
    return folder.empty() ? std::string() : core::pathIn(folder, program + ".record");
}

std::string userRecordPath(const std::string& program) {
    return recordPath(core::userDataFolder(program), program);
}

} // namespace record
