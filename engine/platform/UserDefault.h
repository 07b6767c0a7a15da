// The saved store: a flat map from key to integer or boolean, kept in one file (StoreFile.h
// gives its form) in the save folder.
//
// Every write is durable when it returns: the whole store goes to a temporary file, which is
// flushed to disk and renamed over the store file; the folder is flushed too. The copy that was
// good before the write stays beside it ("UserDefault.xml.bak"). A store file damaged later
// (cut short, overwritten with garbage) gives way to that copy whole, since it was a committed
// state and the damaged file's lines may belong to a newer one; only when the copy is damaged
// too is what is readable of both put together. The damage is reported in the log, and the
// damaged file is kept beside the repaired one ("UserDefault.xml.damaged-<UTC time>"). Reads
// never create a key. Main thread only.
//
// Values that belong together go through a CommitScope: while one is alive, writes collect in
// memory (reads see them) and the outermost scope writes them in one durable write when it
// ends, so a kill leaves either the old state or the whole new one.
#pragma once

#include "engine/platform/StoreFile.h"

#include <string>
#include <string_view>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kTemporarySuffix = ".tmp";
    static constexpr const char* kDamagedSuffix = ".damaged-";

    // The engine-wide store. Until open() is called it opens the default folder on first use.
    static UserDefault& getInstance();

    // Collects the store's writes until the outermost scope ends, then commits them at once.
    // Scopes nest; only the outermost commits. A commit the disk refuses is logged and the
    // values stay pending: the next write retries them, like a refused single write.
    class CommitScope {
    public:
        CommitScope(); // on the engine-wide store
        explicit CommitScope(UserDefault& store);
        ~CommitScope();
        CommitScope(const CommitScope&) = delete;
        CommitScope& operator=(const CommitScope&) = delete;

    private:
        UserDefault& store_;
    };

    // The default when the key is absent or holds a value of another kind.
    int getIntegerForKey(std::string_view key, int defaultValue);
    bool getBoolForKey(std::string_view key, bool defaultValue);
    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);

    // The full path of the store file (handed to the host for the cloud copy).
    const std::string& path();

    // Loads the store of a folder (created if missing), replacing what was in memory.
    void open(const std::string& folder);
    // Forgets the open store (the files stay); the next use opens the default folder.
    void reset();
    bool isOpen() const { return !path_.empty(); }
    // Whether a CommitScope is collecting writes.
    bool isCollecting() const { return scopeDepth_ > 0; }

    // $XDG_DATA_HOME/selvarine, else $HOME/.local/share/selvarine, else "./selvarine-save".
    static std::string defaultFolder();

    const StoreEntries& entries() const { return entries_; }

private:
    void ensureOpen();
    void beginScope();
    void endScope();
    void set(std::string_view key, const StoreEntry& entry);
    void load();
    // Writes the whole store durably; false (and logged) when the disk refused it.
    bool save();

    std::string folder_;
    std::string path_;
    StoreEntries entries_;
    // Whether the store file on disk is known to be whole; only such a file becomes the backup.
    bool fileIsGood_ = false;
    // Set when the last write was refused: memory then holds values the file lacks.
    bool unsaved_ = false;
    int scopeDepth_ = 0;
};

} // namespace engine
