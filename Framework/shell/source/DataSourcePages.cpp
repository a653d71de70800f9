/*
 * Builds the pages around a data source definition: choosing the kind of a new one, picking an
 * ODBC name of the machine, asking before a replacement from a file, viewing a definition and
 * deleting it. The create() methods throw on a null argument and return an autoreleased page;
 * makeDocument() then writes the page's text, grids and links. The two choosing pages put the
 * choice into an object supplied by the caller before nextStep() moves on, so the caller reads it
 * from there. Rows are laid into a grid through a qv::Lay, whose last block is released before the
 * writer is closed.
 */
#include "shell/DataSourcePages.h"

#include <string>

#include "ShellLinks.h"
#include "core/comException.h"
#include "crypto/ASN1Object.h"
#include "crypto/RSACertificate.h"
#include "crypto/RSAPrivateKey.h"
#include "formats/Base64.h"
#include "odbc/odbcDataSources.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/FrameworkApplication.h"
#include "shell/PageModel.h"
#include "shell/SslTexts.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"
#include "values/comCalendar.h"

namespace framework {

namespace {

// The rows that tell where a definition's database lies, by its type.
void writePlace(qv::Lay* lay, qv::Grid* grid, qv::Write* write, odbc::SignOn* dataSource, int type, bool localDatabase)
{
    // The label opens the row and the value is written straight after it, so no other text may
    // come between the two calls.
    auto row = [&](const char* label, const com::String& value) {
        writeFormRow(lay, grid, write, label);
        write->textString(value);
    };
    row("Type:", odbc::SignOn::typeName(type));
    row("Name:", dataSource->name());
    // An ODBC definition is placed by its data source name on the machine, so it gets no server or
    // database row.
    if (type == odbc::SignOn::ODBC) {
        row("ODBC Data Source:", dataSource->dataSource());
    } else if (type == odbc::SignOn::LocalDB) {
        // A LocalDB definition gets no server row. Its database is named only when the caller asks
        // for it: the view does, the deletion page does not.
        if (localDatabase)
            row("Database:", dataSource->database());
    } else {
        row("Server:", dataSource->server());
        row("Database:", dataSource->database());
    }
}

}  // namespace

// ---- The kind of a new data source -------------------------------------------------------------

AddDataSourceTypePage::AddDataSourceTypePage(Result* result) : qv::Page("Add Data Source"), _result(result) {}

// The choices write into the result, so a null one is refused here and not at the first click.
AddDataSourceTypePage* AddDataSourceTypePage::create(Result* result)
{
    if (!result)
        throw e::Assertion("result", __FILE__, __LINE__);
    return com::autorelease(new AddDataSourceTypePage(result));
}

void AddDataSourceTypePage::dealloc()
{
    // The page's own member is let go first; the base class's dealloc comes last, after which the
    // page must not be touched.
    _result.clear();
    qv::Page::dealloc();
}

// One handler serves several links, so the link clicked is the key to its type or preset. The few
// pairs are searched in order, and a link that the current document did not write throws instead
// of yielding a made-up tag.
int AddDataSourceTypePage::tagOf(qv::Link* link) const
{
    for (const auto& [each, tag] : _tags)
        if (each == link)
            return tag;
    throw e::Assertion("link", __FILE__, __LINE__);
}

namespace {

// The hosted description with its server's name in brackets; a server not named (no address is
// configured for it) leaves the brackets out.
com::String hostedDescription(const char* hosted, int preset)
{
    // A server named "alpha" makes the text end in "a Hosted database. (alpha)"; an empty name
    // gives the description alone.
    const com::String server = odbc::SignOn::hostedServerName(preset);
    return server.isEmpty() ? com::String(hosted) : com::String::formatted("%s (%s)", hosted, server.text());
}

}  // namespace

qv::Document* AddDataSourceTypePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    // The document can be made again with new links. The pairs of the earlier ones are dropped, so
    // that tagOf() searches only links of the present document.
    _tags.clear();
    const char* hosted = "Use this when you want to connect to a Hosted database.";
    struct Choice {
        const char* link;
        // The handler decides how the tag is read: typeChosen() takes it as a sign-on type,
        // hostedChosen() as a preset from 1 to 3, and importChosen() ignores it.
        void (AddDataSourceTypePage::*action)(qv::Link*);
        int tag;  // the type, or the hosted preset
        com::String description;
    } choices[] = {
        {"Import Data Source", &AddDataSourceTypePage::importChosen, 0,
         "Import existing Data Source details from a file."},
        // LocalDB here is a MariaDB server of the user's own that the program starts.
        {"Add LocalDB (private MariaDB server) Data Source", &AddDataSourceTypePage::typeChosen, odbc::SignOn::LocalDB,
         "Use this when you want a database on this computer, kept by a private MariaDB server that Vanto starts."},
        {"Add Microsoft Sql Server Data Source", &AddDataSourceTypePage::typeChosen, odbc::SignOn::SQLServer,
         "Use this when you want to connect to a database in Microsoft SQL Server."},
        {"Add MySQL Data Source", &AddDataSourceTypePage::typeChosen, odbc::SignOn::MySQL,
         "Use this when you want to connect to a MySQL database."},
        {"Add Hosted Data Source", &AddDataSourceTypePage::hostedChosen, 1, hostedDescription(hosted, 1)},
        {"Add Hosted Data Source (Brisbane)", &AddDataSourceTypePage::hostedChosen, 2, hostedDescription(hosted, 2)},
        {"Add Hosted Data Source (Melbourne)", &AddDataSourceTypePage::hostedChosen, 3, hostedDescription(hosted, 3)},
        {"Add ODBC Data Source", &AddDataSourceTypePage::typeChosen, odbc::SignOn::ODBC,
         "Use this when your database has already been setup in the ODBC Administrator."},
    };
    for (const Choice& choice : choices) {
        // The first choice uses the paragraph opened above. The others, told apart by their
        // address in the array, open their own, so no empty paragraph leads the list.
        if (&choice != choices)
            write->newPara(document, false);
        qv::Link* link = write->link(ShellLinks::pass());
        // The link is still open here: its handler and tag are attached first, and the text
        // written up to endLink() becomes its caption.
        link->action().bind(this, choice.action);
        _tags.emplace_back(link, choice.tag);
        write->text(choice.link);
        write->endLink();
        write->newPara(document, false);
        write->setWrapIndent(10);
        write->textString(choice.description);
    }
    write->close();
    return document;
}

