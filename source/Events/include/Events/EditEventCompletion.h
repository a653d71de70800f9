// The events that close an enrolment or follow its close (EditEventDelegate.h): completed
// successfully or unsuccessfully (with a completion type in Victoria, refused while module
// enrolments are outstanding), the award deferred (its subject naming the deferred document by
// the course's level of education), the enrolment's papers put into an archive box, and the
// preparation for training. GUI thread only.
#pragma once

#include <vector>

#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "pickers/Pickers.h"

// What the two completion kinds share: the outstanding-module refusal, the period warnings and
// the completion type of Victoria without the items the kind leaves out.
class EditEventDelegate_completion : public EditEventDelegate {
public:
    EditEventDelegate_completion(EditEventPage& page, Item* type, std::vector<Item*> removed);

    bool canSaveNew() override { return formAllowed(); }
    bool checkForm(fabrication::FormWriter& form) override { return checkNoOutstandingModules(form); }
    void checkDates(bool& ok, bool& warned) override { checkEnrolmentPeriod(ok, warned); }
    bool entryAllowsNull(fabrication::Entry* entry) override;

protected:
    bool inVictoria() const;
    // In Victoria the completion type without the kind's removed items.
    void writeVictorianCompletionType(fabrication::FormWriter& form);

private:
    std::vector<Item*> _removed;
};

class EditEventDelegate_completeSuccessfully : public EditEventDelegate_completion {
public:
    EditEventDelegate_completeSuccessfully(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    // In Victoria a course based on one without completions is completed as a local skill set.
    void initNew() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class EditEventDelegate_completeUnsuccessfully : public EditEventDelegate_completion {
public:
    EditEventDelegate_completeUnsuccessfully(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class EditEventDelegate_awardDeferred : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;
    static void create(EditEventPage& page, Item* type);

    // The type's own subject becomes the deferred award's, by the enrolment's status and its
    // course's level of education; a subject a template or opener gave is kept.
    void initNew() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class EditEventDelegate_archiveBox : public EditEventDelegate {
public:
    EditEventDelegate_archiveBox(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ArchiveBoxEntry boxEntry;
};

class EditEventDelegate_prepareForTraining : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;
    static void create(EditEventPage& page, Item* type);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// The completion type and the trainer between header and footer.
class ViewEventDelegate_completeSuccessfully : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_completeUnsuccessfully : public ViewEventDelegate_completeSuccessfully {
public:
    using ViewEventDelegate_completeSuccessfully::ViewEventDelegate_completeSuccessfully;
    static void create(ViewEventPage& page, Item* type);
};

// Header and footer only.
class ViewEventDelegate_awardDeferred : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// The archive box between header and footer.
class ViewEventDelegate_archiveBox : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_prepareForTraining : public ViewEventDelegate_awardDeferred {
public:
    using ViewEventDelegate_awardDeferred::ViewEventDelegate_awardDeferred;
    static void create(ViewEventPage& page, Item* type);
};
