// The student identifier helper's documents: each request object as the exact bytes the helper
// reads, and each answer read into its request, with the answers of another shape than the
// helper's failing as outside input does, never as assertions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Application/OutsideServices.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace usidocumenttest {

// Each request starts with this text, line break included. It is a std::string so that the
// expected document can be built from it with plus.
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// Gives the document as the bytes that would be written, without parsing or tidying them, so that
// a changed space or line break shows up in a comparison.
std::string compact(const xml::Item* document)
{
    com::MemoryStream* stream = com::MemoryStream::create(1024);
    com::Stream::Sink sink(stream);
    document->writeDocument(sink, 0);
    // The length is passed along, so the text does not depend on a zero byte after the stream's
    // content.
    return std::string(stream->bytes(), size_t(stream->size()));
}

// Sets just the day and leaves the time as a new calendar has it. The request identifier's test
// counts on that being local midnight.
com::Clock date(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.year = uint16_t(year);
    calendar.month = uint16_t(month);
    calendar.day = uint16_t(day);
    return com::Clock(calendar);
}

// The response element of an answer's text.
const xml::Item* response(const std::string& text)
{
    com::MemoryStream* stream = com::MemoryStream::create(int32_t(text.size()));
    stream->writeAll(text.data(), int32_t(text.size()));
    // Writing leaves the stream at its end. Without going back to the start the reader would find
    // nothing to read.
    stream->seekFromBeginning(0);
    return xml::Item::readStrict(stream, nullptr, nullptr)->body("response");
}

// Makes a std::string of the trace, so that comparisons go by content and the tests can search it.
std::string traceOf(const com::Exception& failure) { return failure.traceText().text(); }

// Gives a person without an identity document, which each test adds for itself, as a create
// request can't be made without one. The second address line and the phone are left unset on
// purpose, to show how empty values are written.
USICreate* person()
{
    USICreate* create = USICreate::create();
    create->countryOfBirthCode = "1101";
    create->dateOfBirth = date(2001, 2, 3);
    create->email = "jane@example.org";
    create->gender = "F";
    create->givenName = "Jane";
    create->middleNames = "Mary";
    create->mobile = "0411111111";
    create->nationalAddress1 = "1 Main St";
    create->nationalPostcode = "2000";
    create->nationalState.setFromCode("NSW");
    create->nationalSuburb = "Sydney";
    create->residentialCountryCode = "1101";
    create->surname = "Citizen";
    create->townOrCityOfBirth = "Dubbo";
    return create;
}

// Must be kept in step with person(): a value changed there changes the text here. Values that are
// not set still have their element, as national-address-2 and phone show, and the elements come in
// alphabetical order of their names.
const char* const PersonElements =
    "<country-of-birth-code>1101</country-of-birth-code><date-of-birth>2001-02-03</date-of-birth>"
    "<email>jane@example.org</email><gender>F</gender><given-name>Jane</given-name>"
    "<middle-names>Mary</middle-names><mobile>0411111111</mobile><national-address-1>1 Main St</national-address-1>"
    "<national-address-2/><national-postcode>2000</national-postcode><national-state>NSW</national-state>"
    "<national-suburb>Sydney</national-suburb><phone/><residential-country-code>1101</residential-country-code>"
    "<surname>Citizen</surname><town-or-city-of-birth>Dubbo</town-or-city-of-birth>";

// The middle names are set whatever given name is passed, so that a request for a person with a
// single name can show that they are dropped.
USILocate* locating(const char* givenName)
{
    USILocate* locate = USILocate::create();
    locate->dateOfBirth = date(2001, 2, 3);
    locate->email = "jane@example.org";
    locate->gender = "F";
    locate->givenName = givenName;
    locate->middleNames = "Mary";
    locate->surname = "Citizen";
    locate->mobile = "0411111111";
    locate->residentialCountryCode = "1101";
    locate->townOrCityOfBirth = "Dubbo";
    return locate;
}

