// The pickers of one enrolment's rows share EnrolmentRowsPicker: the answer set, the select
// link's pattern, the title, "Cancel" and the choice that completes the step. Its first user is
// the picker of one enrolment's module enrolments: the module enrolments grid of the enrolment
// (the course's folders with the module enrolments filed in them, then those no folder of the
// course holds) in which the user highlights one or several rows and chooses them with the select
// link, whose wording is the opener's pattern ("Add {} to {Event}"). Only module enrolments of the
// enrolment are listed, so no other identity can reach the answer.
//
// The opener gives the answer set, which the page retains; choosing replaces what the set held
// (the module enrolment picker adds to it) and completes the page's step. "Cancel" steps back and
// leaves the set untouched. GUI thread only.
#pragma once

#include <cstdint>

#include "Modules/ModuleEnrolmentsGrid.h"
#include "containers/adtSet.h"
#include "entries/EntryPage.h"

class EnrolmentRowsPicker : public fabrication::EntryPage {
public:
    void dealloc() override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // With keepTitle the page's own title, else the pattern with the plural item name.
    void title(com::String& out) override;

    // The set becomes the identities and the step completes; nothing happens for none.
    void choose(const adt::Set<unsigned int>& identities);
    // The identities join what the set held and the step completes.
    void chooseAdding(const adt::Set<unsigned int>& identities);
    void cancel() { previousStep(); }

    std::int32_t enrolment() const { return _enrolment; }
    const com::String& pattern() const { return _pattern; }

protected:
    // e::Assertion "answer" without a set.
    EnrolmentRowsPicker(const com::String& title, const com::String& pluralName, std::int32_t enrolment,
                        adt::Set<unsigned int>* answer, const com::String& pattern, bool keepTitle);

private:
    void cancelClicked(qv::Link*) { cancel(); }

    com::String _pluralName;
    std::int32_t _enrolment;
    com::Retained<adt::Set<unsigned int>> _answer;
    com::String _pattern;
    bool _keepTitle;
};

class SelectModuleEnrolmentsPage : public EnrolmentRowsPicker {
public:
    // By name: the number is the enrolment's identity, the object the answer set, the text the
    // select link's pattern.
    static constexpr const char* FactoryName = "SelectModuleEnrolmentsPage";

    class Grid : public ModuleEnrolmentsGrid {
    public:
        explicit Grid(SelectModuleEnrolmentsPage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // Enter or a double click chooses the row.
        void openItem(var::Identity* identity) override { selectItem(identity); }
        // e::Assertion "identities" without a set.
        void selectItems(adt::Set<unsigned int>* identities) override;

    private:
        SelectModuleEnrolmentsPage& _page;
    };

    // The enrolment above the grid: its course, state and commencement date.
    class EnrolmentQuery : public fabrication::Query {
    public:
        EnrolmentQuery();
        fabrication::DateValue commencementDate;
        CourseRefer course;
        fabrication::ChoiceValue status;
    };

    // With keepTitle the title stays "Select {ModuleEnrolment|s}", else the pattern gives it.
    static SelectModuleEnrolmentsPage* create(std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                              const com::String& pattern, bool keepTitle);

    void writeBody(fabrication::SectWriter& writer) override;

    Grid& grid() { return _grid; }

private:
    SelectModuleEnrolmentsPage(std::int32_t enrolment, adt::Set<unsigned int>* answer, const com::String& pattern,
                               bool keepTitle);

    Grid _grid;
};
