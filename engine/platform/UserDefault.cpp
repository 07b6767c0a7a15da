#include "engine/platform/UserDefault.h"

#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/XmlText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kAppFolder = "selvarine";

// write() may take fewer bytes than asked, so the loop goes on from where it stopped: if 6 of 10
// bytes were taken, the next call gets the last 4. A return of 0 counts as failure, or the loop
// could spin without progress.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new file's name lives in its folder: the rename is durable only once the folder is flushed.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The path is truncated at once, so it must not be the live store file: save() passes the
// temporary name and keepAsBackup() the backup name.
bool writeFileDurably(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() stands first in the condition so that the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && ok;
}

// The current file becomes the backup without ever leaving the store without a whole file.
void keepAsBackup(const std::string& path, const std::string& backup) {
    // link() refuses an existing name, so the old backup has to go first. The copy below needs
    // this too: if an earlier rename failed after the link, both names share one file, and
    // truncating the backup would empty the store.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
        return;
    // The link gives the present contents a second name, under which they live on when save()
    // renames the new file over the path.
    if (::link(path.c_str(), backup.c_str()) == 0)
        return;
    // Folders that refuse hard links get a copy.
    auto bytes = FileUtils::readWholeFile(path);
    if (bytes)
        writeFileDurably(backup, std::string(bytes->begin(), bytes->end()));
}

std::optional<std::string> readText(const std::string& path) {
    auto bytes = FileUtils::readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// "UserDefault.xml.damaged-20260301-120000", in UTC; a second one in the same second gets "-2".
std::string damagedCopyName(const std::string& path, int attempt) {
    std::time_t seconds = static_cast<std::time_t>(Clock::now().seconds);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string name = path + UserDefault::kDamagedSuffix + stamp;
    return attempt > 1 ? name + "-" + std::to_string(attempt) : name;
}

// The repair replaces a damaged file; the damaged one stays beside it, so nothing is lost.
void keepDamagedCopy(const std::string& path) {
    // link() fails with EEXIST rather than overwrite, so a taken name only leads to the next
    // suffix; a different error ends the loop at once.
    constexpr int kAttempts = 100;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        std::string copy = damagedCopyName(path, attempt);
        if (::link(path.c_str(), copy.c_str()) == 0) {
            logWarning("saved store: the damaged file is kept as %s", copy.c_str());
            return;
        }
        if (errno != EEXIST)
            break;
    }
    logError("saved store: cannot keep a copy of the damaged %s: %s", path.c_str(), std::strerror(errno));
}

// The key must come back exactly from the file, which is XML 1.0: no NUL, no other control
// character but tab, line feed and carriage return, valid UTF-8 only.
bool isStorableKey(std::string_view key) {
    return !key.empty() && isXmlText(key);
}

void logRefused(const StoreParse& parse, const std::string& path) {
    if (parse.refused > 0)
        logWarning("saved store: left out %zu entries of %s that cannot be kept exactly", parse.refused,
                   path.c_str());
}

} // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

std::string UserDefault::defaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return (std::filesystem::path(dataHome) / kAppFolder).string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return (std::filesystem::path(home) / ".local/share" / kAppFolder).string();
    return std::string("./") + kAppFolder + "-save";
}

void UserDefault::ensureOpen() {
    if (!isOpen())
        open(defaultFolder());
}

void UserDefault::open(const std::string& folder) {
    folder_ = folder;
    path_ = (std::filesystem::path(folder) / kFileName).string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        logError("saved store: cannot create %s: %s", folder.c_str(), ec.message().c_str());
    load();
}

UserDefault::CommitScope::CommitScope() : CommitScope(UserDefault::getInstance()) {}

UserDefault::CommitScope::CommitScope(UserDefault& store) : store_(store) {
    store_.beginScope();
}

UserDefault::CommitScope::~CommitScope() {
    store_.endScope();
}

void UserDefault::beginScope() {
    ensureOpen();
    ++scopeDepth_;
}

void UserDefault::endScope() {
    if (scopeDepth_ == 0)
        return; // the store was reset while the scope was alive: nothing of it is left
    // With two nested scopes the depth goes from 2 to 1 without a write, then from 1 to 0 with
    // one. unsaved_ may also stem from a write refused before the scope began, which is then
    // retried here.
    if (--scopeDepth_ == 0 && unsaved_)
        save();
}

void UserDefault::reset() {
    scopeDepth_ = 0;
    folder_.clear();
    path_.clear();
    entries_.clear();
    fileIsGood_ = false;
    unsaved_ = false;
}

const std::string& UserDefault::path() {
    ensureOpen();
    return path_;
}

