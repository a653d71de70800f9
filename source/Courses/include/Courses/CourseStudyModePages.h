// The study modes of a course, each with its own load and duration as free text: the editor that
// adds a mode into a course or edits one, the view and the delete page. A course holds each study
// mode once; the database's unique key refuses a second and the editor shows it as a duplicate.
//
// The pages retain their identities; records and entries are members. GUI thread only.
#pragma once

#include <cstdint>

#include "ViewPage/ViewPage.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/CourseStudyModeAlter.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace fabrication {
class EntryStart;
}
namespace qv {
class Link;
}

class EditCourseStudyModePage : public fabrication::EditPage {
public:
    // Autoreleased.
    static EditCourseStudyModePage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // A new row of the course; the identity receives it once saved.
    static EditCourseStudyModePage* createIntoCourse(var::Identity* identity, var::Identity* course);
    static void openIntoCourse(fabrication::EntryStart& start, var::Identity* identity, var::Identity* course);

    ~EditCourseStudyModePage() override;
    void dealloc() override;
    // A new row belongs to the course it is added into (assertion "_addIntoCourse" without one).
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course's add right for a new row, its edit right otherwise.
    fabrication::LinkRule saveRule() override;

    CourseStudyModeAlter& studyMode() { return _studyMode; }
    fabrication::ReferEntryAsOption& studyModeEntry() { return _mode; }
    fabrication::StringEntry& loadEntry() { return _load; }
    fabrication::StringEntry& durationEntry() { return _duration; }

private:
    EditCourseStudyModePage();

    CourseStudyModeAlter _studyMode;
    com::Retained<var::Identity> _addIntoCourse;
    fabrication::ReferEntryAsOption _mode;
    fabrication::StringEntry _load;
    fabrication::StringEntry _duration;
};

class ViewCourseStudyModePage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    // The row as the view shows it. The table keeps no archived flag, so the query reads only the
    // created and modified facts.
    class CourseStudyModeQuery : public ViewPage::ModifiedQuery {
    public:
        CourseStudyModeQuery();
        ~CourseStudyModeQuery() override;

        fabrication::StringValue duration;
        fabrication::StringValue studyLoad;
        StudyModeRefer studyMode;
    };

    // Autoreleased.
    static ViewCourseStudyModePage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);

    ~ViewCourseStudyModePage() override;
    void dealloc() override;
    // The study mode's name.
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewCourseStudyModePage(var::Identity* identity);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _detail;
};

class DeleteCourseStudyModePage : public fabrication::DeletePage {
public:
    // Autoreleased.
    static DeleteCourseStudyModePage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);

    ~DeleteCourseStudyModePage() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course's delete right, inside the transaction before anything is deleted.
    fabrication::LinkRule deleteRule() override;

    CourseStudyModeAlter& studyMode() { return _studyMode; }

private:
    DeleteCourseStudyModePage();

    CourseStudyModeAlter _studyMode;
};
