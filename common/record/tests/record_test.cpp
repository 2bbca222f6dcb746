// The record as values: the tally a game keeps, the file's text both ways, the bounds
// that fold old sessions into monthly totals, and the CSV export.
#include "record/csv.h"
#include "record/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <unistd.h>

using namespace record;
namespace fs = std::filesystem;

namespace {

Session session(std::int64_t began, std::string name, std::int64_t in = 500,
                std::int64_t out = 300) {
    Session s;
    s.began = began;
    s.seconds = 600;
    s.plays = 20;
    s.moneyIn = in;
    s.moneyOut = out;
    s.biggestWin = std::min<std::int64_t>(out, 150);
    s.name = std::move(name);
    return s;
}

// Every figure of a record added up, sessions and totals alike: folding keeps them.
struct Sums {
    std::int64_t sessions = 0, seconds = 0, plays = 0, in = 0, out = 0, best = 0;
    bool operator==(const Sums&) const = default;
};
Sums sums(const Record& r) {
    Sums s;
    for (const auto& t : r.months) {
        s.sessions += t.sessions;
        s.seconds += t.seconds;
        s.plays += t.plays;
        s.in += t.moneyIn;
        s.out += t.moneyOut;
        s.best = std::max(s.best, t.biggestWin);
    }
    for (const auto& x : r.sessions) {
        ++s.sessions;
        s.seconds += x.seconds;
        s.plays += x.plays;
        s.in += x.moneyIn;
        s.out += x.moneyOut;
        s.best = std::max(s.best, x.biggestWin);
    }
    return s;
}

constexpr std::int64_t kDecember2026 = 1796083200; // 2026-12-01 00:00:00 UTC

} // namespace

// The tally: money in and out exactly, the biggest single gain, the coach's figures
// only once the coach judged something, and a clock that went back gives no length.
TEST(Tally, AddsUpASessionAsItIsPlayed) {
    Tally tally;
    tally.begin(kDecember2026, "Lucky");
    tally.play(100, 0);
    tally.play(100, 1700);  // gains 16.00
    tally.play(2500, 5000); // gains 25.00, the biggest
    tally.play(25, 30);
    EXPECT_FALSE(tally.session.coach);
    tally.decision(false);
    tally.decision(true, costUnits(7.25));
    tally.decision(true, costUnits(0.005)); // half a hundredth of a cent rounds up
    const Session s = tally.end(kDecember2026 + 95);
    EXPECT_EQ(s.began, kDecember2026);
    EXPECT_EQ(s.seconds, 95);
    EXPECT_EQ(s.plays, 4);
    EXPECT_EQ(s.moneyIn, 2725);
    EXPECT_EQ(s.moneyOut, 6730);
    EXPECT_EQ(s.net(), 4005);
    EXPECT_EQ(s.biggestWin, 2500);
    EXPECT_EQ(s.name, "Lucky");
    EXPECT_EQ(s.kind, kPlay);
    ASSERT_TRUE(s.coach);
    EXPECT_EQ(*s.coach, (CoachFigures{3, 2, 726}));
    EXPECT_EQ(sessionFault(s), "");

    EXPECT_EQ(tally.end(kDecember2026 - 5).seconds, 0) << "the clock went back";
    tally.begin(kDecember2026, {}, kCountingDrill);
    EXPECT_EQ(tally.end(kDecember2026 + 1), (Session{std::string(kCountingDrill), kDecember2026, 1,
                                                     0, 0, 0, 0, 0, std::nullopt, ""}));
}

// Figures a game could never reach stop at the record's limits instead of wrapping.
TEST(Tally, StopsAtTheLimitsInsteadOfOverflowing) {
    Tally tally;
    tally.begin(kDecember2026);
    tally.play(kMaxCents, kMaxCents);
    tally.play(kMaxCents, kMaxCents);
    tally.play(-5, -7);
    const Session s = tally.end(kDecember2026 + 10LL * kMaxSeconds);
    EXPECT_EQ(s.moneyIn, kMaxCents);
    EXPECT_EQ(s.moneyOut, kMaxCents);
    EXPECT_EQ(s.seconds, kMaxSeconds);
    EXPECT_EQ(sessionFault(s), "");
}

