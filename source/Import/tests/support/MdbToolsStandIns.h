// Small python3 stand-ins of mdb-tables, mdb-schema and mdb-export on the PATH (mdbtools only
// reads, so no real Access file can be made here), and the test's MariaDB server as the server of
// the scratch copies. The "file" is a JSON description of its tables that the stand-ins print as
// the real programs do: text and dates quoted, quotes doubled, NULL as an unquoted empty field,
// everything in UTF-8; a table's "raw" text is printed as its export unchanged, its "indexes" after
// its schema. Each call is logged to MDB_STANDIN_LOG.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "EnvironmentScope.h"
#include "Import/AccessFileCopy.h"
#include "TestDatabase.h"
#include "odbc/odbcDatabase.h"

namespace mdbstandins {

const char* const StandIn = R"PY(#!/usr/bin/python3
import json, os, sys
tool = os.path.basename(sys.argv[0])
args = sys.argv[1:]
log = os.environ.get("MDB_STANDIN_LOG")
if log:
    with open(log, "a") as f:
        f.write(tool + " " + " ".join(args) + "\n")
def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)
out = sys.stdout.buffer
if tool == "mdb-tables":
    for name in load(args[-1]):
        out.write((name + "\n").encode())
elif tool == "mdb-schema":
    table = args[args.index("-T") + 1]
    data = load(args[-2])[table]
    out.write(b"-- MDB Tools - A library for reading MS Access database files\n\n")
    out.write(("CREATE TABLE `%s`\n (\n" % table).encode())
    cols = data["columns"]
    for i, (name, kind) in enumerate(cols):
        out.write(("\t`%s`\t\t\t%s%s\n" % (name, kind, ", " if i + 1 < len(cols) else "")).encode())
    out.write(b");\n\n")
    if "--no-indexes" not in args:
        # As mdbtools 1.0.0's MySQL backend prints them: [name, kind, columns], a column with a
        # leading "-" in descending order.
        q = lambda name: "`" + name.replace("`", "``") + "`"
        out.write(b"-- CREATE INDEXES ...\n")
        for name, kind, keys in data.get("indexes", []):
            keyed = ", ".join(q(k.lstrip("-")) + (" DESC" if k.startswith("-") else "") for k in keys)
            if kind == "primary":
                out.write(("ALTER TABLE %s ADD PRIMARY KEY (%s);\n" % (q(table), keyed)).encode())
            else:
                unique = " UNIQUE" if kind == "unique" else ""
                out.write(("ALTER TABLE %s ADD%s INDEX %s (%s);\n" % (q(table), unique, q(name), keyed)).encode())
        out.write(b"\n")
else:
    data = load(args[-2])[args[-1]]
    if "raw" in data:
        out.write(data["raw"].encode())
        sys.exit(0)
    cols = data["columns"]
    out.write((",".join(c[0] for c in cols) + "\n").encode())
    for row in data["rows"]:
        fields = []
        for (name, kind), value in zip(cols, row):
            if value is None:
                fields.append("")
            elif kind.startswith("varchar") or kind in ("text", "datetime"):
                fields.append('"' + str(value).replace('"', '""') + '"')
            else:
                fields.append(str(value))
        out.write((",".join(fields) + "\n").encode())
)PY";

// Puts the stand-ins in folder/bin before the PATH for the scope's time and makes the test's MariaDB
// server the scratch server; answers the server replaced.
inline AccessFileCopy::ScratchServer install(const std::filesystem::path& folder,
                                             testing_support::EnvironmentScope& environment)
{
    std::filesystem::create_directories(folder / "bin");
    for (const char* tool : {"mdb-tables", "mdb-schema", "mdb-export"}) {
        std::filesystem::path path = folder / "bin" / tool;
        std::ofstream(path) << StandIn;
        ::chmod(path.c_str(), 0755);
    }
    const char* path = std::getenv("PATH");
    environment.set("PATH", (folder / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
    environment.set("MDB_STANDIN_LOG", (folder / "calls.log").string());
    return AccessFileCopy::installScratchServer([](com::Critical* lock, const com::String& database) {
        std::string text = testsupport::connectionString(testsupport::Server::MariaDB, database.cString());
        return odbc::Database::open(lock, com::String(text.c_str()), com::String("scratch"));
    });
}

}  // namespace mdbstandins
