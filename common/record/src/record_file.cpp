// Reading and changing the record file: whole-file changes under the lock that
// core::changeFile takes, and damaged files set aside, never removed.
#include "record/record_file.h"
#include "core/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace record {

namespace {

core::Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string textOf(const core::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Used in load, add and forget when the record has no path.
const char* const kNoFolder = "there is no folder to keep it in";

// Shifting by 20 gives whole mebibytes, rounded down: a limit of 8 << 20 bytes reads "8 MB".
std::string tooLong() {
    return "it is longer than " + std::to_string(kMaxFileBytes >> 20) + " MB";
}

// Why the file's content is not a record; empty when it is one.
std::string faultOf(const core::Bytes& start, std::int64_t length, const std::string& program,
                    Record& record) {
    // The whole file's length is checked first, since start may hold only its first bytes; a file
    // over the limit is never parsed.
    if (length > kMaxFileBytes)
        return tooLong();
    Parsed parsed = parseRecord(textOf(start), program);
    // record is filled only when the parse produced one; on a fault the caller discards it anyway.
    if (parsed.record)
        record = std::move(*parsed.record);
    return parsed.fault;
}

// A name for a damaged record beside it: <name>.damaged-YYYYMMDD-HHMMSS, with -2, -3
// and so on when that is taken.
std::string asideName(const std::string& path, int attempt) {
    // The stamp is in UTC and has one-second resolution, so two damaged files set aside in the
    // same second share a base name and need the attempt suffix.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string name = path + ".damaged-" + stamp;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name;
}

// Gives the damaged file a second name beside it (its content stays where it is on
// the disk, however long), or a copy where the file system has no such names; never
// over anything already there. The new name, or empty when neither could be made.
std::string setAside(const std::string& path) {
    // Tries up to 100 names. A hard link that hits an existing name moves on to the next name. Any
    // other link failure falls back to a copy, which is made only if the name is still free. If
    // the copy fails but the name now exists, something else took it, so the loop tries again; if
    // the name is still missing, the loop gives up.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string aside = asideName(path, attempt);
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        if (core::copyFileIfMissing(path, aside))
            return aside;
        if (!core::fileExists(aside))
            return {};
    }
    return {};
}

// Each text reads as the end of a sentence that names the record, as in failure and load.
std::string errorText(core::FileError error) {
    switch (error) {
    case core::FileError::None:
        return "no fault";
    case core::FileError::Missing:
        return "it is missing";
    case core::FileError::NotAFile:
        return "it is not a file";
    case core::FileError::Unreadable:
        return "it cannot be read";
    case core::FileError::ReadOnly:
        return "it may not be written";
    case core::FileError::Unwritable:
        return "the folder or the disk refused the new content";
    }
    return "unknown fault";
}

// What one whole-file change came to.
struct Outcome {
    // What core::changeFile reported for the whole change.
    core::FileError error = core::FileError::None;
    std::string fault;    // why the file found was damaged
    std::string setAside; // where it went
    bool stuck = false;   // damaged, and it could not be set aside: nothing was written
    Record record;        // as written
};

// Runs one whole-file change: the callback sees the file's current bytes under core::changeFile's
// lock. Returning bytes replaces the file, and returning nullopt leaves it untouched. A damaged
// file is set aside before edit sees a fresh record. The folder is made first so that a record
// that does not exist yet can be created.
Outcome change(const std::string& path, const std::string& program,
               const std::function<void(Record&)>& edit) {
    Outcome out;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty())
        core::makePrivateFolder(folder);
    out.error = core::changeFile(
        path, kMaxFileBytes + 1, [&](const core::FileStart& start) -> std::optional<core::Bytes> {
            out = Outcome{}; // a second call starts over
            Record record;
            if (start.existed) {
                out.fault = faultOf(start.bytes, start.length, program, record);
                if (!out.fault.empty()) {
                    // Set aside while the lock is held, so no other program can rewrite the file
                    // between finding it damaged and setting it aside.
                    out.setAside = setAside(path);
                    if (out.setAside.empty()) {
                        out.stuck = true;
                        return std::nullopt;
                    }
                    // Whatever faultOf left in record is dropped, so edit always starts from an
                    // empty record after damage.
                    record = Record{};
                }
            }
            edit(record);
            // Kept for load, which returns this copy when another program has already repaired the
            // file.
            out.record = record;
            return bytesOf(formatRecord(record, program));
        });
    return out;
}

std::string asideSentence(const std::string& path, const Outcome& o) {
    return "The record " + path + " was damaged (" + o.fault + "); it was set aside as " +
           o.setAside + " and a new record begun.";
}

// Why a change failed, for a sentence that begins with what was not done.
std::string failure(const std::string& path, const Outcome& o) {
    if (o.stuck)
        return "the record " + path + " is damaged (" + o.fault +
               ") and could not be set aside; it was left as it is.";
    return "the record " + path + " could not be changed: " + errorText(o.error) + ".";
}

} // namespace

// Sums every stored month total of this kind and every loose session of this kind into one total
// marked as covering every name.
MonthTotals totalOf(const Record& record, std::string_view kind) {
    MonthTotals total;
    total.kind = std::string(kind);
    total.everyName = true;
    for (const MonthTotals& m : record.months)
        if (m.kind == kind)
            total.add(m);
    for (const Session& s : record.sessions)
        if (s.kind == kind)
            total.add(s);
    return total;
}

