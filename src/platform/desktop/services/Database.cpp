#include "platform/desktop/services/Database.h"

#include <sqlite3.h>

namespace lake {
namespace {

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay in place
// until the statement is finalized. Run finalizes before it returns, while its caller's arguments
// still live.
int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // A view of nothing may have no address, which SQLite would take for NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::vector<Database::Cell> ReadRow(sqlite3_stmt* statement) {
    std::vector<Database::Cell> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Database::Cell& cell = row.emplace_back();
        cell.number = sqlite3_column_int64(statement, column);
        // The text is fetched before its byte count, since fetching may convert the value and so
        // change its length. A NULL leaves the cell with 0 and an empty text.
        if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            cell.text.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a connection even when opening fails. It is owned before the check, so
    // that it gets closed and can still supply the error message.
    _connection.reset(connection);
    Check(opened);
    if (sqlite3_db_readonly(connection, "main")) throw DatabaseError("the file is read-only", false);
    sqlite3_busy_timeout(connection, 1000);

    // Closing a damaged file must not fold its log into it: someone may yet rescue the two.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Rows findings = Run("PRAGMA quick_check(1)");
    if (findings.at(0).at(0).text != "ok") throw DatabaseError(findings[0][0].text, true);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

Database::Rows Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter));

    Rows rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file's format or tables are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged);
}

}  // namespace lake
