// The data audits of the home page: checks that each count one kind of suspect row, and the
// writer that runs up to twenty of them with one database request and writes what they found.
//
// A run asks every check twice, in the order they were added. In the first pass (the writer is
// collecting, `isCollecting()`) a check that can report appends its statements to the writer's
// batch (`Query::writeCount`, `Query::writeSelect`) and writes nothing; a check that cannot apply
// appends nothing. In the second pass it reads exactly the results it appended, in the same
// order (`Query::readCount`, or `Query::bindColumns` and `Query::fetch`), whether or not it will
// report: the first read sends the whole batch, each later read takes the next result set, so a
// check that reads one result too few hands the next check the wrong one. A check with something
// to report then writes one heading, and for each group a label followed by its count lines;
// a count is written only when it is above zero:
//
//     void AuditClosedEnrolments::run(AuditWriter& writer)
//     {
//         if (writer.isCollecting()) {
//             _query.applyConditions();
//             _query.writeCount(writer);
//             return;
//         }
//         const std::int32_t count = _query.readCount(writer);
//         if (count <= 0)
//             return;
//         writer.heading("Closed {Enrolment|s} with active {Module|s}");
//         writer.label("{Enrolment|s}");
//         writer.lineFormat(CHOICE(Entry, enrolment), "%d {Enrolment|s}", count);
//         writer.setLinkInteger(1);   // only when open() must tell the lines apart
//     }
//
// A count line is greyed by the view right of the entry its page lists. A live line's click asks
// that right again, since the block may have been drawn before the right went: refused, it says
// so in the line's words with the right the roles do not give; allowed, it reaches `Audit::open`
// of the check that wrote it, with the owner page and the link (whose number
// `fabrication::linkNumber` reads back); open pushes the list page on the owner page, or opens a
// page of another module through `PageFactories`.
//
// A check is not reference counted: its owner page holds it by value for its whole life and does
// not retain it in turn (the check keeps a plain pointer to the page). The writer lives on the
// page's stack for one write of its body and owns neither the checks nor the section. GUI thread
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/FormWriter.h"
#include "records/MultipleCommand.h"

namespace fabrication {
class SectWriter;
}
namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Link;
class Page;
}  // namespace qv

class AuditWriter;

class Audit : public com::DisableCopying {
public:
    // The page must be a live object (assertion on "page").
    explicit Audit(qv::Page* page);
    ~Audit() override;

    // Called twice a run; see above.
    virtual void run(AuditWriter& writer) = 0;
    // The user clicked one of this check's count links.
    virtual void open(qv::Page* page, qv::Link* link) = 0;

    // The click target of every live count line the check writes: e::AccessDenied in the line's
    // words when the view right that greys it, asked now, denies it; else open.
    void linkClicked(qv::Link* link);
    qv::Page* page() const { return _page; }

private:
    friend class AuditWriter;
    // A live line of the last run: its link, the entry whose view right greys it (null: none)
    // and its words.
    struct Line {
        com::Retained<qv::Link> link;
        framework::ModelOfChoiceItem* viewEntry;
        com::String text;
    };

    qv::Page* _page;
    std::vector<Line> _lines;
};

class AuditWriter : public fabrication::MultipleCommand {
public:
    static constexpr int Capacity = 20;

    // On a new command of the application's database that takes several statements at once.
    explicit AuditWriter(fabrication::SectWriter& section);
    ~AuditWriter() override;

    // More than Capacity checks: assertion "_count<sizeOfArray(_array)".
    void add(Audit* check);
    // Both passes over every check, then the command is ready for another batch. Database errors
    // reach the caller with their context; nothing is caught.
    void run();

    // ---- For the checks, in the second pass ------------------------------------------------
    // Starts a finding; the first heading of the writer begins its form in the section.
    void heading(const com::String& text);
    // Each of these needs a heading first in this run (assertion "_ready").
    void label(const com::String& text);
    // A live link unless the view right on the entry denies it, else greyed text that makes no
    // link; null: a line no right greys.
    void line(framework::ModelOfChoiceItem* viewEntry, const com::String& text);
    void lineFormat(framework::ModelOfChoiceItem* viewEntry, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // The number, object or state of the last line's link; nothing when it made none.
    void setLinkInteger(int number);
    void setLinkObject(com::Object* object);

    int count() const { return _count; }
    Audit* current() const { return _current; }
    bool ready() const { return _ready; }

private:
    void requireReady(int line) const;

    Audit* _array[Capacity] = {};
    int _count = 0;
    Audit* _current = nullptr;
    bool _first = true;
    fabrication::FormWriter _form;
    fabrication::SectWriter& _section;
    bool _ready = false;
    // The link of the last line; null after a greyed one.
    com::Retained<qv::Link> _link;
    // Lines of one group share the label's cell, one line each.
    bool _lineInCell = false;
};
