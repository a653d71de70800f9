// The pages of one module (a unit of competency or an accredited module): its delete page and its
// view page. The edit page is opened by name (EditModulePage).
//
// Each page is made autoreleased by its create function; records, entries, rows and grids are
// members, identities and register records retained until the page deallocates. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ViewPage/ViewPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/SimpleGridEntry.h"
#include "entries/Tga.h"
#include "entries/TgaEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

// Deletes one module with its variations and supersessions. Refused because module enrolments
// still refer to it, it says how many; refused for another reference, it names the constraint.
class DeleteModulePage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;
    // By name: the number is the module's identity.
    static constexpr const char* FactoryName = "DeleteModulePage";

    static DeleteModulePage* create(var::Identity* identity);

    DeleteModulePage();
    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    ModuleAlter record;

private:
    com::Retained<var::Identity> _kept;
};

// The read-only page of one module: its code (linked to the register's details page when the
// register knows it), its name, and one of four views chosen by a row of alternatives: the detail,
// its courses, its module enrolments (which opens the module enrolment search, the view staying)
// and its course templates, each greyed while it would list nothing.
class ViewModulePage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    // By name: the number is the module's identity.
    static constexpr const char* FactoryName = "ViewModulePage";
    enum View { Detail = 0, Courses = 1, ModuleEnrolments = 2, CourseTemplates = 3 };

    // The courses that hold the module in a folder, not archived.
    class CourseHolders : public fabrication::SubQuery {
    public:
        explicit CourseHolders(fabrication::ValueContainer& modules);
        fabrication::ReferValue course;
        fabrication::ArchivedValue courseArchived;
    };
    // Its module enrolments, current (proposed or in training).
    class Enrolled : public fabrication::SubQuery {
    public:
        explicit Enrolled(fabrication::ValueContainer& modules);
        fabrication::ReferValue module;
        fabrication::ChoiceValue status;
    };
    // The course templates that use it, neither they nor their course archived.
    class TemplateHolders : public fabrication::SubQuery {
    public:
        explicit TemplateHolders(fabrication::ValueContainer& modules);
        fabrication::ReferValue courseTemplate;
        fabrication::ArchivedValue templateArchived;
        fabrication::ReferValue course;
        fabrication::ArchivedValue courseArchived;
    };

    // Only the courses and templates not archived (nor their course), and the module enrolments
    // proposed or in training.
    static void limitToCurrentUses(CourseHolders& courses, Enrolled& enrolments, TemplateHolders& templates);

    class ModuleQuery : public ViewPage::ArchivedQuery {
    public:
        ModuleQuery();
        ModuleRefer basedOn;
        fabrication::ChoiceValue countAs;
        AssessmentMethodRefer defaultAssessmentMethod;
        DeliveryMethodRefer defaultDeliveryMethod;
        fabrication::ClassificationValue fieldOfEducation;
        fabrication::IdentifierValue identifier;
        CourseHolders courses;
        fabrication::CountOf courseCount;
        Enrolled enrolments;
        fabrication::CountOf enrolmentCount;
        TemplateHolders templates;
        fabrication::CountOf templateCount;
        fabrication::BooleanValue isVet;
        fabrication::StringValue name;
        fabrication::NumberValue nominalHours;
        PackageRefer package;
        fabrication::ChoiceValue reportAs;
        fabrication::NumberValue scheduledHours;
        fabrication::ClassificationValue type;
    };

    class CourseGrid : public fabrication::SimpleGridEntry {
    public:
        class Holding : public fabrication::SubQuery {
        public:
            explicit Holding(fabrication::ValueContainer& courses);
            fabrication::ReferValue module;
        };
        class CourseQuery : public fabrication::Query {
        public:
            CourseQuery();
            fabrication::IdentifierValue identifier;
            fabrication::StringValue name;
            Holding holding;
            fabrication::Sort byIdentifier, byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };
        explicit CourseGrid(ViewModulePage& page);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        CourseQuery query;
    };

    class TemplateGrid : public fabrication::SimpleGridEntry {
    public:
        class Using : public fabrication::SubQuery {
        public:
            explicit Using(fabrication::ValueContainer& templates);
            fabrication::ReferValue module;
        };
        class TemplateQuery : public fabrication::Query {
        public:
            TemplateQuery();
            CourseRefer course;
            fabrication::ArchivedValue courseArchived;
            fabrication::StringValue name;
            Using using_;
            fabrication::Sort byCourseIdentifier, byCourseName;

        private:
            fabrication::SortBy _identifierTerm, _identifierName, _nameTerm, _nameIdentifier, _nameName;
        };
        explicit TemplateGrid(ViewModulePage& page);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        TemplateQuery query;
    };

    class SupersedeGrid : public fabrication::SimpleGridEntry {
    public:
        class SupersedeQuery : public fabrication::Query {
        public:
            SupersedeQuery();
            fabrication::BooleanValue equivalent;
            fabrication::ReferValue module;
            ModuleRefer supersedes;
            fabrication::Sort byIdentifier, byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };
        explicit SupersedeGrid(ViewModulePage& page);
        // Another module view page, of the superseded module.
        void viewRecord(var::Identity* identity) override;
        // Rows are keyed by the superseded module.
        std::int32_t rowIdentity() override { return query.supersedes.identity(); }
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        SupersedeQuery query;
    };

    class VariationsGrid : public fabrication::SimpleGridEntry {
    public:
        class VariationQuery : public fabrication::Query {
        public:
            VariationQuery();
            fabrication::ReferValue module;
            fabrication::NumberValue nominalHours;
            ReportToRefer reportTo;
            fabrication::NumberValue scheduledHours;
            fabrication::Sort byReportTo;

        private:
            fabrication::SortBy _reportToTerm;
        };
        explicit VariationsGrid(ViewModulePage& page);
        void writeLinks(fabrication::MenuWriter&, const fabrication::GridLinkRights&, bool, int) override {}
        VariationQuery query;
    };

    static ViewModulePage* create(std::int32_t identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);

    void dealloc() override;
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    void selectView(int view);
    void openRegister();
    void editModule();
    void deleteModule();

    std::int32_t module() const { return _module->identity(); }
    int currentView() const { return _view; }
    const com::String& code() const { return _code; }

    CourseGrid courseGrid;
    SupersedeGrid supersedeGrid;
    TemplateGrid templateGrid;
    VariationsGrid variationsGrid;

private:
    explicit ViewModulePage(std::int32_t identity);
    void writeDetail(fabrication::SectWriter& section, fabrication::FormWriter& form, ModuleQuery& query);
    // Whether the register's accredited modules, or else its units, hold the code.
    bool registerKnows(const com::String& code);
    void viewClicked(qv::Link* link);
    void registerClicked(qv::Link*) { openRegister(); }
    void editClicked(qv::Link*) { editModule(); }
    void deleteClicked(qv::Link*) { deleteModule(); }
    void deleteReturned(qv::Page* page, com::Object* answer, bool& accepted);

    com::Retained<var::Identity> _module;
    com::Retained<fabrication::TgaAccreditedModule> _accreditedLookup;
    com::Retained<fabrication::TgaUnit> _unitLookup;
    com::String _detail;
    com::String _code;
    int _view = Detail;
};
