// Modules, courses, delivery locations and training packages whose code an earlier row of their
// table holds, as the national files compare codes (in capitals, without trailing blanks): the
// later rows of twins that the upgrade to the codes' keys kept whole under the key "#" and their
// identity. A look-up by the code finds the earlier row only, and the national export refuses the
// code while both hold it, so each is listed until it is given a code of its own: one count line a
// table, each opening the list of its rows with the code as stored, the name and the key.
#pragma once

#include <memory>
#include <vector>

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"

namespace framework {
class ModelOfTable;
class ModelOfTableString;
}  // namespace framework

class AuditCodesHeldTwiceQuery : public fabrication::Query {
public:
    // The rows of the table of that code key column.
    explicit AuditCodesHeldTwiceQuery(framework::ModelOfTableString* key);
    ~AuditCodesHeldTwiceQuery() override;

    void applyConditions();

    fabrication::StringValue codeKey;
};

class AuditCodesHeldTwice : public Audit {
public:
    explicit AuditCodesHeldTwice(qv::Page* page);
    ~AuditCodesHeldTwice() override;

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "Codes that another row holds, as the national files compare them";

    // The tables whose codes are keyed, in the order of their count lines: modules, courses,
    // delivery locations and training packages; a line's link number is its table's place.
    static constexpr int KindCount = 4;

private:
    std::vector<std::unique_ptr<AuditCodesHeldTwiceQuery>> _queries;
};

class AuditCodesHeldTwicePage : public AuditListPage {
public:
    class CodeGrid : public fabrication::SimpleGridEntry {
    public:
        CodeGrid(fabrication::EntryContainer& page, int kind);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewRecord(var::Identity* identity) override;

        AuditCodesHeldTwiceQuery query;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;

    private:
        int _kind;
    };

    // The rows of the table at that place of the check's count lines.
    explicit AuditCodesHeldTwicePage(int kind);
    static AuditCodesHeldTwicePage* create(int kind);

    CodeGrid grid;

protected:
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
