#pragma once
// A strict replay connection: it answers exactly the SQL texts recorded in a script and fails with
// a clear error on any other SQL. It stands in for servers that cannot run here, so the readers of
// those kinds are tested against recorded catalogue answers.
//
// Opened through createConnection with "Provider=Replay;Data Source=<script file>", or built
// directly from script text. Script format (UTF-8, one directive per line, "#" starts a comment
// line outside a SQL block):
//
//   @provider SQLOLEDB.1                 providerName()
//   @default-database Sales              defaultDatabase()
//   @property Current Catalog=Sales      property("Current Catalog")
//   @open-error Login failed             open() raises this text
//   @tables Customer<TAB>Orders          tableNames()
//   @sql                                 the SQL text follows, up to the next line starting with "@";
//   SELECT name FROM sysobjects          its lines are joined with "\n" and matched exactly
//   @param name=value                    (optional) parameters the statement must be given, in order
//   @columns name<TAB>id                 columns of the answer
//   @row Customer<TAB>1                  one row per line; "\N" is null; "\t" "\n" "\\" escape
//   @affected 3                          for statements run by execute()
//   @error Invalid object name 'x'.      the statement raises this text instead
//   @schema COLUMNS<TAB>restriction...   like @sql but answers schema() for that rowset and
//                                        restrictions (TABLES, VIEWS, COLUMNS, PRIMARY_KEYS,
//                                        FOREIGN_KEYS), followed by @columns/@row lines
//
// Values are text; the typed getters of Value convert them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "dbaccess/db_access.h"

namespace wf::db {

struct ReplayScript;

// Parses a script; raises DbError naming the line when it is malformed.
std::shared_ptr<const ReplayScript> parseReplayScript(const std::string& text);
std::shared_ptr<const ReplayScript> loadReplayScript(const std::filesystem::path& file);

std::unique_ptr<Connection> createReplayConnection(std::shared_ptr<const ReplayScript> script,
                                                   const std::string& connStr = {});

}  // namespace wf::db
