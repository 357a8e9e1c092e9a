/*
 * Keeps the game's keys and values in an SQLite table, with a lock file that admits one process at
 * a time. OpenSqliteStore makes the folder, takes the lock, and only then opens the database, so a
 * damaged file is never renamed under another running copy. Errors while opening become a sentence
 * in the result; later ones are logged by Get and Set.
 */
#include "platform/desktop/services/SqliteStore.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>
#include <sys/file.h>

#include "platform/base/Log.h"
#include "platform/desktop/services/Database.h"

namespace lake {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

class SqliteStore final : public Store {
public:
    SqliteStore(File lock, Database database) : _lock(std::move(lock)), _database(std::move(database)) {}

    // A failed read is logged and then looks like a missing key.
    std::optional<std::string> Get(std::string_view key) override {
        try {
            Database::Rows rows = _database.Run("SELECT value FROM entries WHERE key = ?", {key});
            if (!rows.empty()) return std::move(rows[0][0].text);
        } catch (const DatabaseError& error) {
            LogError(fmt::format("Could not read \"{}\": {}", key, error.what()));
        }
        return std::nullopt;
    }

    bool Set(std::string_view key, std::string_view value) override {
        try {
            // An unchanged value costs no trip to the disk.
            _database.Run("INSERT INTO entries VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2 WHERE value != ?2",
                          {key, value});
            return true;
        } catch (const DatabaseError& error) {
            LogError(fmt::format("Could not save \"{}\": {}", key, error.what()));
            return false;
        }
    }

private:
    // Members are destroyed in reverse order, so the database is closed before the lock is
    // released. Keep the lock first.
    File _lock;
    Database _database;
};

Database OpenEntries(const std::string& path) {
    Database database(path);
    database.Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // This reads no rows, but preparing it fails if an existing "entries" table lacks these
    // columns, which the statement above would accept. That error counts as damage.
    database.Run("SELECT key, value FROM entries LIMIT 0");
    return database;
}

/// Renames a database and its companion files, and gives the new name.
std::string SetAside(const std::string& path) {
    // The first free number is taken: with "store.sqlite.damaged-1" present, the file becomes
    // "store.sqlite.damaged-2" and its log "store.sqlite.damaged-2-wal", the name under which
    // SQLite looks for it. The database itself moves last, so its old name is not free while its
    // log still lies there.
    int number = 1;
    const auto aside = [&] { return fmt::format("{}.damaged-{}", path, number); };
    while (fs::exists(aside())) ++number;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside() + suffix);
    }
    return aside();
}

Database OpenOrBeginAnew(const std::string& path) {
    try {
        return OpenEntries(path);
    } catch (const DatabaseError& error) {
        // A full disk or a missing permission says nothing against the file, so it must not be set
        // aside. By now the failed connection is closed, and the files can be renamed.
        if (!error.IsDamaged()) throw;
        LogError(fmt::format("The saved game is damaged ({}). It is kept as {}", error.what(), SetAside(path)));
        return OpenEntries(path);
    }
}

OpenedStore Unwritable(const std::string& folder, std::string_view reason) {
    return {.error = fmt::format("The data folder {} cannot be written: {}.", folder, reason)};
}

}  // namespace

OpenedStore OpenSqliteStore(const std::string& folder) {
    try {
        fs::create_directories(folder);
        // The lock goes with the process however it ends; "e" keeps a browser that we start from inheriting it.
        File lock(std::fopen((folder + "/lock").c_str(), "we"), std::fclose);
        if (!lock) return Unwritable(folder, std::generic_category().message(errno));
        // LOCK_NB makes the call return at once instead of waiting for the other copy to quit.
        if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            return {.error = fmt::format("Another copy of the game is already using the data folder {}.", folder)};
        }
        // The lock is moved only when the store is constructed, after the database has opened, so
        // it is held throughout.
        return {.store = std::make_unique<SqliteStore>(std::move(lock), OpenOrBeginAnew(folder + "/store.sqlite"))};
    } catch (const fs::filesystem_error& error) {
        return Unwritable(folder, error.code().message());
    } catch (const DatabaseError& error) {
        return Unwritable(folder, error.what());
    }
}

}  // namespace lake
