// The companions' schema of the tests: an owner with a preloaded child list keyed by a
// classification of codes A, B and C, a plain child list and an extension; a dependant table
// reached through an extension of its own, with children; a super table; an affected total; and a
// composite batch of preloaded events. The same tables on a real server carry foreign keys, so a
// wrong save or delete order fails there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "RecordTestSupport.h"
#include "StreamTestSupport.h"
#include "records/ClassificationValue.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/RecordPart.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"

namespace recordtest {

// Builds table models in memory, the record structs that map them, and the matching tables on a
// server. The tables and most of their fields come from member initialisers; the constructor body
// then loads a catalogue and adds the two classification fields that need it. The record structs
// take their field pointers from a CompanionSchema, and the factories of the child lists hold it
// by reference, so the schema has to outlive the records. LoggedText values report what they read
// to one shared log.
struct CompanionSchema {
    CompanionSchema()
    {
        schematest::CatalogueClassification kinds("Kind", "Kind", 1);
        kinds.codes = {{"A", "Alpha"}, {"B", "Beta"}, {"C", "Gamma"}};
        // bindCatalogue() takes no argument and works on the catalogue set just before it, so
        // writing, creating, setting and binding must keep this order.
        streamtest::writeFile(folder.file("catalogue.cff").native(), schematest::classificationCatalogue({kinds}));
        catalogue = cat::Schema::create(folder.file("catalogue.cff"));
        framework::ModelOfClassification::setCatalogue(catalogue);
        framework::ModelOfClassification::bindCatalogue();
        schematest::readClassifications(framework.get(),
                                        "<application><classification name=\"Kind\" length=\"1\"/>"
                                        "</application>");
        // An EXPECT, because gtest's fatal assertions return from the function and cannot be used
        // in a constructor; the body goes on after a failure.
        EXPECT_TRUE(framework->findClassificationByName(kind, schematest::atom("Kind")));
        // The member initialisers made line and event before this body ran, so kind is added to
        // each after its other fields: after owner and amount in Line, after batch and label in
        // Event.
        lineKind = classification(line, "kind");
        eventKind = classification(event, "kind");
        // The table below takes null there, as a save without the other row writes it.
        derivedOther->setNullable(true);
    }
    // Clears the static setting while the catalogue member still holds its object.
    ~CompanionSchema() { framework::ModelOfClassification::setCatalogue(nullptr); }

    // Usable only once kind has been found, which is why lineKind and eventKind start as null.
    framework::ModelOfTableClassification* classification(framework::ModelOfTable* table, const char* name)
    {
        auto* made = schematest::addField<framework::ModelOfTableClassification>(table, name);
        made->setClassification(kind);
        return made;
    }

    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> catalogue;
    schematest::CurrentFramework framework;
    framework::ModelOfClassification* kind = nullptr;
    using F = framework::ModelOfTableField*;
    using R = framework::ModelOfTableRefer*;
    using T = framework::ModelOfTable*;

    // Initialisers run in declaration order: a table must stand above its fields and above the
    // tables that refer to it, or an unset pointer would be passed on.
    T owner = schematest::makeTable("Owner", false);
    F ownerName = Schema::field(owner, "name", framework::frameworkType::string);
    R ownerMentor = Schema::referTo(owner, "mentor", owner);
    T line = schematest::makeTable("Line", false);
    R lineOwner = Schema::referTo(line, "owner", owner);
    framework::ModelOfTableClassification* lineKind = nullptr;
    F lineAmount = Schema::field(line, "amount", framework::frameworkType::number);
    T note = schematest::makeTable("Note", false);
    R noteOwner = Schema::referTo(note, "owner", owner);
    F noteBody = Schema::field(note, "body", framework::frameworkType::string);
    T extra = schematest::makeTable("OwnerExtra", false);
    R extraOwner = Schema::referTo(extra, "owner", owner);
    F extraText = Schema::field(extra, "extra", framework::frameworkType::string);

    T ticket = schematest::makeTable("Ticket", false);
    F ticketLabel = Schema::field(ticket, "label", framework::frameworkType::string);
    T link = schematest::makeTable("TicketLink", false);
    R linkTicket = Schema::referTo(link, "ticket", ticket);
    // Of the two references only linkTicket ties the row to the record it extends; linkOwner is an
    // ordinary value of TicketLink.
    R linkOwner = Schema::referTo(link, "owner", owner);
    T stub = schematest::makeTable("Stub", false);
    R stubTicket = Schema::referTo(stub, "ticket", ticket);
    F stubLabel = Schema::field(stub, "label", framework::frameworkType::string);

