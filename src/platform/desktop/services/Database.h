#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace lake {

/// A failed SQLite call, which tells whether the file itself is at fault.
class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : runtime_error(message), _damaged(damaged) {}

    /// The fault lies in the file's content, not in the disk or the permissions.
    bool IsDamaged() const { return _damaged; }

private:
    bool _damaged;
};

/// An SQLite file in which every finished statement is on disk. All failures are thrown as `DatabaseError`.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string_view>;

    /// One value of a result, read both ways.
    struct Cell {
        int64_t number = 0;
        std::string text;
    };
    using Rows = std::vector<std::vector<Cell>>;

    /// Opens the file for writing, or makes it, and checks that it is whole.
    explicit Database(const std::string& path);

    /// Runs one statement with its "?" bound to the parameters.
    Rows Run(const char* sql, std::initializer_list<Parameter> parameters = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace lake
