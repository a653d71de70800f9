// The small pages that serve the management of data source definitions: the choice of the kind
// of a new one, the picker of the machine's ODBC data source names, the read-only view of a
// definition, the confirmation that deletes one, and the question before an imported file
// replaces one. Each retains what it is given and is pushed as the single step of a process.
#pragma once

#include <utility>
#include <vector>

#include "core/comString.h"
#include "io/filePath.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace odbc {
class SignOn;
}

namespace framework {

class AddDataSourceTypePage : public qv::Page {
public:
    // What the page was asked for: an export file to import, else a hosted preset (1 to 3), else
    // a type (MySQL until a link says otherwise).
    class Result : public com::Object {
    public:
        static Result* create() { return com::autorelease(new Result()); }
        int hostedKind = 0;
        file::Path importFile;
        int type = 1;
    };

    // Asserts "result".
    static AddDataSourceTypePage* create(Result* result);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void dealloc() override;

private:
    explicit AddDataSourceTypePage(Result* result);
    void typeChosen(qv::Link* link);
    void hostedChosen(qv::Link* link);
    void importChosen(qv::Link* link);
    void cancel(qv::Link* link) { previousStep(); }
    // The type or hosted preset a link of the document stands for.
    int tagOf(qv::Link* link) const;

    com::Retained<Result> _result;
    std::vector<std::pair<qv::Link*, int>> _tags;
};

class SelectOdbcDataSourcePage : public qv::Page {
public:
    // Asserts "dataSource".
    static SelectOdbcDataSourcePage* create(var::String* answer);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Menu* makeOptionsMenu() override;
    void dealloc() override;
    // The first selected row's name becomes the answer and the page moves on.
    void chooseHighlighted();
    qv::Grid* grid() const { return _grid; }

private:
    explicit SelectOdbcDataSourcePage(var::String* answer);
    void toggleSystem(qv::Link* link);
    void activated(qv::Grid* grid) { chooseHighlighted(); }
    void chooseFromLink(qv::Link* link) { chooseHighlighted(); }
    void cancel(qv::Link* link) { previousStep(); }

    com::Retained<var::String> _answer;
    bool _showSystem = false;
    com::Retained<qv::Grid> _grid;
};

class ReplaceDataSourcePage : public qv::Page {
public:
    // The import file and the name of the data source it holds.
    class Detail : public com::Object {
    public:
        static Detail* create(const com::String& name, const file::Path& file);
        com::String name;
        file::Path file;
    };

    // Asserts "detail".
    static ReplaceDataSourcePage* create(Detail* detail);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void dealloc() override;

private:
    explicit ReplaceDataSourcePage(Detail* detail);
    void replace(qv::Link* link) { nextStep(); }
    void keep(qv::Link* link) { previousStep(); }

    com::Retained<Detail> _detail;
};

// A definition of a server's data source shown read-only ("View Data Source"), with no actions of
// its own: its database is made on the server, and the first sign-in writes the schema into it.
class ViewDataSourcePage : public qv::Page {
public:
    // Asserts "dataSource"; a stored certificate or key that cannot be read fails here.
    static ViewDataSourcePage* create(odbc::SignOn* dataSource);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void dealloc() override;

private:
    explicit ViewDataSourcePage(odbc::SignOn* dataSource);
    void readSsl();

    com::Retained<odbc::SignOn> _dataSource;
    int _type;
    bool _hasCertificate = false;
    bool _certificateRead = false;
    com::String _issuer, _subject, _issued, _expires;
    bool _hasKey = false;
    int _keyBits = 0;
};

class DeleteDataSourcePage : public qv::Page {
public:
    // Asserts "dataSource".
    static DeleteDataSourcePage* create(odbc::SignOn* dataSource);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void dealloc() override;

private:
    explicit DeleteDataSourcePage(odbc::SignOn* dataSource);
    // Removes the definition from the application's set (and the key store) and moves on.
    void remove(qv::Link* link);
    void cancel(qv::Link* link) { previousStep(); }

    com::Retained<odbc::SignOn> _dataSource;
};

}  // namespace framework