void AddDataSourceTypePage::typeChosen(qv::Link* link)
{
    // Only the type is written; the result's hosted preset and import file stay as they were.
    _result->type = tagOf(link);
    nextStep();
}

void AddDataSourceTypePage::hostedChosen(qv::Link* link)
{
    // A hosted database is reached as MySQL. The preset stored beside the type is what tells it
    // from a plain MySQL choice, which leaves hostedKind alone.
    _result->type = odbc::SignOn::MySQL;
    _result->hostedKind = tagOf(link);
    nextStep();
}

void AddDataSourceTypePage::importChosen(qv::Link*)
{
    file::Path file;
    // When the dialog gives no file, the result is untouched and the page stays, so another choice
    // can still be made.
    if (!askForFile(this, file::Path::Dialogs::Open, "Import Data Source from", "Data Source import (*.xml)|*.xml",
                    "xml", file))
        return;
    _result->importFile = file;
    nextStep();
}

qv::Menu* AddDataSourceTypePage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link(ShellLinks::pass(), 27)->action().bind(this, &AddDataSourceTypePage::cancel);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

// ---- The machine's ODBC names -------------------------------------------------------------------

SelectOdbcDataSourcePage::SelectOdbcDataSourcePage(var::String* answer)
    : qv::Page("Select an ODBC Data Source"), _answer(answer)
{}

SelectOdbcDataSourcePage* SelectOdbcDataSourcePage::create(var::String* answer)
{
    if (!answer)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    return com::autorelease(new SelectOdbcDataSourcePage(answer));
}

void SelectOdbcDataSourcePage::dealloc()
{
    _answer.clear();
    _grid.clear();
    qv::Page::dealloc();
}

qv::Document* SelectOdbcDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    // The grid of an earlier document is dropped first. The loop takes an empty _grid to mean that
    // no name has been found yet, and chooseHighlighted() takes it to mean that there is nothing
    // to choose.
    _grid.clear();
    odbc::DataSource::Iterate names(false, _showSystem);
    odbc::DataSource* name = nullptr;
    com::Retained<qv::Lay> lay = qv::Lay::create();
    while (names.next(name)) {
        // The grid and its headings are made at the first name, so a machine without names shows
        // the sentence below and no empty grid.
        if (!_grid) {
            _grid = write->grid(1);
            _grid->activation().bind(this, &SelectOdbcDataSourcePage::activated);
            writeGridHeadings(lay, _grid, write, {"Data Source", "Type", "Driver"});
        }
        // The data source travels with its row as the block's parameter object.
        // chooseHighlighted() gets it back from there, so no separate list has to be kept in step
        // with the rows.
        lay->addBlockWithParameterObject(_grid, qv::Block::Row, name, 0);
        for (const com::String& cell :
             {name->name(), com::String(name->isSystem() ? "System" : "User"), name->description()})
            writeGridCell(lay, write, cell);
    }
    if (_grid) {
        // The block of the last row is still held when the loop ends. Only a grid takes the focus;
        // without one, the focus stays as the base page left it.
        lay->releaseBlock();
        focus = _grid;
    } else {
        write->text("There are no Data Sources available.");
    }
    write->close();
    return document;
}