void UserDefault::load() {
    entries_.clear();
    fileIsGood_ = false;
    unsaved_ = false;
    // A temporary file left by a write that never finished holds nothing that was promised.
    ::unlink((path_ + kTemporarySuffix).c_str());

    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) {
        logError("saved store: %s is a folder, not a store file: nothing can be read or kept there",
                 path_.c_str());
        return;
    }
    auto current = readText(path_);
    StoreParse parsed;
    if (current) {
        parsed = parseStoreText(*current);
        logRefused(parsed, path_);
        if (parsed.wellFormed) {
            // A whole file is the last commit: what it holds is the store, even when some
            // entries had to be left out (then the file is repaired and kept aside).
            entries_ = std::move(parsed.entries);
            fileIsGood_ = parsed.intact;
            if (!parsed.intact) {
                keepDamagedCopy(path_);
                save();
            }
            return;
        }
    }
    auto backup = readText(path_ + kBackupSuffix);
    if (!current && !backup)
        return; // a first start
    StoreParse previous;
    if (backup) {
        previous = parseStoreText(*backup);
        logRefused(previous, path_ + kBackupSuffix);
    }
    const char* what = current ? "damaged" : "missing";
    if (previous.wellFormed) {
        // The copy was a committed state: taken whole, never mixed with the damaged file's
        // newer lines (a money line of one commit beside the levels of the one before).
        entries_ = std::move(previous.entries);
        logWarning("saved store: %s is %s; took the previous copy whole (%zu entries)", path_.c_str(), what,
                   entries_.size());
    } else {
        // No committed state is left whole: what is readable of either, the newer file winning.
        entries_ = std::move(previous.entries);
        size_t fromBackup = entries_.size();
        for (auto& [key, entry] : parsed.entries)
            entries_.insert_or_assign(key, std::move(entry));
        logWarning("saved store: %s is %s; recovered %zu entries from it and %zu from the previous copy",
                   path_.c_str(), what, parsed.entries.size(), fromBackup);
    }
    if (current)
        keepDamagedCopy(path_);
    save();
}

bool UserDefault::save() {
    // Set first, so that both early returns leave the values marked as pending; only a completed
    // rename clears it.
    unsaved_ = true;
    std::string temporary = path_ + kTemporarySuffix;
    if (!writeFileDurably(temporary, formatStoreText(entries_))) {
        logError("saved store: cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // The backup is made once the new text is flushed to the temporary file, and before the rename
    // replaces the old one. A kill between these steps leaves the old store whole under its own
    // name.
    if (fileIsGood_)
        keepAsBackup(path_, path_ + kBackupSuffix);
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        logError("saved store: cannot replace %s: %s", path_.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!syncFolder(folder_))
        logWarning("saved store: cannot flush the folder %s", folder_.c_str());
    fileIsGood_ = true;
    unsaved_ = false;
    return true;
}

void UserDefault::set(std::string_view key, const StoreEntry& entry) {
    ensureOpen();
    if (!isStorableKey(key)) {
        logWarning("saved store: refused a key that cannot be stored (%zu bytes)", key.size());
        return;
    }
    auto found = entries_.find(key);
    // An equal value skips the disk only when memory and file agree. After a refused write
    // unsaved_ is set, so setting the same value again still reaches save() and retries the whole
    // map.
    if (found != entries_.end() && fileIsGood_ && !unsaved_ && found->second.kind == entry.kind &&
        found->second.intValue == entry.intValue && found->second.boolValue == entry.boolValue)
        return; // already on disk as it is
    if (found != entries_.end())
        found->second = entry;
    else
        entries_.emplace(std::string(key), entry);
    if (isCollecting())
        unsaved_ = true; // the outermost scope commits it
    else
        save();
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) {
    ensureOpen();
    // find() adds no entry for an absent key, which a later save() would otherwise write.
    auto found = entries_.find(key);
    if (found == entries_.end() || found->second.kind != StoreEntry::Kind::Int)
        return defaultValue;
    return found->second.intValue;
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) {
    ensureOpen();
    auto found = entries_.find(key);
    if (found == entries_.end() || found->second.kind != StoreEntry::Kind::Bool)
        return defaultValue;
    return found->second.boolValue;
}

void UserDefault::setIntegerForKey(std::string_view key, int value) {
    StoreEntry entry;
    entry.kind = StoreEntry::Kind::Int;
    entry.intValue = value;
    set(key, entry);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    StoreEntry entry;
    entry.kind = StoreEntry::Kind::Bool;
    entry.boolValue = value;
    set(key, entry);
}

namespace {
const GlobalReset kReset{ResetStage::Device, "saved store", [] { UserDefault::getInstance().reset(); }};
} // namespace

} // namespace engine
