/*
 * Checks the sign-on page from three sides: a round trip through an XML file, the refusal of bad
 * files, and what the built document shows. Each test fills a page through its editor with the
 * same MySQL definition, and most expected values come from there. Files pass through a scratch
 * folder as raw text, so a test can search an export for secrets or feed in broken input. The
 * displayed page is checked by flattening its document to one string and searching that.
 */
#include "signon/qvSignOnPage.h"

#include <gtest/gtest.h>

#include <string>

#include "ProtectTestSupport.h"
#include "StreamTestSupport.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "odbc/odbcSignOnStore.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvPartOfPara.h"

namespace qv_sign_on_page_test {

using namespace testing_support;
using odbc::SignOn;

// Every text the document shows, paragraphs joined by newlines.
std::string textOf(qv::Sect* sect)
{
    std::string out;
    for (qv::Para* para = sect->firstPara(); para != nullptr; para = para->nextPara()) {
        for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
            // A part that asText rejects adds nothing, so finding no secret in the result says
            // nothing about such parts.
            qv::Text* text = nullptr;
            if (part->asText(text))
                out += text->text().cString();
        }
        // The newline keeps the end of one paragraph from joining the start of the next, so a
        // search such as "Type MySQL" matches only within one paragraph.
        out += "\n";
    }
    return out;
}

// gtest builds a new fixture object for each TEST_F, so each test gets its own data home and
// scratch folder.
class SignOnPages : public ToolkitDesk {
protected:
    // A MySQL definition as the user would have entered it, with a shared password and a key.
    qv::SignOnPage* filledPage(odbc::SignOnSet* set)
    {
        // The page is returned unsaved; a test that needs a stored member calls save() on its
        // editor.
        qv::SignOnPage* page = qv::SignOnPage::createNew(set);
        odbc::SignOnEditor& editor = page->editor();
        editor.setType(SignOn::MySQL);
        editor.setName("Head office");
        editor.setMode(SignOn::SharedAuthentication);
        editor.setPrompt(SignOn::PasswordOnly);
        editor.setServer("db.example.com:3306");
        editor.setDatabase("vanto");
        editor.setSharedUser("app");
        // The password and key texts are distinctive, so a search for a part of them finds them
        // anywhere in a file or a page.
        editor.setSharedPassword("s3cret-shared");
        // The certificate holds '+', '/' and '=', so the round trip also shows that these
        // characters survive the XML.
        editor.setSslCert("MIIBszCCAVmgAwIBAgIUQ+/=");
        editor.setSslKey("MIIEowIBAAKCAQEAsecretkey");
        return page;
    }
    // No separator is added, so native() has to end in one.
    std::string file(const char* name) const { return scratch.native() + name; }

    PrivateDataHome dataHome;
    streamtest::TemporaryFolder scratch;
};

TEST_F(SignOnPages, AnExportedSignOnImportsEqualButForIdentitySharedPasswordAndKey)
{
    // Source and target belong to sets at different paths, so the target's values can come only
    // from the file.
    qv::SignOnPage* source = filledPage(odbc::SignOnSet::createAt("Software\\Tessaveron\\Vanto\\Sign-on"));
    ASSERT_TRUE(source->exportFile(file("office.xml").c_str())) << source->message().cString();
    const std::string written = streamtest::readFile(file("office.xml"));
    EXPECT_EQ(written.find("s3cret-shared"), std::string::npos);
    EXPECT_EQ(written.find("secretkey"), std::string::npos);

    qv::SignOnPage* target = qv::SignOnPage::createNew(odbc::SignOnSet::createAt("Software\\Tessaveron\\Other"));
    // Taken before the import, to show below that the target keeps the identity it was created
    // with.
    const com::UUID identity = target->editor().copy()->identity();
    ASSERT_TRUE(target->importFile(file("office.xml").c_str())) << target->message().cString();
    const odbc::SignOnEditor& a = source->editor();
    const odbc::SignOnEditor& b = target->editor();
    EXPECT_EQ(b.type(), a.type());
    EXPECT_EQ(b.name(), a.name());
    EXPECT_EQ(b.mode(), a.mode());
    EXPECT_EQ(b.prompt(), a.prompt());
    EXPECT_EQ(b.server(), a.server());
    EXPECT_EQ(b.database(), a.database());
    EXPECT_EQ(b.sharedUser(), a.sharedUser());
    EXPECT_EQ(b.sslCert(), a.sslCert());
    EXPECT_TRUE(b.copy()->identity().equals(identity));
    // The file carries neither secret, so both are empty after the import.
    EXPECT_TRUE(b.sharedPassword().isEmpty());
    EXPECT_TRUE(b.sslKey().isEmpty());
}

