/*
 * Checks that the store keeps its values through the things that can go wrong on disk: awkward
 * text, a folder in use or impossible to write, damaged files and a full disk. Most steps close a
 * store and open the folder again, since only then do values have to come from the file.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/base/Files.h"
#include "platform/desktop/services/SqliteStore.h"
#include "support/TempFolder.h"

namespace lake {
namespace {

using testing::HasSubstr;

TEST(SqliteStore, KeepsAnyTextFromOneRunToTheNext) {
    const TempFolder temp;
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end. Its 30 bytes are 26 of SQL, the zero and three for "湖".
    const std::string awkward("'); DROP TABLE entries; --\0湖", 30);
    {
        const auto store = OpenSqliteStore(temp / "new/folder").store;
        store->Set(awkward, "first");
        store->Set(awkward, awkward);
        store->Set("empty", {});
    }
    const auto store = OpenSqliteStore(temp / "new/folder").store;
    EXPECT_EQ(store->Get(awkward), awkward);
    EXPECT_EQ(store->Get("empty"), "");
    EXPECT_EQ(store->Get("absent"), std::nullopt);
}

TEST(SqliteStore, RefusesAFolderInUseAndOneThatCannotBeWritten) {
    const TempFolder temp;
    // Held until the end of the test, since the folder is in use only while this store lives.
    const OpenedStore first = OpenSqliteStore(temp.Path());
    EXPECT_THAT(OpenSqliteStore(temp.Path()).error, HasSubstr("Another copy"));

    WriteFile(temp / "file", "");
    // "file" is a plain file, so no folder can be made beneath it, whatever rights the test runs
    // with.
    EXPECT_THAT(OpenSqliteStore(temp / "file/data").error, HasSubstr("cannot be written"));
}

TEST(SqliteStore, SetsEachDamagedFileAsideAndStartsAnew) {
    const TempFolder temp;
    // The store is a temporary and closes at the end of this statement, before its file is read.
    OpenSqliteStore(temp.Path()).store->Set("profile", std::string(50'000, 'x'));
    const std::string whole = *ReadFile(temp / "store.sqlite");
    std::string scribbled = whole;
    // The first 4096 bytes, with SQLite's header, stay intact, so the file still looks like a
    // database and the damage lies further in.
    scribbled.replace(4096, 4096, 4096, '\xAA');

    const std::vector<std::string> damaged = {"not a database", whole.substr(0, whole.size() / 2), scribbled};
    for (const std::string& bytes : damaged) {
        WriteFile(temp / "store.sqlite", bytes);
        const OpenedStore opened = OpenSqliteStore(temp.Path());
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->Get("profile"), std::nullopt);
        EXPECT_TRUE(opened.store->Set("profile", "new"));
    }
    for (size_t index = 0; index < damaged.size(); ++index) {
        // Damaged files are numbered from 1 in the order they were found, and their bytes are kept
        // as they were.
        EXPECT_TRUE(ReadFile(temp / ("store.sqlite.damaged-" + std::to_string(index + 1))) == damaged[index]);
    }
}

TEST(SqliteStore, AFullDiskLeavesTheEarlierValueWhole) {
    const TempFolder temp;
    const auto store = OpenSqliteStore(temp.Path()).store;
    store->Set("profile", "earlier");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit on file size stands in for the full disk. The hard limit stays as it was, because an
    // ordinary process could not raise it again.
    const rlimit tight{.rlim_cur = 100'000, .rlim_max = usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = store->Set("profile", std::string(500'000, 'x'));
    // Put back before the checks, as the last Set has to succeed on the same open store.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(store->Get("profile"), "earlier");
    EXPECT_TRUE(store->Set("profile", "later"));
}

}  // namespace
}  // namespace lake