    T base = schematest::makeTable("Base", false);
    F baseTitle = Schema::field(base, "title", framework::frameworkType::string);
    T derived = schematest::makeTable("Derived", false);
    // Refers to the same table as derivedBase, so a Derived row can hold two different Base
    // identities.
    R derivedOther = Schema::referTo(derived, "other", base);
    R derivedBase = Schema::referTo(derived, "base", base);
    F derivedText = Schema::field(derived, "text", framework::frameworkType::string);

    T total = schematest::makeTable("Total", false);
    F totalSum = Schema::field(total, "sum", framework::frameworkType::number);
    T entry = schematest::makeTable("Entry", false);
    R entryTotal = Schema::referTo(entry, "total", total);
    F entryAmount = Schema::field(entry, "amount", framework::frameworkType::number);

    T batch = schematest::makeTable("Batch", false);
    F batchTitle = Schema::field(batch, "title", framework::frameworkType::string);
    T event = schematest::makeTable("Event", false);
    R eventBatch = Schema::referTo(event, "batch", batch);
    framework::ModelOfTableClassification* eventKind = nullptr;
    F eventLabel = Schema::field(event, "label", framework::frameworkType::string);
};

// The texts a value read, in order: shows the order in which rows were visited.
inline std::vector<std::string>& readLog()
{
    // One log for the whole process, as the function is inline. Nothing here empties it, so a test
    // clears it through the returned reference before it compares, or texts from earlier reads are
    // still there.
    static std::vector<std::string> log;
    return log;
}

class LoggedText : public TextValue {
public:
    using TextValue::TextValue;
    void getData(odbc::Command& command, std::uint16_t& column) override
    {
        // The base class reads first, as storage holds this row's value only afterwards. Rows
        // reading x, null and y leave x, NULL, y in the log.
        TextValue::getData(command, column);
        readLog().push_back(storage.isNull() ? "NULL" : storage.text());
    }
};

struct Owner;

// The reference to the owner goes to RecordChild instead of being a value here, and the values
// attach to record(), where a struct derived from Record passes *this.
struct Line : fabrication::RecordChild<Owner> {
    explicit Line(CompanionSchema& s)
        : RecordChild(s.lineOwner), kind(record(), s.lineKind), amount(record(), s.lineAmount)
    {
        // Done in the body because kind must be constructed first. Note makes no such call, so its
        // list stays the plain one.
        setPreloadValue(kind);
    }
    fabrication::ClassificationValue kind;
    IntegerValue amount;
};

struct Note : fabrication::RecordChild<Owner> {
    explicit Note(CompanionSchema& s) : RecordChild(s.noteOwner), body(record(), s.noteBody) {}
    TextValue body;
};

struct OwnerExtra : fabrication::RecordExtend_ {
    OwnerExtra(fabrication::Record& parent, CompanionSchema& s)
        : RecordExtend_(&parent, s.extraOwner), text(*this, s.extraText)
    {}
    TextValue text;
};

struct Owner : fabrication::Record {
    explicit Owner(CompanionSchema& s)
        : Record(s.owner), name(*this, s.ownerName), lines(*this, [&s] { return new Line(s); }),
          notes(*this, [&s] { return new Note(s); }), extra(*this, s)
    {}
    TextValue name;
    fabrication::RecordChildren<Owner, Line> lines;
    fabrication::RecordChildren<Owner, Note> notes;
    OwnerExtra extra;
};

struct Ticket;

// Its label is a LoggedText, so reading a ticket's stubs adds an entry to readLog() for each row.
struct Stub : fabrication::RecordChild<Ticket> {
    explicit Stub(CompanionSchema& s) : RecordChild(s.stubTicket), label(record(), s.stubLabel) {}
    LoggedText label;
};

struct TicketLink : fabrication::RecordExtend_ {
    TicketLink(fabrication::Record& parent, CompanionSchema& s)
        : RecordExtend_(&parent, s.linkTicket), owner(*this, s.linkOwner)
    {}
    fabrication::ReferValue owner;
};

struct Ticket : fabrication::Record {
    explicit Ticket(CompanionSchema& s)
        : Record(s.ticket), label(*this, s.ticketLabel), link(*this, s), stubs(*this, [&s] { return new Stub(s); })
    {}
    TextValue label;
    TicketLink link;
    fabrication::RecordChildren<Ticket, Stub> stubs;
};

// Takes the SuperValue that holds it and passes it on to Record; title attaches to the Base row,
// not to the row that extends it.
struct BaseRecord : fabrication::Record {
    BaseRecord(CompanionSchema& s, fabrication::SuperValue* owner) : Record(s.base, owner), title(*this, s.baseTitle) {}
    TextValue title;
};

// A row that extends a Base row; with the reference to another Base row declared first, the super
// row is joined under an alias of its own.
struct Derived : fabrication::Record {
    Derived(CompanionSchema& s, bool withOther)
        : Record(s.derived),
          other(withOther ? std::make_unique<fabrication::ReferValue>(*this, s.derivedOther) : nullptr),
          base(*this, s.derivedBase, s), text(*this, s.derivedText)
    {}
    // Must stay above base, because members are constructed in declaration order and that puts
    // this reference first. It is null when withOther is false, so only records made with true may
    // use it.
    std::unique_ptr<fabrication::ReferValue> other;
    fabrication::SuperValueOf<BaseRecord> base;
    TextValue text;
};

// Unlike Line, a full Record that keeps the reference to its batch as an ordinary value.
struct BatchEvent : fabrication::Record {
    explicit BatchEvent(CompanionSchema& s)
        : Record(s.event), batch(*this, s.eventBatch), kind(*this, s.eventKind), label(*this, s.eventLabel)
    {}
    fabrication::ReferValue batch;
    fabrication::ClassificationValue kind;
    TextValue label;
};

struct Batch;

// Makes a BatchEvent part of a Batch; kind is inherited and already constructed when the body
// names it as the preload value.
struct EventPart : fabrication::RecordPart<Batch, BatchEvent> {
    explicit EventPart(CompanionSchema& s) : RecordPart(s) { setPreloadValue(kind); }
};

struct Batch : fabrication::Record {
    explicit Batch(CompanionSchema& s)
        : Record(s.batch), title(*this, s.batchTitle), events(*this, [&s] { return new EventPart(s); })
    {}
    TextValue title;
    fabrication::RecordParts<Batch, EventPart> events;
};

// The tables on a server, with their foreign keys.
inline void createCompanionTables(odbc::Command& command, bool mariaDB)
{
    // Starts with a comma so that it can follow a column list: for owner and Owner it gives ",
    // foreign key ([owner]) references [Owner] ([_identity])".
    auto key = [](const char* column, const char* table) {
        return std::string(", foreign key ([") + column + "]) references [" + table + "] ([_identity])";
    };
    // A table has to exist before a foreign key can name it, so Owner comes before Line, Note and
    // OwnerExtra. mentor gets no key, so the server does not check it against Owner.
    createTable(command, mariaDB, "Owner", "[name] varchar(40) null, [mentor] integer null");
    // The joined string is a temporary that lives to the end of the whole call, so its c_str()
    // stays valid while createTable() runs.
    createTable(
        command, mariaDB, "Line",
        ("[owner] integer not null, [kind] varchar(1) null, [amount] integer null" + key("owner", "Owner")).c_str());
    createTable(command, mariaDB, "Note",
                ("[owner] integer not null, [body] varchar(40) null" + key("owner", "Owner")).c_str());
    createTable(command, mariaDB, "OwnerExtra",
                ("[owner] integer not null, [extra] varchar(40) null" + key("owner", "Owner")).c_str());
    createTable(command, mariaDB, "Ticket", "[label] varchar(40) null");
    // Needs both Ticket and Owner in place. ticket is required, while owner may be null but
    // otherwise has to match a row.
    createTable(
        command, mariaDB, "TicketLink",
        ("[ticket] integer not null, [owner] integer null" + key("ticket", "Ticket") + key("owner", "Owner")).c_str());
    createTable(command, mariaDB, "Stub",
                ("[ticket] integer not null, [label] varchar(40) null" + key("ticket", "Ticket")).c_str());
    createTable(command, mariaDB, "Base", "[title] varchar(40) null");
    // Only base has a key: a row needs an existing Base row there, but other may be null or hold
    // an identity that no row has.
    createTable(
        command, mariaDB, "Derived",
        ("[other] integer null, [base] integer not null, [text] varchar(40) null" + key("base", "Base")).c_str());
    createTable(command, mariaDB, "Total", "[sum] integer null");
    // An entry can stand without a total, but a number in total must match a Total row.
    createTable(command, mariaDB, "Entry",
                ("[total] integer null, [amount] integer null" + key("total", "Total")).c_str());
    createTable(command, mariaDB, "Batch", "[title] varchar(40) null");
    // batch is required and keyed, so events go in after their batch and are deleted before it.
    createTable(
        command, mariaDB, "Event",
        ("[batch] integer not null, [kind] varchar(1) null, [label] varchar(40) null" + key("batch", "Batch")).c_str());
}

}  // namespace recordtest