TEST_F(SignOnPages, AFailedImportChangesNothing)
{
    qv::SignOnPage* page = filledPage(odbc::SignOnSet::createAt("Software\\Tessaveron\\Vanto\\Sign-on"));
    // Type, name and mode read well before the server is found missing.
    streamtest::writeFile(file("broken.xml"),
                          "<?xml version=\"1.0\"?>\n<sign-on><type>SQL Server</type>"
                          "<name>Other</name><mode>Server Authentication</mode>"
                          "<database>x</database></sign-on>");
    // Type, name and mode in this file differ from the page's, so a partly applied import would
    // show in the checks below.
    EXPECT_FALSE(page->importFile(file("broken.xml").c_str()));
    const std::string message = page->message().cString();
    EXPECT_NE(message.find("Missing Sign-on server"), std::string::npos) << message;
    EXPECT_NE(message.find("broken.xml"), std::string::npos) << message;
    const odbc::SignOnEditor& editor = page->editor();
    EXPECT_EQ(editor.type(), SignOn::MySQL);
    EXPECT_EQ(editor.name(), "Head office");
    EXPECT_EQ(editor.mode(), SignOn::SharedAuthentication);
    EXPECT_EQ(editor.server(), "db.example.com:3306");
    EXPECT_EQ(editor.sharedPassword(), "s3cret-shared");

    // A stored member keeps its type: a file of another type is refused whole.
    odbc::SignOnSet* set = odbc::SignOnSet::createAt("Software\\Tessaveron\\Vanto\\Sign-on");
    // save() yields the stored member that createEditing takes, as opposed to the new definition
    // createNew starts with.
    odbc::SignOn* member = filledPage(set)->editor().save();
    qv::SignOnPage* editing = qv::SignOnPage::createEditing(set, member);
    streamtest::writeFile(file("odbc.xml"),
                          "<?xml version=\"1.0\"?>\n<sign-on><type>ODBC</type><name>D</name>"
                          "<mode>Single Sign-on</mode><data-source>DSN</data-source></sign-on>");
    EXPECT_FALSE(editing->importFile(file("odbc.xml").c_str()));
    EXPECT_EQ(editing->editor().type(), SignOn::MySQL);
    EXPECT_EQ(editing->editor().name(), "Head office");
}

TEST_F(SignOnPages, ThePageShowsTheFieldsOfItsTypeAndNoSecret)
{
    qv::SignOnPage* page = filledPage(odbc::SignOnSet::createAt("Software\\Tessaveron\\Vanto\\Sign-on"));
    qv::Glyph* focus = nullptr;
    // Retained keeps the document alive while its text and edits are examined; focus is filled in
    // by the call.
    com::Retained<qv::Document> document = page->makeDocument(focus);
    const std::string shown = textOf(document);
    EXPECT_EQ(focus, page->nameEdit());
    EXPECT_NE(shown.find("Server"), std::string::npos);
    EXPECT_NE(shown.find("Shared user"), std::string::npos);
    // This label belongs to another type of sign-on, so a MySQL page must not have it.
    EXPECT_EQ(shown.find("Data source"), std::string::npos);
    EXPECT_NE(shown.find("Certificate: loaded"), std::string::npos);
    EXPECT_EQ(shown.find("s3cret"), std::string::npos);
    EXPECT_EQ(shown.find("secretkey"), std::string::npos);
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(page->sharedPasswordEdit(), nullptr);
    EXPECT_TRUE(page->sharedPasswordEdit()->password());
    // The edit is empty although the editor holds a shared password, so a stored secret is not
    // even put behind the mask.
    EXPECT_TRUE(page->sharedPasswordEdit()->text().text().isEmpty());
    EXPECT_NE(page->typeMenu(), nullptr);

    // A stored definition shows its type as text: it cannot change.
    odbc::SignOnSet* set = odbc::SignOnSet::createAt("Software\\Tessaveron\\Vanto\\Sign-on");
    qv::SignOnPage* editing = qv::SignOnPage::createEditing(set, filledPage(set)->editor().save());
    com::Retained<qv::Document> stored = editing->makeDocument(focus);
    EXPECT_EQ(editing->typeMenu(), nullptr);
    EXPECT_NE(textOf(stored).find("Type MySQL"), std::string::npos) << textOf(stored);
}

}  // namespace qv_sign_on_page_test