TEST(Month, OfATimeInUtc) {
    struct Case {
        std::int64_t time;
        Month month;
    } cases[] = {
        {0, {1970, 1}},          {kDecember2026 - 1, {2026, 11}}, {kDecember2026, {2026, 12}},
        {1709251199, {2024, 2}}, // 2024-02-29 23:59:59
        {1709251200, {2024, 3}}, {kLatestTime, {9999, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monthOf(c.time), c.month) << c.time;
}

// The text of a record as a file holds it, read back the same: names with every kind
// of byte, coach figures present and absent, another kind of entry, totals over every
// name. A fixed text pins the format, so files written today stay readable.
TEST(Format, RoundTripsAndKeepsItsText) {
    Record r;
    Session a = session(kDecember2026 + 7, "Lucky 7%*=");
    a.coach = CoachFigures{40, 3, 1234};
    Session b = session(kDecember2026 + 99, "");
    b.kind = std::string(kStrategyDrill);
    b.score = -12;
    Session c = session(kDecember2026 + 500, "caf\xc3\xa9\n\t\"x\"", 0, 0);
    c.biggestWin = 0;
    r.sessions = {a, b, c};
    MonthTotals t;
    t.month = {2025, 3};
    t.name = "old";
    t.add(session(0, "old"));
    MonthTotals all;
    all.month = {2025, 4};
    all.everyName = true;
    all.add(a);
    r.months = {t, all};

    const std::string text = formatRecord(r, "kelto");
    const Parsed back = parseRecord(text, "kelto");
    ASSERT_TRUE(back.record) << back.fault;
    EXPECT_EQ(*back.record, r);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "kelto record 1\n");

    const std::string fixed =
        "qorn record 1\n"
        "month month=2025-03 kind=play sessions=2 seconds=100 plays=9 in=1000 out=1250 net=250 "
        "best=600 score=0 coached=1 decisions=30 mistakes=2 cost=450 name=*\n"
        "session kind=play began=1796083207 seconds=600 plays=20 in=500 out=300 net=-200 "
        "best=150 score=0 decisions=40 mistakes=3 cost=1234 name=Lucky%207%25%2A=\n"
        "session kind=counting-drill began=1796083299 seconds=60 plays=10 in=0 out=0 net=0 "
        "best=0 score=8 decisions=- mistakes=- cost=- name=\n";
    const Parsed read = parseRecord(fixed, "qorn");
    ASSERT_TRUE(read.record) << read.fault;
    ASSERT_EQ(read.record->months.size(), 1u);
    EXPECT_TRUE(read.record->months[0].everyName);
    EXPECT_EQ(read.record->months[0].net(), 250);
    EXPECT_EQ(read.record->months[0].coach, (CoachFigures{30, 2, 450}));
    ASSERT_EQ(read.record->sessions.size(), 2u);
    EXPECT_EQ(read.record->sessions[0].name, "Lucky 7%*=");
    EXPECT_EQ(read.record->sessions[1].kind, "counting-drill");
    EXPECT_EQ(read.record->sessions[1].score, 8);
    EXPECT_FALSE(read.record->sessions[1].coach);
    EXPECT_EQ(formatRecord(*read.record, "qorn"), fixed);
}

// Past the bound, the sessions that began first go into their month's totals for
// their name; nothing is lost from the sums, and the newest stay as they were.
TEST(Bounds, OldestSessionsFoldIntoMonthlyTotalsPerName) {
    Record r;
    const std::int64_t day = 86400;
    for (std::size_t i = 0; i < kMaxSessions; ++i)
        addSession(r, session(kDecember2026 + std::int64_t(i) * day / 10, i % 2 ? "odd" : "even",
                              std::int64_t(i), std::int64_t(2 * i)));
    ASSERT_EQ(r.sessions.size(), kMaxSessions);
    EXPECT_TRUE(r.months.empty());
    const Sums before = sums(r);

    // Three more; one of them began before all the others and is folded at once.
    Session early = session(kDecember2026 - 40 * day, "even", 7, 7000);
    early.biggestWin = 6993;
    addSession(r, session(kDecember2026 + 300 * day, "odd"));
    addSession(r, early);
    addSession(r, session(kDecember2026 + 301 * day, "even"));
    ASSERT_EQ(r.sessions.size(), kMaxSessions);
    Sums expected = before;
    for (const Session& s : {session(kDecember2026 + 300 * day, "odd"), early,
                             session(kDecember2026 + 301 * day, "even")}) {
        ++expected.sessions;
        expected.seconds += s.seconds;
        expected.plays += s.plays;
        expected.in += s.moneyIn;
        expected.out += s.moneyOut;
        expected.best = std::max(expected.best, s.biggestWin);
    }
    EXPECT_EQ(sums(r), expected);

    // Folded: the early one (October, "even") and the first two of December.
    ASSERT_EQ(r.months.size(), 3u);
    EXPECT_EQ(r.months[0].month, (Month{2026, 10}));
    EXPECT_EQ(r.months[0].name, "even");
    EXPECT_EQ(r.months[0].biggestWin, 6993);
    EXPECT_EQ(r.months[1].month, (Month{2026, 12}));
    EXPECT_EQ(r.months[1].name, "even");
    EXPECT_EQ(r.months[1].sessions, 1);
    EXPECT_EQ(r.months[2].name, "odd");
    EXPECT_EQ(r.months[2].moneyIn, 1);
    EXPECT_EQ(r.sessions.front().began, kDecember2026 + 2 * day / 10);
    EXPECT_EQ(r.sessions.back().began, kDecember2026 + 301 * day);

    const Parsed back = parseRecord(formatRecord(r, "kelto"), "kelto");
    ASSERT_TRUE(back.record) << back.fault;
    EXPECT_EQ(*back.record, r);
}

// Totals lines have a bound too: past it, the oldest months are added up over every
// name, one line per kind, and the sums stay.
TEST(Bounds, OldestMonthsAddUpOverTheirNames) {
    Record r;
    for (std::size_t i = 0; i < kMaxMonthLines; ++i) {
        MonthTotals t;
        t.month = {2000 + int(i / 60), int(i / 5 % 12) + 1};
        t.name = "name " + std::to_string(i % 5);
        t.kind = i % 10 < 5 ? "play" : "strategy-drill";
        t.add(session(0, t.name, 3, 4));
        r.months.push_back(t);
    }
    std::sort(r.months.begin(), r.months.end(), [](const MonthTotals& a, const MonthTotals& b) {
        return std::tie(a.month, a.kind, a.everyName, a.name) <
               std::tie(b.month, b.kind, b.everyName, b.name);
    });
    // A session of a new month and name makes one line too many.
    Record full = r;
    for (std::size_t i = 0; i <= kMaxSessions; ++i)
        addSession(full, session(kDecember2026 + std::int64_t(i), "new"));
    EXPECT_LE(full.months.size(), kMaxMonthLines);
    EXPECT_EQ(full.sessions.size(), kMaxSessions);
    EXPECT_TRUE(full.months.front().everyName);
    EXPECT_EQ(full.months.front().month, (Month{2000, 1}));
    EXPECT_EQ(full.months.front().sessions, 5) << "January 2000 had five names";
    const auto fresh = std::find_if(full.months.begin(), full.months.end(),
                                    [](const MonthTotals& t) { return t.name == "new"; });
    ASSERT_NE(fresh, full.months.end());
    EXPECT_EQ(fresh->month, (Month{2026, 12}));
    EXPECT_EQ(fresh->sessions, 1);
    Sums expected = sums(r);
    expected.sessions += std::int64_t(kMaxSessions) + 1;
    expected.seconds += 600 * (std::int64_t(kMaxSessions) + 1);
    expected.plays += 20 * (std::int64_t(kMaxSessions) + 1);
    expected.in += 500 * (std::int64_t(kMaxSessions) + 1);
    expected.out += 300 * (std::int64_t(kMaxSessions) + 1);
    expected.best = 150;
    EXPECT_EQ(sums(full), expected);
}

// Per name and in all: sessions kept one by one and those folded into months count
// alike; months folded over every name count in the whole only; other kinds not at
// all; the name with the most sessions comes first.
TEST(Totals, PerNameAndInAllCountFoldedSessionsToo) {
    Record r;
    MonthTotals folded;
    folded.month = {2026, 10};
    folded.name = "Lucky";
    folded.add(session(0, "Lucky", 100, 50));
    folded.add(session(0, "Lucky", 100, 400));
    MonthTotals everyName;
    everyName.month = {2020, 1};
    everyName.everyName = true;
    everyName.add(session(0, "", 1000, 0));
    MonthTotals drill = folded;
    drill.kind = std::string(kStrategyDrill);
    r.months = {everyName, folded, drill};
    r.sessions = {session(kDecember2026, "", 500, 800), session(kDecember2026 + 1, "Lucky"),
                  session(kDecember2026 + 2, "", 200, 0)};
    Session drillRound = session(kDecember2026 + 3, "");
    drillRound.kind = std::string(kCountingDrill);
    r.sessions.push_back(drillRound);

    const MonthTotals all = totalOf(r);
    EXPECT_EQ(all.sessions, 6);
    EXPECT_EQ(all.net(), -1000 + 250 + 300 - 200 - 200);
    EXPECT_EQ(all.plays, 6 * 20);

    const std::vector<MonthTotals> names = totalsByName(r);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, "Lucky");
    EXPECT_EQ(names[0].sessions, 3);
    EXPECT_EQ(names[0].net(), 250 - 200);
    EXPECT_EQ(names[1].name, "");
    EXPECT_EQ(names[1].sessions, 2);
    EXPECT_EQ(names[1].net(), 300 - 200);
    EXPECT_TRUE(totalsByName(Record{}).empty());
    EXPECT_EQ(totalOf(r, kCountingDrill).sessions, 1);
}

