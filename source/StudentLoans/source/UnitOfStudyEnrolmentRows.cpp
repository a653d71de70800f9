/*
 * Binds a query on the UnitOfStudyEnrolment table to the fields and the four named sort orders
 * that a list of these rows reads. The initializer lists do all the work: fields attach to the
 * query or to the reference they are reached through, and sort terms attach to an order and to the
 * fields they sort on.
 */
#include "StudentLoans/UnitOfStudyEnrolmentRows.h"

#include "StudentLoansSchema.h"

// The three fields take this reference as their container, not the query, so they belong to the
// enrolment reached through the column.
UnitOfStudyEnrolmentRows::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::UnitOfStudyEnrolment_enrolment),
      status(*this, schema::column::Enrolment_status), course(*this, schema::column::Enrolment_course),
      student(*this, schema::column::Enrolment_student)
{}

// Members are built in the order the class declares them, whatever the order here, so enrolment
// and the sort orders must be declared ahead of the terms that use them. Terms run from the main
// one down: byName has the names, then the student's identifier, then the proposed start.
UnitOfStudyEnrolmentRows::UnitOfStudyEnrolmentRows()
    : Query(schema::table::UnitOfStudyEnrolment), enrolment(*this),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byStartDate(*this, com::String("Start Date"), com::Atom::intern("startDate")),
      byEndDate(*this, com::String("End Date"), com::Atom::intern("endDate")),
      _identifier(byIdentifier, enrolment.student.identifier), _identifierStart(byIdentifier, proposedStartDate),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier), _namesStart(byName, proposedStartDate),
      _start(byStartDate, proposedStartDate),
      _startNames(byStartDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                  enrolment.student.person.name.middle),
      _startIdentifier(byStartDate, enrolment.student.identifier), _end(byEndDate, actualEndDate, proposedEndDate),
      _endNames(byEndDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                enrolment.student.person.name.middle),
      _endIdentifier(byEndDate, enrolment.student.identifier)
{}

UnitOfStudyEnrolmentRows::~UnitOfStudyEnrolmentRows() = default;
