// The existing-person check on MariaDB and PostgreSQL: the thread's candidates against those of
// hand-written SQL over the name words, in any case; the person left out in merge mode; the role
// cells; and the page with its answers, from its own menu and from a view page.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "PeopleTestSupport.h"

using namespace peopletest;

namespace {

class ExistingPersonServer : public ExistingPersonServerTest {
protected:
    // The persons whose name words begin with a word of the probe, or born on its date, read by the
    // server's own client, and scored as the check scores them: what the check must list.
    std::vector<std::pair<int, int>> expected(const ExistingPerson& made)
    {
        const ExistingPersonScoring scoring(made);
        std::string rules;
        for (const fabrication::Names* part : {&scoring.surname(), &scoring.givenName(), &scoring.middleNames()}) {
            fabrication::Names::Iterate walk(*part);
            com::String word;
            while (walk.next(word))
                rules += std::string(rules.empty() ? "" : " or ") +
                    "exists (select * from [PersonNames] n join [Word] w on w.[_identity] = n.[word] where n.[person] "
                    "= p.[_identity] and lower(w.[word]) like lower('" +
                    word.text() + "%'))";
        }
        if (!made.dob.isNull()) {
            com::Calendar date;
            date.setClock(made.dob);
            char literal[32];
            std::snprintf(literal, sizeof literal, "%04d-%02d-%02d", int(date.year), int(date.month), int(date.day));
            rules += std::string(rules.empty() ? "" : " or ") + "p.[dob] = '" + literal + "'";
        }
        std::string sql = "select p.[_identity], p.[surname], p.[givenName], p.[middleNames], p.[dob] from [Person] p "
                          "where " +
            rules + " order by p.[_identity]";
        std::vector<std::pair<int, int>> found;
        std::stringstream lines(other(sql));
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> fields;
            std::string field;
            for (char c : line + "\t") {
                if (c == '\t' || c == '|') {
                    fields.push_back(field == "NULL" ? "" : field);
                    field.clear();
                } else {
                    field += c;
                }
            }
            if (fields.size() < 5 || fields[0].empty() || !std::isdigit(static_cast<unsigned char>(fields[0][0])))
                continue;
            com::Clock dob;
            if (!fields[4].empty())
                dob = day(std::stoi(fields[4].substr(8, 2)), std::stoi(fields[4].substr(5, 2)),
                          std::stoi(fields[4].substr(0, 4)));
            int score = 0;
            if (scoring.score(com::String(fields[1].c_str()), com::String(fields[2].c_str()),
                              com::String(fields[3].c_str()), dob, score))
                found.emplace_back(std::stoi(fields[0]), score);
        }
        std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return found;
    }
    // The same lists compared as sets of pairs: the database's order of equal scores is its own.
    static std::vector<std::pair<int, int>> sorted(std::vector<std::pair<int, int>> list)
    {
        std::sort(list.begin(), list.end(),
                  [](auto& a, auto& b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        return list;
    }
};

TEST_P(ExistingPersonServer, FindsWhatTheWordsFindInAnyCaseAndScoresIt)
{
    const com::Clock birthday = day(3, 4, 1990);
    const int smithJohn = person("Smith", "John", "", birthday);
    const int smithsonJohnny = person("SMITHSON", "johnny");
    const int swapped = person("John", "Smith");
    const int smithMaryBorn = person("Smith", "Mary", "", birthday);
    person("Smith", "Mary", "", day(1, 1, 1980));
    person("Brown", "Ann");
    const int bornOnly = person("Nguyen", "Anh", "", birthday);
    const int jo = person("O'Brien-Smith", "Jo");

    for (const char* surname : {"Smith", "smith", "SMITH", "sMiTh"}) {
        SCOPED_TRACE(surname);
        ExistingPerson* made = probe(surname, "John", "", birthday);
        const auto found = search(*made);
        EXPECT_EQ(sorted(expected(*made)), sorted(found));
        const std::vector<std::pair<int, int>> scores = {
            {smithJohn, 0}, {smithsonJohnny, 2}, {swapped, 4}, {smithMaryBorn, 8}, {bornOnly, 16}};
        EXPECT_EQ(scores, sorted(found));
    }
    // "Jo" finds John (partial); "John" does not find Jo, whose other words are found.
    ExistingPerson* shortProbe = probe("obrien", "JO");
    EXPECT_EQ(sorted(expected(*shortProbe)), sorted(search(*shortProbe)));
    for (const auto& [identity, score] : search(*shortProbe))
        EXPECT_NE(identity, bornOnly);
    const auto joFound = search(*probe("Smith", "Jo"));
    EXPECT_NE(joFound.end(),
              std::find_if(joFound.begin(), joFound.end(), [&](auto& each) { return each.first == smithJohn; }));
    const auto johnFound = search(*probe("Brien", "John"));
    EXPECT_EQ(johnFound.end(),
              std::find_if(johnFound.begin(), johnFound.end(), [&](auto& each) { return each.first == jo; }));
}

TEST_P(ExistingPersonServer, MergeModeNeverListsTheExcludedPerson)
{
    const int first = person("Smith", "John");
    const int second = person("Smith", "John");
    // Without a sort order the database gives equal candidates in an order of its own.
    std::vector<std::pair<int, int>> both = search(*probe("Smith", "John"));
    std::sort(both.begin(), both.end());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{first, 0}, {second, 0}}), both);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{second, 0}}), search(*probe("Smith", "John"), first));
}

TEST_P(ExistingPersonServer, TheRoleCellNamesEachRole)
{
    const int both = person("Smith", "John");
    student(both, "S100");
    user(both, "jsmith");
    const int teacher = person("Smith", "Johanna");
    trainer(teacher);
    const int twice = person("Smith", "Johnny");
    const int acme = employer("Acme"), bolt = employer("Bolt");
    contact(twice, acme);
    contact(twice, bolt);
    const int once = person("Smith", "Joan");
    contact(once, acme);

    showPage(ExistingPersonPage::createForAdding(probe("Smith", "Jo")));
    const std::vector<std::string> lines = document();
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    for (const char* cell :
         {"Student: S100", "User: jsmith", "Trainer", "Contact @ 2 Employers", "Contact @ 1 Employer"})
        EXPECT_NE(std::string::npos, text.find(cell)) << cell << "\n" << text;
    EXPECT_LT(text.find("Student: S100"), text.find("User: jsmith")) << text;
}

ODBC_ON_BOTH_SERVERS(ExistingPersonServer);

}  // namespace