// Takes the first selected row, writes its name to the answer and moves on. With no grid, no
// selection, or a row that carries no data source, nothing happens and the page stays.
void SelectOdbcDataSourcePage::chooseHighlighted()
{
    qv::Block* block = nullptr;
    if (!_grid || !_grid->findFirstSelectedBlock(block) || !block)
        return;
    if (auto* name = dynamic_cast<odbc::DataSource*>(block->parameterObject())) {
        _answer->setText(name->name());
        nextStep();
    }
}

void SelectOdbcDataSourcePage::toggleSystem(qv::Link*)
{
    // The flag changes before refresh(), so that the listing is made anew with the new value.
    _showSystem = !_showSystem;
    refresh();
}

qv::Menu* SelectOdbcDataSourcePage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link(ShellLinks::pass())->action().bind(this, &SelectOdbcDataSourcePage::chooseFromLink);
    write->text("Select highlighted Data Source");
    write->endLink();
    write->nextPara();
    write->link(ShellLinks::pass(), 27)->action().bind(this, &SelectOdbcDataSourcePage::cancel);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

qv::Menu* SelectOdbcDataSourcePage::makeOptionsMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link(ShellLinks::pass())->action().bind(this, &SelectOdbcDataSourcePage::toggleSystem);
    // The caption tells what a click will do, the reverse of the present state: while system names
    // are listed it reads "Hide System Data Sources".
    write->text(_showSystem ? "Hide" : "Show");
    write->text(" System Data Sources");
    write->endLink();
    write->close();
    return menu;
}

// ---- Replacing from a file ----------------------------------------------------------------------

ReplaceDataSourcePage::Detail* ReplaceDataSourcePage::Detail::create(const com::String& name, const file::Path& file)
{
    Detail* detail = com::autorelease(new Detail());
    detail->name = name;
    detail->file = file;
    return detail;
}

ReplaceDataSourcePage::ReplaceDataSourcePage(Detail* detail) : qv::Page("Replace?"), _detail(detail) {}

ReplaceDataSourcePage* ReplaceDataSourcePage::create(Detail* detail)
{
    if (!detail)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return com::autorelease(new ReplaceDataSourcePage(detail));
}

void ReplaceDataSourcePage::dealloc()
{
    _detail.clear();
    qv::Page::dealloc();
}

qv::Document* ReplaceDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    write->setAlignment(qv::Para::Centre);
    write->text("Replace existing Data Source from file?");
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    writeFormRow(lay, grid, write, "Data Source:");
    write->textString(_detail->name);
    writeFormRow(lay, grid, write, "File:");
    write->textString(_detail->file.text());
    lay->releaseBlock();
    write->newPara(document, false);
    write->setAlignment(qv::Para::Centre);
    // Both answers are links in the document itself, and the focus is cleared at the end, so
    // neither starts out with it.
    write->link(ShellLinks::pass())->action().bind(this, &ReplaceDataSourcePage::replace);
    write->text("Yes, Replace");
    write->endLink();
    write->newPara(document, false);
    write->setAlignment(qv::Para::Centre);
    write->link(ShellLinks::pass())->action().bind(this, &ReplaceDataSourcePage::keep);
    write->text("No, Do not replace");
    write->endLink();
    write->close();
    // No glyph takes the focus.
    focus = nullptr;
    return document;
}

// ---- The view -----------------------------------------------------------------------------------

// Titled as the link that opens it and the LocalDB view are: the page changes nothing.
ViewDataSourcePage::ViewDataSourcePage(odbc::SignOn* dataSource)
    : qv::Page("View Data Source"), _dataSource(dataSource), _type(dataSource->type())
{}

ViewDataSourcePage* ViewDataSourcePage::create(odbc::SignOn* dataSource)
{
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    // The page is held by a retained pointer while readSsl() runs, so an exception there releases
    // it. take() then hands that one reference over to autorelease().
    com::Retained<ViewDataSourcePage> page;
    page.adopt(new ViewDataSourcePage(dataSource));
    page->readSsl();
    return com::autorelease(page.take());
}