TEST(USIDocumentTest, EachRequestIsTheHelpersExactDocument)
{
    com::AutoreleaseScope scope;
    // The card colours are told apart by the item's name. The items are locals of the test because
    // the cards refer to them until the last request has been built.
    framework::ModelOfChoiceItem green(nullptr), blue(nullptr);
    green.setName(com::Atom::intern("green"));
    blue.setName(com::Atom::intern("blue"));
    // Puts a document on a fresh person and builds the request, so the cases below differ in
    // nothing but the document.
    auto created = [](USIDocument* document) {
        USICreate* create = person();
        create->document = document;
        return usiMessages::createRequest(*create, "Vanto0000001f@1c7200");
    };
    // The two cards are alike except for the colour, which also decides how the expiry is written:
    // 31 March 2025 becomes 2025-03 on the green card and 2025-03-31 on the blue one.
    auto medicare = [&](framework::ModelOfChoiceItem* colour) {
        USIMedicare* card = USIMedicare::create();
        card->cardNumber = "2123456701";
        card->individualNumber = 3;
        card->expiryDate = date(2025, 3, 31);
        card->cardColour = colour;
        card->nameLine1 = "JANE M CITIZEN";
        return created(card);
    };
    // Shared by both cards. The three name lines that are not set are still written, as empty
    // elements.
    const std::string medicareTail = "<name-line-1>JANE M CITIZEN</name-line-1><name-line-2/><name-line-3/>"
                                     "<name-line-4/></medicare>";
    // The request is a function, so that it is built in the loop when its case is reached, and not
    // while the table is filled.
    struct Case {
        const char* name;
        std::function<xml::Item*()> request;
        std::string elements;
    };
    // The key store is itself XML but travels as text, so its markup is escaped, and an ampersand
    // already escaped is escaped once more: &amp; becomes &amp;amp;. In the login cases the last
    // argument chooses the copy for the disk, where the password's element stays but is empty.
    const Case cases[] = {
        {"set-key-store with ampersands", [] { return usiMessages::setKeyStoreRequest("<ks a=\"1&2\">&amp;</ks>"); },
         "<set-key-store>&lt;ks a=&quot;1&amp;2&quot;&gt;&amp;amp;&lt;/ks&gt;</set-key-store>"},
        {"login", [] { return usiMessages::loginRequest("90001", "college", "pa<ss", "fred", false); },
         "<login><rto>90001</rto><alias>college</alias><password>pa&lt;ss</password><login>fred</login>"
         "<renew>no</renew></login>"},
        {"login's copy on disk", [] { return usiMessages::loginRequest("90001", "college", "pa<ss", "fred", true); },
         "<login><rto>90001</rto><alias>college</alias><password/><login>fred</login><renew>no</renew></login>"},
        {"verify",
         [] {
             // A verify sends just these four values, in this order, and carries no request
             // identifier, unlike a create or a locate.
             USIVerify* verify = USIVerify::create();
             verify->usi = "ABCDE23456";
             verify->surname = "Citizen";
             verify->givenName = "Jane";
             verify->dateOfBirth = date(2001, 2, 3);
             return usiMessages::verifyRequest(*verify);
         },
         "<verify><usi>ABCDE23456</usi><surname>Citizen</surname><given-name>Jane</given-name>"
         "<date-of-birth>2001-02-03</date-of-birth></verify>"},
        {"create with a birth certificate",
         [&] {
             // The registration date is left unset here and must appear as an empty element
             // between the printed date and the registration number.
             USIBirthCertificate* certificate = USIBirthCertificate::create();
             certificate->certificateNumber = "C1";
             certificate->printedDate = date(2001, 3, 1);
             certificate->registrationNumber = "R2";
             certificate->registrationState.setFromCode("VIC");
             certificate->registrationYear = "2001";
             return created(certificate);
         },
         std::string("<create>") + PersonElements +
             "<birth-certificate><certificate-number>C1</certificate-number><printed-date>2001-03-01</printed-date>"
             "<registration-date/><registration-number>R2</registration-number>"
             "<registration-state>VIC</registration-state><registration-year>2001</registration-year>"
             "</birth-certificate><request-id>Vanto0000001f@1c7200</request-id></create>"},
        {"create with a licence",
         [&] {
             // The kind of document decides the element's name. It comes after the person's
             // elements and before the request identifier, as with the other documents.
             USIDriversLicence* licence = USIDriversLicence::create();
             licence->number = "L123";
             licence->state.setFromCode("QLD");
             return created(licence);
         },
         std::string("<create>") + PersonElements +
             "<drivers-licence><number>L123</number><state>QLD</state></drivers-licence>"
             "<request-id>Vanto0000001f@1c7200</request-id></create>"},
        {"create with a green Medicare card", [&] { return medicare(&green); },
         std::string("<create>") + PersonElements +
             "<medicare><card-number>2123456701</card-number><individual-number>3</individual-number>"
             "<expiry-date>2025-03</expiry-date><card-colour>green</card-colour>" +
             medicareTail + "<request-id>Vanto0000001f@1c7200</request-id></create>"},
        {"create with a blue Medicare card", [&] { return medicare(&blue); },
         std::string("<create>") + PersonElements +
             "<medicare><card-number>2123456701</card-number><individual-number>3</individual-number>"
             "<expiry-date>2025-03-31</expiry-date><card-colour>blue</card-colour>" +
             medicareTail + "<request-id>Vanto0000001f@1c7200</request-id></create>"},
        {"create with a passport",
         [&] {
             USIPassport* passport = USIPassport::create();
             passport->number = "PA1";
             return created(passport);
         },
         std::string("<create>") + PersonElements +
             "<passport><number>PA1</number></passport><request-id>Vanto0000001f@1c7200</request-id></create>"},
        {"create with a visa",
         [&] {
             // The visa has a passport number of its own, written as passport-number, where the
             // passport above writes number.
             USIVisa* visa = USIVisa::create();
             visa->passportNumber = "PV2";
             return created(visa);
         },
         std::string("<create>") + PersonElements +
             "<visa><passport-number>PV2</passport-number></visa><request-id>Vanto0000001f@1c7200</request-id>"
             "</create>"},
        {"locate of a person with a single name",
         [] { return usiMessages::locateRequest(*locating(""), "Vanto00000001@000001"); },
         "<locate><date-of-birth>2001-02-03</date-of-birth><email>jane@example.org</email><gender>F</gender>"
         "<given-name/><middle-names/><surname/><single-name>Citizen</single-name><mobile>0411111111</mobile>"
         "<residential-country-code>1101</residential-country-code>"
         "<town-or-city-of-birth>Dubbo</town-or-city-of-birth><request-id>Vanto00000001@000001</request-id>"
         "</locate>"},
        {"locate with the optional details held back",
         [] {
             // A detail held back keeps its element but loses its value. The surname still goes
             // into surname and not into single-name, because the person has a given name even
             // though it is not sent.
             USILocate* locate = locating("Jane");
             locate->sendEmail = locate->sendGivenName = locate->sendMiddleNames = false;
             locate->sendMobile = locate->sendTownOrCityOfBirth = false;
             return usiMessages::locateRequest(*locate, "Vanto00000001@000001");
         },
         "<locate><date-of-birth>2001-02-03</date-of-birth><email/><gender>F</gender><given-name/><middle-names/>"
         "<surname>Citizen</surname><single-name/><mobile/><residential-country-code>1101</residential-country-code>"
         "<town-or-city-of-birth/><request-id>Vanto00000001@000001</request-id></locate>"},
    };
    // The documents are compared whole, so the order of elements, the escaping and the final line
    // break all count. The case's name tells which request differs.
    for (const Case& each : cases)
        EXPECT_EQ(Declaration + "<request>" + each.elements + "</request>\r\n", compact(each.request())) << each.name;

    // A create without a document, or a card without its colour, is the program's own fault.
    EXPECT_THROW(usiMessages::createRequest(*person(), "x"), e::Assertion);
    // The colour is needed to choose the form of the expiry, so a card without one can't be
    // written.
    EXPECT_THROW(medicare(nullptr), e::Assertion);
}

