// Two of the small pages that serve the management of data source definitions: the read-only
// view of a definition and the confirmation that deletes one. Each retains its data source and
// is pushed as the single step of a process.
#pragma once

#include "core/comString.h"
#include "toolkit/qvPage.h"

namespace odbc {
class SignOn;
}

namespace framework {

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