// A record at every bound, each figure and name as long as it may be, is still a
// file that reading accepts.
TEST(Bounds, AFullRecordFitsTheReadLimit) {
    Record r;
    Session s;
    s.kind = std::string(kMaxKindBytes, 'k');
    s.began = kLatestTime;
    s.seconds = kMaxSeconds;
    s.plays = kMaxCount;
    s.moneyIn = kMaxCents;
    s.moneyOut = kMaxCents;
    s.biggestWin = kMaxCents;
    s.score = -kMaxScore;
    s.coach = CoachFigures{kMaxCount, kMaxCount, kMaxCents * kCostUnitsPerCent};
    s.name = std::string(kMaxNameBytes, '\x01');
    r.sessions.assign(kMaxSessions, s);
    MonthTotals t;
    t.kind = s.kind;
    t.name = s.name;
    t.sessions = t.seconds = t.plays = t.moneyIn = t.coached = kMaxTotal;
    t.moneyOut = t.biggestWin = t.coach.decisions = t.coach.mistakes = t.coach.mistakesCost =
        kMaxTotal;
    t.score = -kMaxTotal;
    for (std::size_t i = 0; i < kMaxMonthLines; ++i) {
        t.month = {1970 + int(i / 12), int(i % 12) + 1};
        r.months.push_back(t);
    }
    const std::string text = formatRecord(r, "kelto");
    EXPECT_LT(std::int64_t(text.size()), kMaxFileBytes);
    const Parsed back = parseRecord(text, "kelto");
    ASSERT_TRUE(back.record) << back.fault;
    EXPECT_EQ(*back.record, r);
}

