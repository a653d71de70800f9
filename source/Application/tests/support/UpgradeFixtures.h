// The fixture scripts of the upgrade's tests (tests/support/upgrade-*.sql): what a database of an
// old version holds beside the present schema, one statement a line with names in brackets; a
// line that begins with a product's name ("mariadb: ", "postgresql: ") runs only on that product.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace apptest {

// The statements of the script for the product, in order; none when the file cannot be read.
inline std::vector<std::string> fixtureStatements(const char* file, bool postgres, bool& found)
{
    std::ifstream in(std::string(VANTO_SOURCE_DIR) + "/source/Application/tests/support/" + file);
    found = bool(in);
    std::vector<std::string> statements;
    const std::string own = postgres ? "postgresql: " : "mariadb: ";
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.rfind("--", 0) == 0)
            continue;
        if (line.rfind("mariadb: ", 0) == 0 || line.rfind("postgresql: ", 0) == 0) {
            if (line.rfind(own, 0) != 0)
                continue;
            line = line.substr(own.size());
        }
        statements.push_back(line);
    }
    return statements;
}

}  // namespace apptest