TEST(USIDocumentTest, TheRequestIdentifierHoldsTheCounterAndTheTime)
{
    // Local midnight at the start of 1 January 2020.
    EXPECT_STREQ("Vanto0000001f@1c7200", usiMessages::requestId(31, date(2020, 1, 1).value()).text());
    // The largest positive 32-bit counter just fills the eight digits, so the length stays the
    // same. One second later raises the last part by one, from 1c7200 to 1c7201.
    EXPECT_STREQ("Vanto7fffffff@1c7201",
                 usiMessages::requestId(0x7fffffff, date(2020, 1, 1).value() + com::Clock::Second).text());
}

TEST(USIDocumentTest, AnswersFillTheirRequests)
{
    com::AutoreleaseScope scope;
    // The texts go into the answer as they are, and expected is the single status that the reader
    // makes out of all four.
    struct VerifyCase {
        const char *status, *surname, *givenName, *dateOfBirth;
        int expected;
    };
    const VerifyCase verifies[] = {
        {"Valid", "Match", "Match", "Match", USIVerify::Valid},
        {"Valid", "Match", "NoMatch", "Match", USIVerify::PartlyValid},
        {"Deactivated", "Match", "Match", "Match", USIVerify::Deactivated},
        {"Invalid", "Match", "Match", "Match", USIVerify::Invalid},
        {"Suspended", "Match", "Match", "Match", USIVerify::Invalid},
        {"valid", "match", "Match", "Match", USIVerify::Invalid},
    };
    // Valid needs the status Valid and all three matches; one NoMatch makes it PartlyValid. A
    // status that is not known, such as Suspended, counts as Invalid. Case matters as well, so
    // "valid" is not known either.
    for (const VerifyCase& each : verifies) {
        USIVerify* verify = USIVerify::create();
        usiMessages::readVerify(response(std::string("<response><verify><status>") + each.status +
                                         "</status><surname>" + each.surname + "</surname><given-name>" +
                                         each.givenName + "</given-name><date-of-birth>" + each.dateOfBirth +
                                         "</date-of-birth></verify></response>"),
                                *verify);
        EXPECT_EQ(each.expected, verify->status) << each.status << " " << each.surname << " " << each.givenName;
        // The expected flag is worked out from the answer's text: exactly "Match" is a match,
        // while "match" and "NoMatch" are not.
        EXPECT_EQ(std::string(each.surname) == "Match", verify->surnameMatch);
        EXPECT_EQ(std::string(each.givenName) == "Match", verify->givenNameMatch);
        // All the cases give a matching date of birth, so this flag must be true even where the
        // whole is Invalid.
        EXPECT_TRUE(verify->dateOfBirthMatch);
    }

    // An answer may carry errors beside a result. They are kept in the answer's order, and an
    // empty message is allowed, while a missing one is a failure, as the next test shows.
    USICreate* create = USICreate::create();
    usiMessages::readCreate(response("<response><create><usi>ABCDE23456</usi><result>MatchFound</result>"
                                     "<verified>NotRequired</verified><error><code>E1</code><message>First</message>"
                                     "</error><error><code>E2</code><message/></error></create></response>"),
                            *create);
    EXPECT_EQ(USICreate::MatchFound, create->result);
    EXPECT_EQ(USICreate::NotRequired, create->verified);
    EXPECT_STREQ("ABCDE23456", create->usi.text());
    // Asserted, because the lines below read both errors by their place.
    ASSERT_EQ(2u, create->errors.size());
    EXPECT_STREQ("E1", create->errors[0].code.text());
    EXPECT_STREQ("First", create->errors[0].message.text());
    EXPECT_STREQ("", create->errors[1].message.text());

    USICredentials credentials;
    // A pattern for one credential: % stands for the alias and # for the validity. Neither sign
    // may be used anywhere else in it, as the first one found is replaced.
    const std::string credential = "<credential><alias>%</alias><device-name>D</device-name>"
                                   "<organisation-abn>1</organisation-abn><organisation-legal-name>L"
                                   "</organisation-legal-name><not-after>2027</not-after><is-valid>#</is-valid>"
                                   "</credential>";
    // Works on a copy of the pattern, which stays usable for the next credential.
    auto credentialOf = [&](const char* alias, const char* valid) {
        std::string text = credential;
        text.replace(text.find('%'), 1, alias);
        text.replace(text.find('#'), 1, valid);
        return text;
    };
    // An empty logged-in element means that nobody is logged in, shown by the index -1. Just
    // "true" in small letters makes a credential valid, so the second one, with "True", is not.
    usiMessages::readCredentials(
        response("<response><logged-in/>" + credentialOf("a", "true") + credentialOf("b", "True") + "</response>"),
        credentials);
    ASSERT_EQ(2u, credentials.list.size());
    EXPECT_EQ(-1, credentials.loggedIn);
    EXPECT_TRUE(credentials.list[0].isValid);
    EXPECT_FALSE(credentials.list[1].isValid);
    EXPECT_STREQ("b", credentials.list[1].alias.text());
    // Both credentials have the alias that is logged in, and the second one, at index 1, is
    // expected. It is not valid, so the match goes by the alias and not by the validity.
    usiMessages::readCredentials(response("<response><logged-in>b</logged-in>" + credentialOf("b", "true") +
                                          credentialOf("b", "false") + "</response>"),
                                 credentials);
    EXPECT_EQ(1, credentials.loggedIn);

    EXPECT_EQ(0, usiMessages::readLogin(response("<response><login/></response>")));
    // A wrong password is an ordinary result with a number of its own and does not raise a
    // failure, so the caller can tell it from an answer that makes no sense.
    EXPECT_EQ(1, usiMessages::readLogin(response("<response><wrong-password/></response>")));

    // The message is expected whole and also in parts: what comes before the given names, the
    // names, and the rest.
    struct LocateCase {
        const char *message, *leadIn, *givenNames, *trailer;
    };
    const LocateCase locates[] = {
        {"The USI is ABCDE23456 for JANE MARY Citizen.", "The USI is ABCDE23456 for ", "JANE MARY", " Citizen."},
        {"No identifier was found.", "The USI is ABCDE23456 for ", "", ""},
        {"The USI is ABCDE23456 for JANE MARY CITIZEN.", "", "", ""},
    };
    // In the first case the three parts joined give back the whole message. The last one has the
    // surname in capitals, unlike the request's "Citizen", and all its parts stay empty.
    for (const LocateCase& each : locates) {
        USILocate* locate = locating("Jane");
        usiMessages::readLocate(response(std::string("<response><locate><usi>ABCDE23456</usi><result>"
                                                     "SingleNoContactMatch</result><message>") +
                                         each.message + "</message></locate></response>"),
                                *locate);
        EXPECT_EQ(USILocate::SingleNoContactMatch, locate->result);
        // The whole message is kept even when it could not be split, so there is still something
        // to show.
        EXPECT_STREQ(each.message, locate->message.text());
        EXPECT_STREQ(each.leadIn, locate->messageLeadIn.text()) << each.message;
        EXPECT_STREQ(each.givenNames, locate->messageGivenNames.text()) << each.message;
        EXPECT_STREQ(each.trailer, locate->messageTrailer.text()) << each.message;
    }
}

