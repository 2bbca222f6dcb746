// The record file, <program>.record: a versioned, line-based text that keeps every
// session of one program between runs, bounded in size, safe against two programs
// writing at once and against a kill at any moment, and never lost to damage.
//
//     kelto record 1
//     month month=2026-11 kind=play sessions=12 seconds=20412 plays=2204 in=110200 ...
//     session kind=play began=1765743464 seconds=1800 plays=240 in=12000 out=11050 ...
//
// The first line names the program and the format's version. Each line after it is
// a month's totals or one session, its fields in a fixed order, each as key=value;
// numbers are decimal, money in cents; names are kept byte for byte, every byte other
// than a printable ASCII one (and '%', '*') written as %XX. The file holds no path
// and nothing about the player but what the games show.
#pragma once

#include "record/session.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace record {

inline constexpr int kFormatVersion = 1;
// Past this many sessions, the oldest are folded into their months' totals.
inline constexpr std::size_t kMaxSessions = 2000;
// Past this many totals lines, the oldest months are added up over their names.
inline constexpr std::size_t kMaxMonthLines = 10000;
// A longer file is damage: a record at every bound, each figure and name at its longest,
// is some 6 MB.
inline constexpr std::int64_t kMaxFileBytes = 8LL << 20;

// What a record holds: totals sorted by month, kind and name; sessions in the order
// they were added.
struct Record {
    std::vector<MonthTotals> months;
    std::vector<Session> sessions;
    bool operator==(const Record&) const = default;
};

// Adds a session and keeps the record within its bounds: past kMaxSessions the
// sessions that began first are folded into their months' totals, and past
// kMaxMonthLines the oldest months' totals are added up over every name.
void addSession(Record& record, Session session);

// The sessions of kind `kind`, kept one by one or folded into months, added up:
// over the whole record, and per name (a saved game's; empty for an unnamed game),
// the names with the most sessions first. Months folded over every name count in the
// whole only.
MonthTotals totalOf(const Record& record, std::string_view kind = kPlay);
std::vector<MonthTotals> totalsByName(const Record& record, std::string_view kind = kPlay);

// The file's text for `program`.
std::string formatRecord(const Record& record, const std::string& program);

// A record read from text, or why the text is not one.
struct Parsed {
    std::optional<Record> record;
    std::string fault; // "line 3: the money paid in is negative"
};
Parsed parseRecord(std::string_view text, const std::string& program);

// <folder>/<program>.record: the record of `program` in the folder it writes its files
// to (kelto: the folder of its saved games, core::filesFolder). The folder is made,
// private to the player, when the first session is added. Empty without a folder.
std::string recordPath(const std::string& folder, const std::string& program);
// The record in the player's own folder for `program`, core::userDataFolder (qorn's
// place); empty when there is none (no home folder).
std::string userRecordPath(const std::string& program);

enum class State {
    Fine,       // read as it is
    Missing,    // no record yet: an empty one
    Damaged,    // not a record; set aside when it could be, and a new one begun
    Unreadable, // there but not to be read (a folder, no permission): left alone
};

struct Loaded {
    State state = State::Missing;
    Record record;
    std::string reason;   // why it is not Fine or Missing
    std::string setAside; // where a damaged file went; empty when it stayed
    std::string message;  // one line for the player; empty when Fine or Missing
};

// What a change of the file came to.
struct Changed {
    bool done = false;
    std::string message;  // one line for the player when it failed or set a file aside
    std::string setAside; // where a damaged file went on the way
    // The session that add() could not record, for the caller to keep and try again.
    std::optional<Session> unsaved;
};

// The record of one program in one file.
class RecordFile {
  public:
    // `program` is the name the file's first line gives (lower-case letters, digits, '-').
    RecordFile(std::string path, std::string program);

    const std::string& path() const { return path_; }
    const std::string& program() const { return program_; }

    // Reads the record. A damaged file is set aside under a new name beside it (never
    // removed or overwritten) and a new, empty record put in its place.
    Loaded load() const;

    // Adds a session: the file is read, changed and written whole under a lock, and
    // takes its new content by a rename, so two programs adding at once both get in
    // and a kill at any moment leaves the old record or the new one. A damaged file is
    // set aside first. When the session cannot be recorded (a read-only file, a full
    // disk), nothing in the file changes and the session comes back in `unsaved`.
    Changed add(const Session& session) const;

    // Forgets every session and total: the file holds an empty record afterwards.
    Changed forget() const;

  private:
    std::string path_;
    std::string program_;
};

} // namespace record