// Reads the certificate and the key once, at creation, into plain texts and numbers, so that
// makeDocument() can run again without decoding. An item that is not stored and one that is stored
// but does not read are kept apart: _hasCertificate tells the first case, _certificateRead the
// second.
void ViewDataSourcePage::readSsl()
{
    _hasCertificate = !_dataSource->sslCert().isEmpty();
    if (_hasCertificate) {
        std::string bytes = decodedBase64(_dataSource->sslCert());
        crypto::RSACertificate* certificate = crypto::RSACertificate::fromBytes(bytes.data(), int(bytes.size()));
        // Bytes that make no certificate leave the names and dates empty; makeDocument() tests
        // this flag before it shows them.
        _certificateRead = certificate != nullptr;
        if (certificate) {
            _issuer = certificateNameText(certificate->issuer);
            _subject = certificateNameText(certificate->subject);
            _issued = localDateText(certificate->notBefore);
            _expires = localDateText(certificate->notAfter);
        }
    }
    _hasKey = !_dataSource->sslKey().isEmpty();
    if (_hasKey) {
        std::string bytes = decodedBase64(_dataSource->sslKey());
        crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::fromPKCS1(bytes.data(), int(bytes.size()));
        // A key that does not read counts as 0 bits: the view then still says that a key is stored
        // and gives its size as "0 bit".
        _keyBits = key ? key->bits() : 0;
    }
}

void ViewDataSourcePage::dealloc()
{
    _dataSource.clear();
    qv::Page::dealloc();
}

qv::Document* ViewDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    // These rows go through the same lay and grid as those of writePlace(), so they follow them in
    // one table.
    auto row = [&](const char* label, const com::String& value) {
        writeFormRow(lay, grid, write, label);
        write->textString(value);
    };
    // The type was taken when the page was constructed and the SSL details when it was created.
    // The remaining values are read from the definition whenever the document is made.
    writePlace(lay, grid, write, _dataSource, _type, true);
    // readSsl() reads the SSL fields whatever the type is, but only a MySQL definition shows them.
    if (_type == odbc::SignOn::MySQL) {
        row("SSL Key:", _hasKey ? "Yes" : "No");
        if (_hasKey)
            row("Size:", com::String::formatted("%d bit", _keyBits));
        if (_hasCertificate) {
            // A stored certificate that does not read gives "No" and no details; when none is
            // stored, even this row is left out. The key's row, by contrast, is written in either
            // case.
            row("SSL Certificate:", _certificateRead ? "Yes" : "No");
            if (_certificateRead) {
                row("Subject: ", _subject);
                row("Issuer:", _issuer);
                row("Issued: ", _issued);
                row("Expires: ", _expires);
            }
        }
    }
    row("Mode:", odbc::SignOn::modeName(_dataSource->mode()));
    row("Prompt for:", odbc::SignOn::promptName(_dataSource->prompt()));
    row("Shared Login:", _dataSource->sharedUser());
    // One bullet of the symbol font a character: the password itself is never shown.
    writeFormRow(lay, grid, write, "Shared Password:");
    // The symbol font is set after the label is written; set earlier, it would turn the label into
    // symbols too.
    write->windingsFont(1000);
    // Only the length of the password is used: 8 characters give 8 bullets, and an empty password
    // leaves the cell blank.
    write->textString(com::String(std::string(size_t(_dataSource->sharedPassword().length()), '\x9F').c_str()));
    lay->releaseBlock();
    write->close();
    return document;
}

// ---- The deletion -------------------------------------------------------------------------------

DeleteDataSourcePage::DeleteDataSourcePage(odbc::SignOn* dataSource)
    : qv::Page("Delete Data Source?"), _dataSource(dataSource)
{}

DeleteDataSourcePage* DeleteDataSourcePage::create(odbc::SignOn* dataSource)
{
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    return com::autorelease(new DeleteDataSourcePage(dataSource));
}

void DeleteDataSourcePage::dealloc()
{
    _dataSource.clear();
    qv::Page::dealloc();
}

qv::Document* DeleteDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    // The page shows just enough to recognise the definition. The false leaves out the database
    // name of a LocalDB definition.
    writePlace(lay, grid, write, _dataSource, _dataSource->type(), false);
    lay->releaseBlock();
    write->close();
    return document;
}

qv::Menu* DeleteDataSourcePage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    // The shortcut is the letter's code with the Ctrl bit set, so D pressed alone is not the
    // shortcut.
    write->link(ShellLinks::pass(), qv::Write::CtrlBit | 'D')->action().bind(this, &DeleteDataSourcePage::remove);
    write->text("Delete Data Source");
    write->endLink();
    write->nextPara();
    write->link(ShellLinks::pass(), 27)->action().bind(this, &DeleteDataSourcePage::cancel);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

void DeleteDataSourcePage::remove(qv::Link*)
{
    // The removal comes before nextStep(): if it throws, the page does not move on as though the
    // definition were gone.
    FrameworkApplication::singleton()->dataSourceSet()->remove(_dataSource);
    nextStep();
}

}  // namespace framework