// An answer of another shape than the helper's names the element and leaves the request as it was.
TEST(USIDocumentTest, AnswersOfAnotherShapeFailNamingTheElement)
{
    com::AutoreleaseScope scope;
    // The element is the path from the response down to the one that is missing or can't be read,
    // as the failure's text gives it.
    struct Case {
        const char* answer;
        std::function<void(const xml::Item*)> read;
        const char* element;
    };
    // Passes the failure on after looking at the request, so the loop below can still check its
    // text. In the second case the surname matched before the missing date of birth was noticed,
    // yet surnameMatch must be false: the reader has to take in the whole answer before it changes
    // the request.
    auto verify = [](const xml::Item* body) {
        USIVerify* request = USIVerify::create();
        try {
            usiMessages::readVerify(body, *request);
        } catch (...) {
            EXPECT_EQ(USIVerify::Invalid, request->status);
            EXPECT_FALSE(request->surnameMatch);
            throw;
        }
    };
    // The identifier X and, in some cases, the result Success come before the faulty element. The
    // request must still hold its starting values, so nothing may be stored as it is read.
    auto create = [](const xml::Item* body) {
        USICreate* request = USICreate::create();
        try {
            usiMessages::readCreate(body, *request);
        } catch (...) {
            EXPECT_EQ(USICreate::Failure, request->result);
            EXPECT_EQ(USICreate::NotRequired, request->verified);
            EXPECT_STREQ("", request->usi.text());
            throw;
        }
    };
    auto locate = [](const xml::Item* body) {
        USILocate* request = USILocate::create();
        usiMessages::readLocate(body, *request);
    };
    // Reads into a list of its own that is then thrown away; for credentials, as for a locate,
    // just the failure is checked.
    auto credentials = [](const xml::Item* body) {
        USICredentials list;
        usiMessages::readCredentials(body, list);
    };
    // The answers are all well-formed XML, so it is the reader that must refuse them and not the
    // parser. An element can be missing, hold another element where text is expected, or have an
    // unknown word. A missing logged-in element fails, although an empty one is fine.
    const Case cases[] = {
        {"<response/>", verify, "response/verify"},
        {"<response><verify><status>Valid</status><surname>Match</surname><given-name>Match</given-name>"
         "</verify></response>",
         verify, "response/verify/date-of-birth"},
        {"<response><verify><status><b>Valid</b></status><surname/><given-name/><date-of-birth/></verify></response>",
         verify, "response/verify/status"},
        {"<response><create><usi>X</usi><result>Done</result><verified>True</verified></create></response>", create,
         "response/create/result"},
        {"<response><create><usi>X</usi><result>Success</result><verified>Maybe</verified></create></response>", create,
         "response/create/verified"},
        {"<response><create><usi>X</usi><result>Success</result><verified>True</verified><error><code>E</code>"
         "</error></create></response>",
         create, "response/create/error/message"},
        {"<response><locate><usi>X</usi><result>Near</result><message/></locate></response>", locate,
         "response/locate/result"},
        {"<response><credential><alias>a</alias></credential></response>", credentials, "response/logged-in"},
        {"<response><logged-in/><credential><alias>a</alias></credential></response>", credentials,
         "response/credential/device-name"},
        {"<response/>", [](const xml::Item* body) { usiMessages::readLogin(body); }, "response/login"},
    };
    for (const Case& each : cases) {
        try {
            each.read(response(each.answer));
            // Reached when the reader accepted the answer. It marks the test as failed but lets
            // the remaining cases run.
            ADD_FAILURE() << each.answer << " was read";
        } catch (e::Failure& failure) {
            const std::string trace = traceOf(failure);
            // The trace must hold both the general message and the path, so that a reader of the
            // log can see which part of the answer was at fault.
            EXPECT_NE(std::string::npos, trace.find("The USI helper gave an unexpected answer")) << trace;
            EXPECT_NE(std::string::npos, trace.find(std::string(" - Element: ") + each.element)) << trace;
        }
    }
}