// Builds one total per name in first-seen order, using a linear search per lookup. Month totals
// that cover every name are skipped. The stable sort puts most sessions first and keeps first-seen
// order among ties.
std::vector<MonthTotals> totalsByName(const Record& record, std::string_view kind) {
    std::vector<MonthTotals> names;
    const auto of = [&names, kind](const std::string& name) -> MonthTotals& {
        for (MonthTotals& n : names)
            if (n.name == name)
                return n;
        MonthTotals& n = names.emplace_back();
        n.kind = std::string(kind);
        n.name = name;
        return n;
    };
    for (const MonthTotals& m : record.months)
        if (m.kind == kind && !m.everyName)
            of(m.name).add(m);
    for (const Session& s : record.sessions)
        if (s.kind == kind)
            of(s.name).add(s);
    std::stable_sort(names.begin(), names.end(), [](const MonthTotals& a, const MonthTotals& b) {
        return a.sessions > b.sessions;
    });
    return names;
}

RecordFile::RecordFile(std::string path, std::string program)
    : path_(std::move(path)), program_(std::move(program)) {}

// The first read is made without the lock. Only a damaged result is read again through change with
// an edit that does nothing.
Loaded RecordFile::load() const {
    Loaded loaded;
    if (path_.empty()) {
        loaded.state = State::Unreadable;
        loaded.reason = kNoFolder;
        loaded.message = std::string("The record was not read: ") + kNoFolder + ".";
        return loaded;
    }
    const core::FilePart part = core::readPart(path_, 0, kMaxFileBytes + 1);
    // A missing file is not a fault: the default Loaded is returned as it is.
    if (part.error == core::FileError::Missing)
        return loaded;
    if (part.error != core::FileError::None) {
        loaded.state = State::Unreadable;
        loaded.reason = errorText(part.error);
        loaded.message = "The record " + path_ + " was not read: " + loaded.reason + ".";
        return loaded;
    }
    loaded.reason = faultOf(part.bytes, part.fileLength, program_, loaded.record);
    if (loaded.reason.empty()) {
        loaded.state = State::Fine;
        return loaded;
    }
    // Set aside under the lock, where the file is read again: another program may
    // have set it aside and begun anew meanwhile.
    const Outcome o = change(path_, program_, [](Record&) {});
    // No fault the second time means another program set the file aside or rewrote it after the
    // first read; what it left is returned as fine.
    if (o.error == core::FileError::None && !o.stuck && o.fault.empty()) {
        loaded.state = State::Fine;
        loaded.reason.clear();
        loaded.record = o.record;
        return loaded;
    }
    loaded.state = State::Damaged;
    loaded.record = Record{};
    // The file was set aside, and an empty record was written in its place.
    if (o.error == core::FileError::None && !o.stuck) {
        loaded.reason = o.fault;
        loaded.setAside = o.setAside;
        loaded.message = asideSentence(path_, o);
        return loaded;
    }
    // Without stuck, changeFile itself failed; with stuck, the file could not be set aside, and
    // the reason stays the one from the first read.
    if (!o.stuck)
        loaded.message = "The record " + path_ + " is damaged (" + loaded.reason +
                         ") and could not be set aside (" + errorText(o.error) +
                         "); it was left as it is.";
    else
        loaded.message = "The record " + path_ + " is damaged (" + loaded.reason +
                         ") and could not be set aside; it was left as it is.";
    return loaded;
}

// The session is checked before the path or the file is touched. Every refusal returns it in
// unsaved so that the caller can retry.
Changed RecordFile::add(const Session& session) const {
    Changed changed;
    if (const std::string fault = sessionFault(session); !fault.empty()) {
        changed.unsaved = session;
        changed.message = "This session was not recorded: " + fault + ".";
        return changed;
    }
    if (path_.empty()) {
        changed.unsaved = session;
        changed.message = std::string("This session was not recorded: ") + kNoFolder + ".";
        return changed;
    }
    const Outcome o =
        change(path_, program_, [&session](Record& record) { addSession(record, session); });
    if (o.error != core::FileError::None || o.stuck) {
        changed.unsaved = session;
        changed.message = "This session was not recorded: " + failure(path_, o);
        return changed;
    }
    changed.done = true;
    changed.setAside = o.setAside;
    // A message comes only when a damaged file was set aside on the way; a plain success says
    // nothing.
    if (!o.setAside.empty())
        changed.message = asideSentence(path_, o);
    return changed;
}

// Forgetting writes an empty record rather than removing the file; a damaged file found there is
// still set aside first.
Changed RecordFile::forget() const {
    Changed changed;
    if (path_.empty()) {
        changed.message = std::string("The record was not forgotten: ") + kNoFolder + ".";
        return changed;
    }
    const Outcome o = change(path_, program_, [](Record& record) { record = Record{}; });
    if (o.error != core::FileError::None || o.stuck) {
        changed.message = "The record was not forgotten: " + failure(path_, o);
        return changed;
    }
    changed.done = true;
    changed.setAside = o.setAside;
    if (!o.setAside.empty())
        changed.message = asideSentence(path_, o);
    return changed;
}

} // namespace record