// RFC 4180: CRLF line ends; a field with a comma, a quote, CR or LF in quotes, its
// quotes doubled; anything else as it is.
TEST(Csv, QuotesOnlyWhatNeedsIt) {
    struct Case {
        std::string field, written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {" spaced ", " spaced "},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvText({"h"}, {{c.field}}), "h\r\n" + c.written + "\r\n") << c.field;
    EXPECT_EQ(csvText({"a", "b"}, {{"1", ""}, {"", "x,y"}}), "a,b\r\n1,\r\n,\"x,y\"\r\n");
}

TEST(Csv, SessionsAndMonthsAsRows) {
    Record r;
    Session s = session(kDecember2026 + 3661, "Big, \"lucky\"", 1005, 1000);
    s.biggestWin = 5;
    s.coach = CoachFigures{12, 1, 125};
    Session drill = session(kDecember2026, "", 0, 0);
    drill.kind = std::string(kStrategyDrill);
    drill.biggestWin = 0;
    drill.score = 9;
    r.sessions = {s, drill};
    MonthTotals t;
    t.month = {2026, 11};
    t.everyName = true;
    t.add(s);
    r.months = {t};
    EXPECT_EQ(
        csvText(sessionCsvHeader(), sessionCsvRows(r)),
        "began (UTC),kind,name,seconds,plays,money in,money out,net,biggest win,score,"
        "decisions,mistakes,mistakes cost\r\n"
        "2026-12-01 01:01:01,play,\"Big, \"\"lucky\"\"\",600,20,10.05,10.00,-0.05,0.05,0,12,1,"
        "0.0125\r\n"
        "2026-12-01 00:00:00,strategy-drill,,600,20,0.00,0.00,0.00,0.00,9,,,\r\n");
    EXPECT_EQ(csvText(monthCsvHeader(), monthCsvRows(r)),
              "month,kind,name,sessions,seconds,plays,money in,money out,net,biggest win,score,"
              "coached sessions,decisions,mistakes,mistakes cost\r\n"
              "2026-11,play,*,1,600,20,10.05,10.00,-0.05,0.05,0,1,12,1,0.0125\r\n");
}

// The export is written whole through a rename; a folder in its place is refused.
TEST(Csv, WritesTheFileWhole) {
    const fs::path dir = fs::temp_directory_path() / ("record-csv-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "sessions.csv").string();
    std::ofstream(path) << "an older, longer export that the new one replaces entirely\n";
    ASSERT_EQ(writeCsv(path, {"a"}, {{"1"}}), core::FileError::None);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a\r\n1\r\n");
    fs::create_directory(dir / "folder.csv");
    EXPECT_EQ(writeCsv((dir / "folder.csv").string(), {"a"}, {}), core::FileError::NotAFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    fs::remove_all(dir);
}
