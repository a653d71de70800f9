// The pages of a LocalDB data source: the view with its two files and its four actions, the
// question before its files are deleted, and the pages that create, back up and restore the
// database on their threads while they show the steps.
//
// Every page and thread retains its data source. GUI thread only, but for the threads' runs.
#pragma once

#include "io/filePath.h"
#include "shell/StepsDisplay.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"
#include "values/varVariable.h"

#include <vector>

namespace odbc {
class SignOn;
}

namespace framework {

class ViewLocalDBPage : public qv::Page {
public:
    // Asserts "dataSource"; with moveOn the page ends its process at once when the data file
    // exists.
    static ViewLocalDBPage* create(odbc::SignOn* dataSource, bool moveOn);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void dealloc() override;
    // Drops the database on the server, then deletes the data file and the log file.
    void deleteDatabase();

protected:
    ViewLocalDBPage(odbc::SignOn* dataSource, bool moveOn);

private:
    void create(qv::Link* link);
    void backup(qv::Link* link);
    void restore(qv::Link* link);
    void askToDelete(qv::Link* link);
    void deleteAnswered(qv::Lightbox* lightbox, com::Object* answer, bool& accepted);
    void restoreAnswered(qv::Lightbox* lightbox, com::Object* answer, bool& accepted);

    com::Retained<odbc::SignOn> _dataSource;
    bool _moveOn;
    // The backup chosen while its question is open, and what the question called it.
    file::Path _restoreFrom;
    com::String _restoreWhat;
};

// A question of the view: a heading, what the answer does, "Yes, <verb> Database" and a way out.
// The answer is set true only by the yes.
class LocalDBQuestion : public qv::Lightbox {
public:
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void dealloc() override;

protected:
    LocalDBQuestion(var::Boolean* answer, const char* heading, std::vector<com::String> lines, const char* verb,
                    const char* no)
        : _answer(answer), _heading(heading), _lines(std::move(lines)), _verb(verb), _no(no)
    {}

private:
    void yes(qv::Link* link);
    void no(qv::Link* link) { cancel(); }

    com::Retained<var::Boolean> _answer;
    const char* _heading;
    std::vector<com::String> _lines;
    const char* _verb;
    const char* _no;
};

class DeleteLocalDBLightbox : public LocalDBQuestion {
public:
    static DeleteLocalDBLightbox* create(var::Boolean* answer);

private:
    explicit DeleteLocalDBLightbox(var::Boolean* answer)
        : LocalDBQuestion(answer, "Delete Database?", {}, "Delete", "No, Keep Database")
    {}
};

// The question before a backup replaces the database (or makes it, when there is none): it names
// the database, the backup's own database and date, who is signed in to the database, and the file.
class RestoreLocalDBLightbox : public LocalDBQuestion {
public:
    // `backup` names what is restored ("the backup of Vanto made on 2 January 2027 07:55:00");
    // `signedIn` those signed in to the database now, `unread` why that could not be read (empty
    // when it was).
    static RestoreLocalDBLightbox* create(var::Boolean* answer, const com::String& database, bool exists,
                                          const com::String& backup, const file::Path& file,
                                          const std::vector<com::String>& signedIn = {},
                                          const com::String& unread = {});

private:
    using LocalDBQuestion::LocalDBQuestion;
};

// What the three work pages share: the steps of their thread and "Cancel".
class LocalDBWorkPage : public StepsPage {
public:
    enum Work { Create, Backup, Restore };

    // Asserts that the data source is a valid object ("dataSource").
    static LocalDBWorkPage* create(Work work, odbc::SignOn* dataSource, const file::Path& backupFile = {});
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    // No trace moves on, or, on a page that tells where the backup went, stays to say so; an
    // error not yet reported shows on an error page.
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    // A backup started away from the data source's view (the home page) has no page to return
    // to that would show it: its page stays when the backup is made and names the file.
    void setTellsWhere(bool tells) { _tellsWhere = tells; }
    // The backup file once made (empty before).
    const file::Path& made() const { return _made; }
    // A restore given what it restores (as its question named it) stays once done to say so.
    void setRestoring(const com::String& backup) { _restoring = backup; }

protected:
    LocalDBWorkPage(Work work, odbc::SignOn* dataSource, const file::Path& backupFile);

    Work _work;
    com::Retained<odbc::SignOn> _dataSource;
    file::Path _backupFile;

private:
    void openFolder(qv::Link*);
    void backFromLink(qv::Link*) { previousStep(); }

    bool _tellsWhere = false;
    // The running thread, whose backup file the page reads once it has ended.
    com::Retained<qv::Thread> _thread;
    file::Path _made;
    com::String _restoring;
    bool _restored = false;
};

// The three work pages by their names.
class CreateLocalDBPage : public LocalDBWorkPage {
public:
    static LocalDBWorkPage* create(odbc::SignOn* dataSource) { return LocalDBWorkPage::create(Create, dataSource); }
};
class BackupLocalDBPage : public LocalDBWorkPage {
public:
    static LocalDBWorkPage* create(odbc::SignOn* dataSource) { return LocalDBWorkPage::create(Backup, dataSource); }
};
class RestoreLocalDBPage : public LocalDBWorkPage {
public:
    static LocalDBWorkPage* create(odbc::SignOn* dataSource, const file::Path& backupFile)
    {
        return LocalDBWorkPage::create(Restore, dataSource, backupFile);
    }
};

class LocalDBThread : public qv::Thread {
public:
    // A restore leaves the rows of the `emptied` tables out (FrameworkApplication::sessionTables).
    LocalDBThread(qv::Page* page, LocalDBWorkPage::Work work, odbc::SignOn* dataSource, const file::Path& backupFile,
                  std::vector<com::String> emptied = {})
        : qv::Thread(page), _work(work), _dataSource(dataSource), _backupFile(backupFile), _emptied(std::move(emptied))
    {}
    int32_t run(com::Progress* progress) override;
    void dealloc() override;
    // The backup file, once the thread has made it.
    const file::Path& made() const { return _made; }

private:
    file::Path _made;
    LocalDBWorkPage::Work _work;
    com::Retained<odbc::SignOn> _dataSource;
    file::Path _backupFile;
    std::vector<com::String> _emptied;
};

}  // namespace framework