TEST(USIDocumentTest, ErrorAnswersGiveTheirLinesInOrder)
{
    com::AutoreleaseScope scope;
    // Gives the text of the failure that an error answer raises. The return type is written out
    // because the two returns have different types, a string and a literal.
    auto failureOf = [](const std::string& answer) -> std::string {
        xml::Item* error = nullptr;
        response(answer)->findChild(xml::Element, "error", error);
        try {
            usiMessages::raiseError(error);
        } catch (e::Failure& failure) {
            return traceOf(failure);
        }
        // A text that no expected trace contains, so an error that raises nothing makes the
        // comparison fail.
        return "no failure";
    };
    // An error with plain text gives just that text, with no heading and no label added.
    EXPECT_EQ("The key store is damaged", failureOf("<response><error>The key store is damaged</error></response>"));
    // An empty error element still raises a failure, with an empty trace, and is not taken as an
    // answer without an error.
    EXPECT_EQ("", failureOf("<response><error/></response>"));
    // The detail comes first, then the outer error, then the one nested in it, each with its title
    // or type as a heading and its other parts as labelled lines. Parts that are absent give no
    // line, as with the inner error's reason. The %s and the lone % must come through unchanged,
    // so the helper's text may not be used as a format.
    EXPECT_EQ("Validation %s\n - Code: V1\n - Message: Bad 100%\nFaultException\n - Message: Outer\n"
              " - Reason: Because\nInnerException\n - Message: Inner",
              failureOf("<response><error><detail><title>Validation %s</title><code>V1</code><message>Bad 100%"
                        "</message></detail><type>FaultException</type><message>Outer</message><reason>Because"
                        "</reason><error><type>InnerException</type><message>Inner</message></error></error>"
                        "</response>"));
    // An error that holds other elements than the nested form's is an unexpected answer.
    const std::string odd = failureOf("<response><error><b>Bold</b></error></response>");
    EXPECT_NE(std::string::npos, odd.find("The USI helper gave an unexpected answer\n - Element: response/error"))
        << odd;
    // In the nested form the type is required, since it becomes the heading. A message alone is
    // therefore refused, and the path names the missing type rather than the error as a whole.
    const std::string noType = failureOf("<response><error><message>M</message></error></response>");
    EXPECT_NE(std::string::npos, noType.find(" - Element: response/error/type")) << noType;
}

}  // namespace usidocumenttest
