#include "schema/FrameworkType.h"

namespace framework {

bool FrameworkType::typeIs(FrameworkType const& other) const
{
    return &other == this || _base->typeIs(other) || _secondBase->typeIs(other);
}

com::Atom* FrameworkType::name() const { return com::Atom::intern("type"); }

bool FrameworkType::typeOfChoice(ModelOfChoice*&) const { return false; }

bool FrameworkType::typeOfClassification(ModelOfClassification*&) const { return false; }

bool FrameworkType::typeOfIdentity(ModelOfTable*&) const { return false; }

namespace frameworkType {

namespace {

struct Basic {
    char const* title;
    char const* name;
};

// By kind number; the bases stand with the objects below.
constexpr Basic basics[] = {
    {"ABN", "ABN"},
    {"ACN", "ACN"},
    {"Address", "address"},
    {"Alter", "alter"},
    {"Binary", "binary"},
    {"Boolean", "boolean"},
    {"CHESSN", "CHESSN"},
    {"Choice", "choice"},
    {"Classification", "classification"},
    {"Content", "content"},
    {"Date", "date"},
    {"EFTSL", "EFTSL"},
    {"Email", "email"},
    {"Identifier", "identifier"},
    {"Identity", "identity"},
    {"LUI", "LUI"},
    {"Memo", "memo"},
    {"Money", "money"},
    {"Number", "number"},
    {"Ordinal", "ordinal"},
    {"Percent", "percent"},
    {"Phone", "phone"},
    {"Postcode", "postcode"},
    {"Query", "query"},
    {"Sequence", "sequence"},
    {"Singleton", "singleton"},
    {"Street", "street"},
    {"String", "string"},
    {"Suburb", "suburb"},
    {"TFN", "TFN"},
    {"Time", "time"},
    {"Time of day", "timeOfDay"},
    {"URL", "URL"},
    {"USI", "USI"},
    {"VSN", "VSN"},
    {"Year", "year"},
};
constexpr int basicCount = int(sizeof(basics) / sizeof(basics[0]));

}  // namespace

bool AnyFrameworkType::typeIs(FrameworkType const& other) const { return &other == this; }

com::Atom* AnyFrameworkType::name() const { return com::Atom::intern("any"); }

com::String AnyFrameworkType::title() const { return com::String("Any"); }

com::Atom* BasicFrameworkType::name() const
{
    return com::Atom::intern(_kind >= 0 && _kind < basicCount ? basics[_kind].name : "type");
}

com::String BasicFrameworkType::title() const
{
    return com::String(_kind >= 0 && _kind < basicCount ? basics[_kind].title : "Type");
}

// Constant-initialised: every object below exists before any code of the program runs, whatever
// the order in which the linker lays out the static initialisers of other files.
constinit AnyFrameworkType const any;

constinit BasicFrameworkType const ABN(0, &string);
constinit BasicFrameworkType const ACN(1, &string);
constinit BasicFrameworkType const address(2, &content);
constinit BasicFrameworkType const alter(3, &query);
constinit BasicFrameworkType const binary(4, &any);
constinit BasicFrameworkType const boolean(5, &any);
constinit BasicFrameworkType const CHESSN(6, &string);
constinit BasicFrameworkType const choice(7, &any);
constinit BasicFrameworkType const classification(8, &any);
constinit BasicFrameworkType const content(9, &any);
constinit BasicFrameworkType const date(10, &any);
constinit BasicFrameworkType const EFTSL(11, &any);
constinit BasicFrameworkType const email(12, &string);
constinit BasicFrameworkType const identifier(13, &string);
constinit BasicFrameworkType const identity(14, &any);
constinit BasicFrameworkType const LUI(15, &string);
constinit BasicFrameworkType const memo(16, &any);
constinit BasicFrameworkType const money(17, &any);
constinit BasicFrameworkType const number(18, &any);
constinit BasicFrameworkType const ordinal(19, &any);
constinit BasicFrameworkType const percent(20, &any);
constinit BasicFrameworkType const phone(21, &string);
constinit BasicFrameworkType const postcode(22, &string);
constinit BasicFrameworkType const query(23, &identity);
constinit BasicFrameworkType const sequence(24, &number);
constinit BasicFrameworkType const singleton(25, &any);
constinit BasicFrameworkType const street(26, &string);
constinit BasicFrameworkType const string(27, &any);
constinit BasicFrameworkType const suburb(28, &string);
constinit BasicFrameworkType const TFN(29, &string);
constinit BasicFrameworkType const time(30, &any);
constinit BasicFrameworkType const timeOfDay(31, &any);
constinit BasicFrameworkType const URL(32, &string);
constinit BasicFrameworkType const USI(33, &string);
constinit BasicFrameworkType const VSN(34, &string);
constinit BasicFrameworkType const year(35, &string);

}  // namespace frameworkType

}  // namespace framework
