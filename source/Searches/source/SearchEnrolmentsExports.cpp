// What the search base gives every export of its own: the search pages add their criteria rows,
// columns and cells around these, which hold the base's (none of their own here).
#include "Searches/SearchEnrolmentsBasePage.h"

void SearchEnrolmentsBasePage::ExcelColumns::add(const com::String& caption, int width)
{
    columns.push_back({.workbookWidth = width});
    headings.push_back({caption});
}

void SearchEnrolmentsBasePage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writeExcelDateCriteria(writer);
    writeExcelTrainerCriterion(writer);
}

void SearchEnrolmentsBasePage::writeExcelDateCriteria(fabrication::TableWriter&) {}

void SearchEnrolmentsBasePage::writeExcelTrainerCriterion(fabrication::TableWriter&) {}

void SearchEnrolmentsBasePage::writeExcelHeadings(ExcelColumns& columns) { writeExcelDateHeadings(columns); }

void SearchEnrolmentsBasePage::writeExcelDateHeadings(ExcelColumns&) {}

void SearchEnrolmentsBasePage::writeExcelRow(fabrication::TableWriter& writer) { writeExcelDateCells(writer); }

void SearchEnrolmentsBasePage::writeExcelDateCells(fabrication::TableWriter&) {}
