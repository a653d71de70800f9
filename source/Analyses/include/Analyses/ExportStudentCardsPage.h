// The student cards export: a workbook of the students of an employer, or one student, who have
// successfully completed any of a chosen list of modules, a row a student (the latest enrolment's
// employer, identifier, names, USI) followed by the code, name and end date of each successful
// assessment among the chosen modules. The list of modules is kept in the settings store under the
// page's name and is there again the next time; every change of it starts from the page's own
// list, so modules the grid does not show (another grid page, archived) are kept. An empty list
// exports nothing. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

class ExportStudentCardsPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "ExportStudentCardsPage";
    static constexpr const char* SettingName = "ExportStudentCardsPage";
    // Five columns and three a module line: the most a sheet's 256 columns hold.
    static constexpr int MostLines = 83;

    class Modules : public fabrication::Query {
    public:
        Modules();
        ~Modules() override;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _identifierTerm;
        fabrication::SortBy _nameTerm;
        fabrication::SortBy _nameIdentifierTerm;
    };

    class ModuleGrid : public fabrication::SimpleGridEntry {
    public:
        explicit ModuleGrid(ExportStudentCardsPage& page);
        void addRecordsTo(adt::Set<unsigned int>* identities) override;
        void recordsReturned(adt::Set<unsigned int>* identities) override;
        void deleteRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        Modules query;

    private:
        ExportStudentCardsPage& _page;
    };

    // Autoreleased.
    static ExportStudentCardsPage* create();

    void advanceFrom(fabrication::Entry* after) override;
    void afterLoad() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override { return true; }

    // "Export": without an employer or a student, or without modules, the attention and nothing
    // written; else the workbook written and opened.
    void exportClicked(qv::Link* link = nullptr);
    // The workbook "Student Cards.xls" in a new temporary folder; its path. A student with more
    // module lines than a row holds refuses it before anything is saved.
    void exportTo(file::Path& written);

    // The chosen modules in the order they were added.
    const std::vector<std::int32_t>& modules() const { return _modules; }
    // The list stored, then the page's: a failure of the store leaves the page's as it was.
    void setModules(const std::vector<std::int32_t>& modules);

    SearchAlter search;
    EmployerEntry employerEntry;
    StudentEntry studentEntry;
    ModuleGrid grid;

private:
    ExportStudentCardsPage();

    std::vector<std::int32_t> _modules;
};
