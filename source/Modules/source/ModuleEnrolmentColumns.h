// The columns the module enrolment lists share, over any query whose rows reach the student and
// the course through `enrolment` and have their `module`: the student's identifier, the name
// surname first, which the grid shows and sorts by the person, and the surname and the given
// names apart, as the workbooks write them for a mail merge; the course and the module as the
// grid shows them (one value each, with their links), and their codes and names as the documents
// write them. Each list gives its own captions, widths and outputs.
#pragma once

#include "entries/ListGrid.h"
#include "recordclasses/References.h"
#include "records/TableWriter.h"

namespace modulecolumns {

using fabrication::TableWriter;

inline com::String surnameFirst(PersonRefer& person)
{
    return person.isNull() ? com::String() : person.name.surnameFirst();
}

template <class Q>
constexpr fabrication::TableColumn<Q> studentIdentifier(TableWriter::Column format)
{
    return {.caption = "Identifier",
            .value = [](Q& q) -> fabrication::Value& { return q.enrolment.student.identifier; },
            .format = format};
}

template <class Q>
constexpr fabrication::TableColumn<Q> studentName(TableWriter::Column format, unsigned shown)
{
    return {.caption = "Student",
            .value = [](Q& q) -> fabrication::Value& { return q.enrolment.student.person; },
            .cell = [](Q& q, TableWriter& out) { out.text(surnameFirst(q.enrolment.student.person)); },
            .format = format,
            .shown = shown,
            .wrap = 20};
}

template <class Q>
constexpr fabrication::TableColumn<Q> studentSurname(const char* caption, TableWriter::Column format)
{
    return {.caption = caption,
            .value = [](Q& q) -> fabrication::Value& { return q.enrolment.student.person.name.family; },
            .format = format,
            .shown = TableWriter::Workbook};
}

template <class Q>
constexpr fabrication::TableColumn<Q> studentGivenNames(TableWriter::Column format)
{
    return {.caption = "Given Names",
            .cell = [](Q& q, TableWriter& out) { out.text(q.enrolment.student.person.name.givenNames()); },
            .format = format,
            .shown = TableWriter::Workbook};
}

template <class Q>
constexpr fabrication::TableColumn<Q> course(int wrap)
{
    return {.value = [](Q& q) -> fabrication::Value& { return q.enrolment.course; },
            .shown = TableWriter::Screen,
            .wrap = wrap};
}

template <class Q>
constexpr fabrication::TableColumn<Q> courseCode(const char* caption, TableWriter::Column format, unsigned shown)
{
    return {.caption = caption,
            .value = [](Q& q) -> fabrication::Value& { return q.enrolment.course.identifier; },
            .format = format,
            .shown = shown};
}

template <class Q>
constexpr fabrication::TableColumn<Q> courseName(const char* caption, TableWriter::Column format)
{
    return {.caption = caption,
            .value = [](Q& q) -> fabrication::Value& { return q.enrolment.course.name; },
            .format = format,
            .shown = TableWriter::Workbook};
}

template <class Q>
constexpr fabrication::TableColumn<Q> module(int wrap)
{
    return {.value = [](Q& q) -> fabrication::Value& { return q.module; }, .shown = TableWriter::Screen, .wrap = wrap};
}

template <class Q>
constexpr fabrication::TableColumn<Q> moduleCode(const char* caption, TableWriter::Column format, unsigned shown)
{
    return {.caption = caption,
            .value = [](Q& q) -> fabrication::Value& { return q.module.identifier; },
            .format = format,
            .shown = shown};
}

template <class Q>
constexpr fabrication::TableColumn<Q> moduleName(const char* caption, TableWriter::Column format)
{
    return {.caption = caption,
            .value = [](Q& q) -> fabrication::Value& { return q.module.name; },
            .format = format,
            .shown = TableWriter::Workbook};
}

}  // namespace modulecolumns
