/*
 * Splits a buffer of RTF text into tokens, one per call, and labels each with a kind and, for
 * listed control words, a sub kind, a value and a number. The caller hands the buffer to start(),
 * then calls next() until it returns false and reads the one token that the lexer refills on each
 * call. Under both next() and peekKind() sits lexAt(), which looks at the bytes at a position and
 * keeps no state; its control words are looked up in a sorted table. Tokens point into the
 * caller's buffer, so the buffer must stay alive and unchanged while the lexer or its token is in
 * use. Bytes labelled Junk are passed over and never become a token.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <string_view>

#include "report/RtfReportLexer.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

// Source name handed to FRAMEWORK_CHECK by matches() and start().
char const* const rtfLexerSource = "Framework/source/Report/Rtf/Lexer";

using Kind = RtfReportToken::Kind;

// One row of the control word table. For a listed word next() copies subKind and value into the
// token unchanged, so a consumer can switch on small numbers instead of comparing names. For
// example, \clbrdrt yields CellDef with sub kind 2 and value 4.
struct Word {
    // Letters only, without the backslash, the number or the delimiting space, because lexAt()
    // cuts those off before the lookup. Case matters.
    const char* name;
    // Several words may share a kind, and the kind need not echo the name: the header words are
    // filed under Footer together with the footer words.
    Kind kind;
    // Has meaning only together with kind: 1 is brdrcf under BorderDef but cellx under CellDef. A
    // 0 marks a word that is told apart by its kind alone.
    int subKind;
    // Selects one of the words that share a kind and sub kind, such as 1 to 4 for the cell borders
    // clbrdrb, clbrdrl, clbrdrr and clbrdrt. Two words may carry the same value when they are to
    // be treated alike, as brdrnil and brdrnone do with 13.
    int value;
    // True when the number written after the word is wanted. Only then does next() parse it; for
    // other words the digits are still part of the token, but the token's parameter stays 0.
    bool parameter;
};

// Sorted by their bytes, for the binary search; a word missing here is a plain keyword.
constexpr Word words[] = {
    {"ab", Kind::TextFormat, 0, 0, false},
    {"acaps", Kind::TextFormat, 0, 0, false},
    {"acf", Kind::TextFormat, 0, 0, false},
    {"adn", Kind::TextFormat, 0, 0, false},
    {"af", Kind::TextFormat, 0, 0, false},
    {"afs", Kind::TextFormat, 0, 0, false},
    {"aftncn", Kind::Skip, 0, 0, false},
    {"aftnsep", Kind::Skip, 0, 0, false},
    {"aftnsepc", Kind::Skip, 0, 0, false},
    {"ai", Kind::TextFormat, 0, 0, false},
    {"alang", Kind::TextFormat, 0, 0, false},
    {"annotation", Kind::Object, 0, 0, false},
    {"ascaps", Kind::TextFormat, 0, 0, false},
    {"astrike", Kind::TextFormat, 0, 0, false},
    {"atnauthor", Kind::Object, 0, 0, false},
    {"atndate", Kind::Object, 0, 0, false},
    {"atnicn", Kind::Object, 0, 0, false},
    {"atnid", Kind::Object, 0, 0, false},
    {"atnparent", Kind::Object, 0, 0, false},
    {"atnref", Kind::Object, 0, 0, false},
    {"atntime", Kind::Object, 0, 0, false},
    {"atrfend", Kind::Object, 0, 0, false},
    {"atrfstart", Kind::Object, 0, 0, false},
    {"aul", Kind::TextFormat, 0, 0, false},
    {"auld", Kind::TextFormat, 0, 0, false},
    {"auldb", Kind::TextFormat, 0, 0, false},
    {"aulnone", Kind::TextFormat, 0, 0, false},
    {"aulw", Kind::TextFormat, 0, 0, false},
    {"aup", Kind::TextFormat, 0, 0, false},
    {"author", Kind::Skip, 0, 0, false},
    {"b", Kind::TextFormat, 0, 0, false},
    {"background", Kind::Skip, 0, 0, false},
    {"bin", Kind::Bin, 0, 0, false},
    {"binfsxn", Kind::SectFormat, 0, 0, false},
    {"binsxn", Kind::SectFormat, 0, 0, false},
    {"bkmkend", Kind::Object, 0, 0, false},
    {"bkmkstart", Kind::Object, 0, 0, false},
    {"brdrart", Kind::SectFormat, 0, 0, false},
    {"brdrcf", Kind::BorderDef, 1, 0, true},
    {"brdrdash", Kind::BorderDef, 2, 1, false},
    {"brdrdashd", Kind::BorderDef, 2, 2, false},
    {"brdrdashdd", Kind::BorderDef, 2, 3, false},
    {"brdrdashdotstr", Kind::BorderDef, 2, 4, false},
    {"brdrdashsm", Kind::BorderDef, 2, 5, false},
    {"brdrdb", Kind::BorderDef, 2, 6, false},
    {"brdrdot", Kind::BorderDef, 2, 7, false},
    {"brdremboss", Kind::BorderDef, 2, 8, false},
    {"brdrengrave", Kind::BorderDef, 2, 9, false},
    {"brdrframe", Kind::BorderDef, 2, 10, false},
    {"brdrhair", Kind::BorderDef, 2, 11, false},
    {"brdrinset", Kind::BorderDef, 2, 12, false},
    {"brdrnil", Kind::BorderDef, 2, 13, false},
    {"brdrnone", Kind::BorderDef, 2, 13, false},
    {"brdroutset", Kind::BorderDef, 2, 14, false},
    {"brdrs", Kind::BorderDef, 2, 15, false},
    {"brdrsh", Kind::BorderDef, 2, 16, false},
    {"brdrtbl", Kind::BorderDef, 2, 17, false},
    {"brdrth", Kind::BorderDef, 2, 18, false},
    {"brdrthtnlg", Kind::BorderDef, 2, 19, false},
    {"brdrthtnmg", Kind::BorderDef, 2, 20, false},
    {"brdrthtnsg", Kind::BorderDef, 2, 21, false},
    {"brdrtnthlg", Kind::BorderDef, 2, 22, false},
    {"brdrtnthmg", Kind::BorderDef, 2, 23, false},
    {"brdrtnthsg", Kind::BorderDef, 2, 24, false},
    {"brdrtnthtnlg", Kind::BorderDef, 2, 25, false},
    {"brdrtnthtnmg", Kind::BorderDef, 2, 26, false},
    {"brdrtnthtnsg", Kind::BorderDef, 2, 27, false},
    {"brdrtriple", Kind::BorderDef, 2, 28, false},
    {"brdrw", Kind::BorderDef, 3, 0, true},
    {"brdrwavy", Kind::BorderDef, 2, 29, false},
    {"brdrwavydb", Kind::BorderDef, 2, 30, false},
    {"brsp", Kind::BorderDef, 4, 0, true},
    {"bullet", Kind::Text, 0, 0, false},
    {"buptim", Kind::Skip, 0, 0, false},
    {"caps", Kind::TextFormat, 0, 0, false},
    {"category", Kind::Skip, 0, 0, false},
    {"cb", Kind::TextFormat, 0, 0, false},
    {"cchs", Kind::TextFormat, 0, 0, false},
    {"cell", Kind::Cell, 0, 0, false},
    {"cellx", Kind::CellDef, 1, 0, true},
    {"cf", Kind::TextFormat, 0, 0, false},
    {"cgrid", Kind::TextFormat, 0, 0, false},
    {"charrsid", Kind::TextFormat, 0, 0, false},
    {"charscalex", Kind::TextFormat, 0, 0, false},
    {"chatn", Kind::Text, 0, 0, false},
    {"chbgbdiag", Kind::TextFormat, 0, 0, false},
    {"chbgcross", Kind::TextFormat, 0, 0, false},
    {"chbgdcross", Kind::TextFormat, 0, 0, false},
    {"chbgdkbdiag", Kind::TextFormat, 0, 0, false},
    {"chbgdkcross", Kind::TextFormat, 0, 0, false},
    {"chbgdkdcross", Kind::TextFormat, 0, 0, false},
    {"chbgdkfdiag", Kind::TextFormat, 0, 0, false},
    {"chbgdkhoriz", Kind::TextFormat, 0, 0, false},
    {"chbgdkvert", Kind::TextFormat, 0, 0, false},
    {"chbgfdiag", Kind::TextFormat, 0, 0, false},
    {"chbghoriz", Kind::TextFormat, 0, 0, false},
    {"chbgvert", Kind::TextFormat, 0, 0, false},
    {"chbrdr", Kind::TextFormat, 1, 1, false},
    {"chcbpat", Kind::TextFormat, 0, 0, false},
    {"chcfpat", Kind::TextFormat, 0, 0, false},
    {"chdate", Kind::Text, 0, 0, false},
    {"chdpa", Kind::Text, 0, 0, false},
    {"chdpl", Kind::Text, 0, 0, false},
    {"chftn", Kind::Text, 0, 0, false},
    {"chftnsep", Kind::Text, 0, 0, false},
    {"chftnsepc", Kind::Text, 0, 0, false},
    {"chpgn", Kind::Text, 0, 0, false},
    {"chshdng", Kind::TextFormat, 0, 0, false},
    {"chtime", Kind::Text, 0, 0, false},
    {"clFitText", Kind::CellDef, 0, 0, false},
    {"clNoWrap", Kind::CellDef, 0, 0, false},
    {"clbgbdiag", Kind::CellDef, 0, 0, false},
    {"clbgcross", Kind::CellDef, 0, 0, false},
    {"clbgdcross", Kind::CellDef, 0, 0, false},
    {"clbgdkbdiag", Kind::CellDef, 0, 0, false},
    {"clbgdkcross", Kind::CellDef, 0, 0, false},
    {"clbgdkdcross", Kind::CellDef, 0, 0, false},
    {"clbgdkfdiag", Kind::CellDef, 0, 0, false},
    {"clbgdkhor", Kind::CellDef, 0, 0, false},
    {"clbgdkvert", Kind::CellDef, 0, 0, false},
    {"clbgfdiag", Kind::CellDef, 0, 0, false},
    {"clbghoriz", Kind::CellDef, 0, 0, false},
    {"clbgvert", Kind::CellDef, 0, 0, false},
    {"clbrdrb", Kind::CellDef, 2, 1, false},
    {"clbrdrl", Kind::CellDef, 2, 2, false},
    {"clbrdrr", Kind::CellDef, 2, 3, false},
    {"clbrdrt", Kind::CellDef, 2, 4, false},
    {"clcbpat", Kind::CellDef, 0, 0, false},
    {"clcbpatraw", Kind::CellDef, 0, 0, false},
    {"clcfpat", Kind::CellDef, 0, 0, false},
    {"clcfpatraw", Kind::CellDef, 0, 0, false},
    {"cldel", Kind::CellDef, 0, 0, false},
    {"cldelauth", Kind::CellDef, 0, 0, false},
    {"cldeldttm", Kind::CellDef, 0, 0, false},
    {"cldgll", Kind::CellDef, 2, 5, false},
    {"cldglu", Kind::CellDef, 2, 6, false},
    {"clftsWidth", Kind::CellDef, 0, 0, false},
    {"clhidemark", Kind::CellDef, 0, 0, false},
    {"clins", Kind::CellDef, 0, 0, false},
    {"clinsauth", Kind::CellDef, 0, 0, false},
    {"clinsdttm", Kind::CellDef, 0, 0, false},
    {"clmgf", Kind::CellDef, 3, 1, false},
    {"clmrg", Kind::CellDef, 4, 1, false},
    {"clmrgd", Kind::CellDef, 0, 0, false},
    {"clmrgdauth", Kind::CellDef, 0, 0, false},
    {"clmrgddttm", Kind::CellDef, 0, 0, false},
    {"clmrgdr", Kind::CellDef, 0, 0, false},
    {"clpadb", Kind::CellDef, 0, 0, false},
    {"clpadfb", Kind::CellDef, 0, 0, false},
    {"clpadfl", Kind::CellDef, 0, 0, false},
    {"clpadfr", Kind::CellDef, 0, 0, false},
    {"clpadft", Kind::CellDef, 0, 0, false},
    {"clpadl", Kind::CellDef, 0, 0, false},
    {"clpadr", Kind::CellDef, 0, 0, false},
    {"clpadt", Kind::CellDef, 0, 0, false},
    {"clshdng", Kind::CellDef, 5, 0, true},
    {"clshdngraw", Kind::CellDef, 0, 0, false},
    {"clshdrawnil", Kind::CellDef, 0, 0, false},
    {"clsplit", Kind::CellDef, 0, 0, false},
    {"clsplitr", Kind::CellDef, 0, 0, false},
    {"cltxbtlr", Kind::CellDef, 6, 1, false},
    {"cltxlrtb", Kind::CellDef, 6, 2, false},
    {"cltxlrtbv", Kind::CellDef, 6, 3, false},
    {"cltxtbrl", Kind::CellDef, 6, 4, false},
    {"cltxtbrlv", Kind::CellDef, 6, 5, false},
    {"clvertalb", Kind::CellDef, 7, 1, false},
    {"clvertalc", Kind::CellDef, 7, 2, false},
    {"clvertalt", Kind::CellDef, 7, 3, false},
    {"clvmgf", Kind::CellDef, 8, 1, false},
    {"clvmrg", Kind::CellDef, 9, 1, false},
    {"clwWidth", Kind::CellDef, 0, 0, false},
    {"colno", Kind::SectFormat, 0, 0, false},
    {"colortbl", Kind::Skip, 0, 0, false},
    {"cols", Kind::SectFormat, 0, 0, false},
    {"colsr", Kind::SectFormat, 0, 0, false},
    {"colsx", Kind::SectFormat, 0, 0, false},
    {"column", Kind::Column, 0, 0, false},
    {"colw", Kind::SectFormat, 0, 0, false},
    {"comment", Kind::Skip, 0, 0, false},
    {"company", Kind::Skip, 0, 0, false},
    {"crauth", Kind::TextFormat, 0, 0, false},
    {"crdate", Kind::TextFormat, 0, 0, false},
    {"creatim", Kind::Skip, 0, 0, false},
    {"cs", Kind::TextFormat, 0, 0, false},
    {"datafield", Kind::Skip, 0, 0, false},
    {"dbch", Kind::TextFormat, 0, 0, false},
    {"deleted", Kind::TextFormat, 0, 0, false},
    {"delrsid", Kind::TextFormat, 0, 0, false},
    {"dn", Kind::TextFormat, 0, 0, false},
    {"do", Kind::Object, 0, 0, false},
    {"doccomm", Kind::Skip, 0, 0, false},
    {"docvar", Kind::Skip, 0, 0, false},
    {"dptxbxtext", Kind::Skip, 0, 0, false},
    {"ds", Kind::SectFormat, 0, 0, false},
    {"embo", Kind::TextFormat, 0, 0, false},
    {"emdash", Kind::Text, 0, 0, false},
    {"emspace", Kind::Text, 0, 0, false},
    {"endash", Kind::Text, 0, 0, false},
    {"endnhere", Kind::SectFormat, 0, 0, false},
    {"enspace", Kind::Text, 0, 0, false},
    {"expnd", Kind::TextFormat, 0, 0, false},
    {"expndtw", Kind::TextFormat, 0, 0, false},
    {"f", Kind::TextFormat, 0, 0, false},
    {"falt", Kind::Skip, 0, 0, false},
    {"fchars", Kind::Skip, 0, 0, false},
    {"fcs", Kind::TextFormat, 0, 0, false},
    {"ffdeftext", Kind::Skip, 0, 0, false},
    {"ffentrymcr", Kind::Skip, 0, 0, false},
    {"ffexitmcr", Kind::Skip, 0, 0, false},
    {"ffformat", Kind::Skip, 0, 0, false},
    {"ffhelptext", Kind::Skip, 0, 0, false},
    {"ffl", Kind::Skip, 0, 0, false},
    {"ffname", Kind::Skip, 0, 0, false},
    {"ffstattext", Kind::Skip, 0, 0, false},
    {"field", Kind::Object, 0, 0, false},
    {"file", Kind::Skip, 0, 0, false},
    {"filetbl", Kind::Skip, 0, 0, false},
    {"fittext", Kind::TextFormat, 0, 0, false},
    {"fldinst", Kind::Skip, 0, 0, false},
    {"fldrslt", Kind::Skip, 0, 0, false},
    {"fldtype", Kind::Skip, 0, 0, false},
    {"fname", Kind::Skip, 0, 0, false},
    {"fontemb", Kind::Skip, 0, 0, false},
    {"fontfile", Kind::Skip, 0, 0, false},
    {"fonttbl", Kind::Skip, 0, 0, false},
    {"footer", Kind::Footer, 0, 0, false},
    {"footerf", Kind::Footer, 0, 0, false},
    {"footerl", Kind::Footer, 0, 0, false},
    {"footerr", Kind::Footer, 0, 0, false},
    {"footery", Kind::SectFormat, 0, 0, false},
    {"footnote", Kind::Object, 0, 0, false},
    {"formfield", Kind::Skip, 0, 0, false},
    {"fs", Kind::TextFormat, 0, 0, false},
    {"ftncn", Kind::Skip, 0, 0, false},
    {"ftnsep", Kind::Skip, 0, 0, false},
    {"ftnsepc", Kind::Skip, 0, 0, false},
    {"g", Kind::Skip, 0, 0, false},
    {"generator", Kind::Skip, 0, 0, false},
    {"gridtbl", Kind::Skip, 0, 0, false},
    {"guttersxn", Kind::SectFormat, 0, 0, false},
    {"header", Kind::Footer, 0, 0, false},
    {"headerf", Kind::Footer, 0, 0, false},
    {"headerl", Kind::Footer, 0, 0, false},
    {"headerr", Kind::Footer, 0, 0, false},
    {"headery", Kind::SectFormat, 0, 0, false},
    {"hich", Kind::TextFormat, 0, 0, false},
    {"highlight", Kind::TextFormat, 0, 0, false},
    {"htmltag", Kind::Skip, 0, 0, false},
    {"i", Kind::TextFormat, 0, 0, false},
    {"info", Kind::Skip, 0, 0, false},
    {"insrsid", Kind::TextFormat, 0, 0, false},
    {"intbl", Kind::Intbl, 0, 0, false},
    {"irow", Kind::RowDef, 0, 0, false},
    {"irowband", Kind::RowDef, 0, 0, false},
    {"kerning", Kind::TextFormat, 0, 0, false},
    {"keycode", Kind::Skip, 0, 0, false},
    {"keywords", Kind::Skip, 0, 0, false},
    {"lang", Kind::TextFormat, 0, 0, false},
    {"langfe", Kind::TextFormat, 0, 0, false},
    {"langfenp", Kind::TextFormat, 0, 0, false},
    {"langnp", Kind::TextFormat, 0, 0, false},
    {"lastrow", Kind::RowDef, 0, 0, false},
    {"lbr", Kind::Text, 0, 0, false},
    {"lchars", Kind::Skip, 0, 0, false},
    {"ldblquote", Kind::Text, 0, 0, false},
    {"levelnumbers", Kind::Skip, 0, 0, false},
    {"line", Kind::Line, 0, 0, false},
    {"linebetcol", Kind::SectFormat, 0, 0, false},
    {"linex", Kind::SectFormat, 0, 0, false},
    {"listname", Kind::Skip, 0, 0, false},
    {"listtext", Kind::ParSkip, 0, 0, false},
    {"lndscpsxn", Kind::SectFormat, 0, 0, false},
    {"loch", Kind::TextFormat, 0, 0, false},
    {"lquote", Kind::Quote, 0, 0, false},
    {"ltrch", Kind::TextFormat, 0, 0, false},
    {"ltrmark", Kind::Text, 0, 0, false},
    {"ltrrow", Kind::RowDef, 0, 0, false},
    {"ltrsect", Kind::SectFormat, 0, 0, false},
    {"manager", Kind::Skip, 0, 0, false},
    {"margbsxn", Kind::SectFormat, 0, 0, false},
    {"marglsxn", Kind::SectFormat, 0, 0, false},
    {"margmirsxn", Kind::SectFormat, 0, 0, false},
    {"margrsxn", Kind::SectFormat, 0, 0, false},
    {"margtsxn", Kind::SectFormat, 0, 0, false},
    {"mhtmltag", Kind::Skip, 0, 0, false},
    {"mmathPr", Kind::Skip, 0, 0, false},
    {"mvauth", Kind::TextFormat, 0, 0, false},
    {"mvdate", Kind::TextFormat, 0, 0, false},
    {"mvf", Kind::TextFormat, 0, 0, false},
    {"mvt", Kind::TextFormat, 0, 0, false},
    {"nestcell", Kind::Text, 0, 0, false},
    {"nestrow", Kind::Text, 0, 0, false},
    {"nesttableprops", Kind::Object, 0, 0, false},
    {"nextfile", Kind::Skip, 0, 0, false},
    {"nonesttables", Kind::Object, 0, 0, false},
    {"nonshppict", Kind::Object, 0, 0, false},
    {"noproof", Kind::TextFormat, 0, 0, false},
    {"nosectexpand", Kind::TextFormat, 0, 0, false},
    {"nosupersub", Kind::TextFormat, 0, 0, false},
    {"objalias", Kind::Skip, 0, 0, false},
    {"objclass", Kind::Skip, 0, 0, false},
    {"objdata", Kind::Skip, 0, 0, false},
    {"object", Kind::Object, 0, 0, false},
    {"objname", Kind::Skip, 0, 0, false},
    {"objsect", Kind::Skip, 0, 0, false},
    {"objtime", Kind::Skip, 0, 0, false},
    {"oldcprops", Kind::Skip, 0, 0, false},
    {"oldpprops", Kind::Skip, 0, 0, false},
    {"oldsprops", Kind::Skip, 0, 0, false},
    {"oldtprops", Kind::Skip, 0, 0, false},
    {"operator", Kind::Skip, 0, 0, false},
    {"outl", Kind::TextFormat, 0, 0, false},
    {"page", Kind::Page, 0, 0, false},
    {"panose", Kind::Skip, 0, 0, false},
    {"par", Kind::Par, 0, 0, false},
    {"pararsid", Kind::TextFormat, 0, 0, false},
    {"pard", Kind::Pard, 0, 0, false},
    {"pgbrdrb", Kind::SectFormat, 1, 1, false},
    {"pgbrdrfoot", Kind::SectFormat, 0, 0, false},
    {"pgbrdrhead", Kind::SectFormat, 0, 0, false},
    {"pgbrdrl", Kind::SectFormat, 1, 2, false},
    {"pgbrdropt", Kind::SectFormat, 0, 0, false},
    {"pgbrdrr", Kind::SectFormat, 1, 3, false},
    {"pgbrdrsnap", Kind::SectFormat, 0, 0, false},
    {"pgbrdrt", Kind::SectFormat, 1, 4, false},
    {"pghsxn", Kind::SectFormat, 0, 0, false},
    {"pgnbidia", Kind::SectFormat, 0, 0, false},
    {"pgnbidib", Kind::SectFormat, 0, 0, false},
    {"pgnchosung", Kind::SectFormat, 0, 0, false},
    {"pgncnum", Kind::SectFormat, 0, 0, false},
    {"pgncont", Kind::SectFormat, 0, 0, false},
    {"pgndbnum", Kind::SectFormat, 0, 0, false},
    {"pgndbnumd", Kind::SectFormat, 0, 0, false},
    {"pgndbnumk", Kind::SectFormat, 0, 0, false},
    {"pgndbnumt", Kind::SectFormat, 0, 0, false},
    {"pgndec", Kind::SectFormat, 0, 0, false},
    {"pgndecd", Kind::SectFormat, 0, 0, false},
    {"pgnganada", Kind::SectFormat, 0, 0, false},
    {"pgngbnum", Kind::SectFormat, 0, 0, false},
    {"pgngbnumd", Kind::SectFormat, 0, 0, false},
    {"pgngbnumk", Kind::SectFormat, 0, 0, false},
    {"pgngbnuml", Kind::SectFormat, 0, 0, false},
    {"pgnhindia", Kind::SectFormat, 0, 0, false},
    {"pgnhindib", Kind::SectFormat, 0, 0, false},
    {"pgnhindic", Kind::SectFormat, 0, 0, false},
    {"pgnhindid", Kind::SectFormat, 0, 0, false},
    {"pgnhn", Kind::SectFormat, 0, 0, false},
    {"pgnhnsc", Kind::SectFormat, 0, 0, false},
    {"pgnhnsh", Kind::SectFormat, 0, 0, false},
    {"pgnhnsm", Kind::SectFormat, 0, 0, false},
    {"pgnhnsn", Kind::SectFormat, 0, 0, false},
    {"pgnhnsp", Kind::SectFormat, 0, 0, false},
    {"pgnid", Kind::SectFormat, 0, 0, false},
    {"pgnlcltr", Kind::SectFormat, 0, 0, false},
    {"pgnlcrm", Kind::SectFormat, 0, 0, false},
    {"pgnrestart", Kind::SectFormat, 0, 0, false},
    {"pgnstarts", Kind::SectFormat, 0, 0, false},
    {"pgnthaib", Kind::SectFormat, 0, 0, false},
    {"pgnthaic", Kind::SectFormat, 0, 0, false},
    {"pgnucltr", Kind::SectFormat, 0, 0, false},
    {"pgnucrm", Kind::SectFormat, 0, 0, false},
    {"pgnvieta", Kind::SectFormat, 0, 0, false},
    {"pgnx", Kind::SectFormat, 0, 0, false},
    {"pgny", Kind::SectFormat, 0, 0, false},
    {"pgnzodiac", Kind::SectFormat, 0, 0, false},
    {"pgnzodiacd", Kind::SectFormat, 0, 0, false},
    {"pgnzodiacl", Kind::SectFormat, 0, 0, false},
    {"pgp", Kind::Skip, 0, 0, false},
    {"pgptbl", Kind::Skip, 0, 0, false},
    {"pgwsxn", Kind::SectFormat, 0, 0, false},
    {"phnthaia", Kind::SectFormat, 0, 0, false},
    {"picprop", Kind::Skip, 0, 0, false},
    {"pict", Kind::Object, 0, 0, false},
    {"pindtabqc", Kind::TextFormat, 0, 0, false},
    {"pindtabql", Kind::TextFormat, 0, 0, false},
    {"pindtabqr", Kind::TextFormat, 0, 0, false},
    {"pmartabqc", Kind::TextFormat, 0, 0, false},
    {"pmartabql", Kind::TextFormat, 0, 0, false},
    {"pmartabqr", Kind::TextFormat, 0, 0, false},
    {"pn", Kind::ParSkip, 0, 0, false},
    {"pnseclvl", Kind::Skip, 0, 0, false},
    {"pntext", Kind::ParSkip, 0, 0, false},
    {"pntxta", Kind::Skip, 0, 0, false},
    {"pntxtb", Kind::Skip, 0, 0, false},
    {"printim", Kind::Skip, 0, 0, false},
    {"private", Kind::Skip, 0, 0, false},
    {"psz", Kind::SectFormat, 0, 0, false},
    {"ptabldot", Kind::TextFormat, 0, 0, false},
    {"ptablmdot", Kind::TextFormat, 0, 0, false},
    {"ptablminus", Kind::TextFormat, 0, 0, false},
    {"ptablnone", Kind::TextFormat, 0, 0, false},
    {"ptabluscore", Kind::TextFormat, 0, 0, false},
    {"pwd", Kind::Skip, 0, 0, false},
    {"pxe", Kind::Skip, 0, 0, false},
    {"qmspace", Kind::Text, 0, 0, false},
    {"rawbgdkbdiag", Kind::Table, 0, 0, false},
    {"rawclbgbdiag", Kind::Table, 0, 0, false},
    {"rawclbgcross", Kind::Table, 0, 0, false},
    {"rawclbgdcross", Kind::Table, 0, 0, false},
    {"rawclbgdkcross", Kind::Table, 0, 0, false},
    {"rawclbgdkdcross", Kind::Table, 0, 0, false},
    {"rawclbgdkfdiag", Kind::Table, 0, 0, false},
    {"rawclbgdkhor", Kind::Table, 0, 0, false},
    {"rawclbgdkvert", Kind::Table, 0, 0, false},
    {"rawclbgfdiag", Kind::Table, 0, 0, false},
    {"rawclbghoriz", Kind::Table, 0, 0, false},
    {"rawclbgvert", Kind::Table, 0, 0, false},
    {"rdblquote", Kind::Text, 0, 0, false},
    {"result", Kind::Skip, 0, 0, false},
    {"revauth", Kind::TextFormat, 0, 0, false},
    {"revauthdel", Kind::TextFormat, 0, 0, false},
    {"revdttm", Kind::TextFormat, 0, 0, false},
    {"revdttmdel", Kind::TextFormat, 0, 0, false},
    {"revised", Kind::TextFormat, 0, 0, false},
    {"revtbl", Kind::Skip, 0, 0, false},
    {"revtim", Kind::Skip, 0, 0, false},
    {"row", Kind::Row, 0, 0, false},
    {"rquote", Kind::Quote, 0, 0, false},
    {"rsidtbl", Kind::Skip, 0, 0, false},
    {"rtf", Kind::Rtf, 0, 0, false},
    {"rtlch", Kind::TextFormat, 0, 0, false},
    {"rtlmark", Kind::Text, 0, 0, false},
    {"rtlrow", Kind::Table, 0, 0, false},
    {"rtlsect", Kind::SectFormat, 0, 0, false},
    {"rxe", Kind::Skip, 0, 0, false},
    {"sbkcol", Kind::SectFormat, 2, 1, false},
    {"sbkeven", Kind::SectFormat, 2, 2, false},
    {"sbknone", Kind::SectFormat, 2, 3, false},
    {"sbkodd", Kind::SectFormat, 2, 4, false},
    {"sbkpage", Kind::SectFormat, 2, 5, false},
    {"scaps", Kind::TextFormat, 0, 0, false},
    {"sect", Kind::Sect, 0, 0, false},
    {"sectd", Kind::Sectd, 0, 0, false},
    {"sectdefaultcl", Kind::SectFormat, 0, 0, false},
    {"sectlinegrid", Kind::SectFormat, 0, 0, false},
    {"sectnum", Kind::Text, 0, 0, false},
    {"sectrsid", Kind::SectFormat, 0, 0, false},
    {"sectunlocked", Kind::SectFormat, 0, 0, false},
    {"sftnbj", Kind::SectFormat, 0, 0, false},
    {"shad", Kind::TextFormat, 0, 0, false},
    {"shp", Kind::Object, 0, 0, false},
    {"shpgrp", Kind::Object, 0, 0, false},
    {"shppict", Kind::Object, 0, 0, false},
    {"strike", Kind::TextFormat, 0, 0, false},
    {"striked", Kind::TextFormat, 0, 0, false},
    {"stylesheet", Kind::Skip, 0, 0, false},
    {"sub", Kind::TextFormat, 0, 0, false},
    {"subject", Kind::Skip, 0, 0, false},
    {"super", Kind::TextFormat, 0, 0, false},
    {"tab", Kind::Text, 0, 0, false},
    {"tabsnoovrlp", Kind::RowDef, 0, 0, false},
    {"taprtl", Kind::Table, 0, 0, false},
    {"tblind", Kind::RowDef, 0, 0, false},
    {"tblindtype", Kind::RowDef, 0, 0, false},
    {"tbllkbestfit", Kind::RowDef, 0, 0, false},
    {"tbllkborder", Kind::RowDef, 0, 0, false},
    {"tbllkcolor", Kind::RowDef, 0, 0, false},
    {"tbllkfont", Kind::RowDef, 0, 0, false},
    {"tbllkhdrcols", Kind::RowDef, 0, 0, false},
    {"tbllkhdrrows", Kind::RowDef, 0, 0, false},
    {"tbllklastcol", Kind::RowDef, 0, 0, false},
    {"tbllklastrow", Kind::RowDef, 0, 0, false},
    {"tbllknocolband", Kind::RowDef, 0, 0, false},
    {"tbllknorowband", Kind::RowDef, 0, 0, false},
    {"tbllkshading", Kind::RowDef, 0, 0, false},
    {"tblrsid", Kind::RowDef, 0, 0, false},
    {"tc", Kind::Object, 0, 0, false},
    {"tcelld", Kind::Table, 0, 0, false},
    {"tcn", Kind::Object, 0, 0, false},
    {"tdfrmtxtBottom", Kind::RowDef, 0, 0, false},
    {"tdfrmtxtLeft", Kind::RowDef, 0, 0, false},
    {"tdfrmtxtRight", Kind::RowDef, 0, 0, false},
    {"tdfrmtxtTop", Kind::RowDef, 0, 0, false},
    {"template", Kind::Skip, 0, 0, false},
    {"title", Kind::Skip, 0, 0, false},
    {"titlepg", Kind::SectFormat, 0, 0, false},
    {"tphcol", Kind::RowDef, 0, 0, false},
    {"tphmrg", Kind::RowDef, 0, 0, false},
    {"tphpg", Kind::RowDef, 0, 0, false},
    {"tposnegx", Kind::Table, 0, 0, false},
    {"tposnegy", Kind::Table, 0, 0, false},
    {"tposx", Kind::RowDef, 0, 0, false},
    {"tposxc", Kind::RowDef, 0, 0, false},
    {"tposxi", Kind::RowDef, 0, 0, false},
    {"tposxl", Kind::RowDef, 0, 0, false},
    {"tposxo", Kind::RowDef, 0, 0, false},
    {"tposxr", Kind::RowDef, 0, 0, false},
    {"tposy", Kind::RowDef, 0, 0, false},
    {"tposyb", Kind::RowDef, 0, 0, false},
    {"tposyc", Kind::RowDef, 0, 0, false},
    {"tposyil", Kind::RowDef, 0, 0, false},
    {"tposyin", Kind::RowDef, 0, 0, false},
    {"tposyoutv", Kind::RowDef, 0, 0, false},
    {"tposyt", Kind::RowDef, 0, 0, false},
    {"tpvmrg", Kind::RowDef, 0, 0, false},
    {"tpvpara", Kind::RowDef, 0, 0, false},
    {"tpvpg", Kind::RowDef, 0, 0, false},
    {"trauth", Kind::RowDef, 0, 0, false},
    {"trautofit", Kind::RowDef, 0, 0, false},
    {"trbgbdiag", Kind::RowDef, 0, 0, false},
    {"trbgcross", Kind::RowDef, 0, 0, false},
    {"trbgdcross", Kind::RowDef, 0, 0, false},
    {"trbgdkbdiag", Kind::RowDef, 0, 0, false},
    {"trbgdkcross", Kind::RowDef, 0, 0, false},
    {"trbgdkdcross", Kind::RowDef, 0, 0, false},
    {"trbgdkfdiag", Kind::RowDef, 0, 0, false},
    {"trbgdkhor", Kind::RowDef, 0, 0, false},
    {"trbgdkvert", Kind::RowDef, 0, 0, false},
    {"trbgfdiag", Kind::RowDef, 0, 0, false},
    {"trbghoriz", Kind::RowDef, 0, 0, false},
    {"trbgvert", Kind::RowDef, 0, 0, false},
    {"trbrdrb", Kind::RowDef, 1, 1, false},
    {"trbrdrh", Kind::RowDef, 1, 2, false},
    {"trbrdrl", Kind::RowDef, 1, 3, false},
    {"trbrdrr", Kind::RowDef, 1, 4, false},
    {"trbrdrt", Kind::RowDef, 1, 5, false},
    {"trbrdrv", Kind::RowDef, 1, 6, false},
    {"trcbpat", Kind::RowDef, 0, 0, false},
    {"trcfpat", Kind::RowDef, 0, 0, false},
    {"trdate", Kind::RowDef, 0, 0, false},
    {"trftsWidth", Kind::RowDef, 0, 0, false},
    {"trftsWidthA", Kind::RowDef, 0, 0, false},
    {"trftsWidthB", Kind::RowDef, 0, 0, false},
    {"trgaph", Kind::RowDef, 2, 0, true},
    {"trhdr", Kind::RowDef, 3, 1, false},
    {"trkeep", Kind::RowDef, 4, 1, false},
    {"trleft", Kind::RowDef, 5, 0, true},
    {"trowd", Kind::Trowd, 0, 0, false},
    {"trpaddb", Kind::RowDef, 0, 0, false},
    {"trpaddfb", Kind::RowDef, 0, 0, false},
    {"trpaddfl", Kind::RowDef, 0, 0, false},
    {"trpaddfr", Kind::RowDef, 0, 0, false},
    {"trpaddft", Kind::RowDef, 0, 0, false},
    {"trpaddl", Kind::RowDef, 0, 0, false},
    {"trpaddr", Kind::RowDef, 0, 0, false},
    {"trpaddt", Kind::RowDef, 0, 0, false},
    {"trpat", Kind::Table, 0, 0, false},
    {"trqc", Kind::RowDef, 0, 0, false},
    {"trql", Kind::RowDef, 0, 0, false},
    {"trqr", Kind::RowDef, 0, 0, false},
    {"trrh", Kind::RowDef, 6, 0, true},
    {"trshdng", Kind::RowDef, 0, 0, false},
    {"trspdb", Kind::RowDef, 0, 0, false},
    {"trspdfb", Kind::RowDef, 0, 0, false},
    {"trspdfl", Kind::RowDef, 0, 0, false},
    {"trspdfr", Kind::RowDef, 0, 0, false},
    {"trspdft", Kind::RowDef, 0, 0, false},
    {"trspdl", Kind::RowDef, 0, 0, false},
    {"trspdr", Kind::RowDef, 0, 0, false},
    {"trspdt", Kind::RowDef, 0, 0, false},
    {"trwWidth", Kind::RowDef, 0, 0, false},
    {"trwWidthA", Kind::RowDef, 0, 0, false},
    {"trwWidthB", Kind::RowDef, 0, 0, false},
    {"ts", Kind::RowDef, 0, 0, false},
    {"tsbgbdiag", Kind::RowDef, 0, 0, false},
    {"tsbgcross", Kind::RowDef, 0, 0, false},
    {"tsbgdcross", Kind::RowDef, 0, 0, false},
    {"tsbgdkbdiag", Kind::RowDef, 0, 0, false},
    {"tsbgdkcross", Kind::RowDef, 0, 0, false},
    {"tsbgdkdcross", Kind::RowDef, 0, 0, false},
    {"tsbgdkfdiag", Kind::RowDef, 0, 0, false},
    {"tsbgdkhor", Kind::RowDef, 0, 0, false},
    {"tsbgdkvert", Kind::RowDef, 0, 0, false},
    {"tsbgfdiag", Kind::RowDef, 0, 0, false},
    {"tsbghoriz", Kind::RowDef, 0, 0, false},
    {"tsbgvert", Kind::RowDef, 0, 0, false},
    {"tsbrdrb", Kind::RowDef, 0, 0, false},
    {"tsbrdrdgl", Kind::RowDef, 0, 0, false},
    {"tsbrdrdgr", Kind::RowDef, 0, 0, false},
    {"tsbrdrh", Kind::RowDef, 0, 0, false},
    {"tsbrdrl", Kind::RowDef, 0, 0, false},
    {"tsbrdrr", Kind::RowDef, 0, 0, false},
    {"tsbrdrt", Kind::RowDef, 0, 0, false},
    {"tsbrdrv", Kind::RowDef, 0, 0, false},
    {"tscbandsh", Kind::RowDef, 0, 0, false},
    {"tscbandsv", Kind::RowDef, 0, 0, false},
    {"tscellcbpat", Kind::RowDef, 0, 0, false},
    {"tscellcfpat", Kind::RowDef, 0, 0, false},
    {"tscellpaddb", Kind::RowDef, 0, 0, false},
    {"tscellpaddfb", Kind::RowDef, 0, 0, false},
    {"tscellpaddfl", Kind::RowDef, 0, 0, false},
    {"tscellpaddfr", Kind::RowDef, 0, 0, false},
    {"tscellpaddft", Kind::RowDef, 0, 0, false},
    {"tscellpaddl", Kind::RowDef, 0, 0, false},
    {"tscellpaddr", Kind::RowDef, 0, 0, false},
    {"tscellpaddt", Kind::RowDef, 0, 0, false},
    {"tscellpct", Kind::RowDef, 0, 0, false},
    {"tscellwidth", Kind::RowDef, 0, 0, false},
    {"tscellwidthfts", Kind::RowDef, 0, 0, false},
    {"tsnowrap", Kind::RowDef, 0, 0, false},
    {"tsrowd", Kind::RowDef, 0, 0, false},
    {"tsvertalb", Kind::RowDef, 0, 0, false},
    {"tsvertalc", Kind::RowDef, 0, 0, false},
    {"tsvertalt", Kind::RowDef, 0, 0, false},
    {"txe", Kind::Skip, 0, 0, false},
    {"u", Kind::Text, 0, 0, false},
    {"ud", Kind::Skip, 0, 0, false},
    {"ul", Kind::TextFormat, 0, 0, false},
    {"ulc", Kind::TextFormat, 0, 0, false},
    {"uld", Kind::TextFormat, 0, 0, false},
    {"uldash", Kind::TextFormat, 0, 0, false},
    {"uldashd", Kind::TextFormat, 0, 0, false},
    {"uldashdd", Kind::TextFormat, 0, 0, false},
    {"uldb", Kind::TextFormat, 0, 0, false},
    {"uldbwave", Kind::TextFormat, 0, 0, false},
    {"ulhwave", Kind::TextFormat, 0, 0, false},
    {"ulldash", Kind::TextFormat, 0, 0, false},
    {"ulnone", Kind::TextFormat, 0, 0, false},
    {"ulth", Kind::TextFormat, 0, 0, false},
    {"ulthd", Kind::TextFormat, 0, 0, false},
    {"ulthdash", Kind::TextFormat, 0, 0, false},
    {"ulthdashd", Kind::TextFormat, 0, 0, false},
    {"ulthdashdd", Kind::TextFormat, 0, 0, false},
    {"ulthldash", Kind::TextFormat, 0, 0, false},
    {"ulw", Kind::TextFormat, 0, 0, false},
    {"ulwave", Kind::TextFormat, 0, 0, false},
    {"up", Kind::TextFormat, 0, 0, false},
    {"upr", Kind::Skip, 0, 0, false},
    {"urtf", Kind::Skip, 0, 0, false},
    {"userprops", Kind::Skip, 0, 0, false},
    {"v", Kind::TextFormat, 0, 0, false},
    {"vertalb", Kind::SectFormat, 0, 0, false},
    {"vertalc", Kind::SectFormat, 0, 0, false},
    {"vertalj", Kind::SectFormat, 0, 0, false},
    {"vertalt", Kind::SectFormat, 0, 0, false},
    {"xe", Kind::Object, 0, 0, false},
    {"zwbo", Kind::Text, 0, 0, false},
    {"zwj", Kind::Text, 0, 0, false},
    {"zwnbo", Kind::Text, 0, 0, false},
    {"zwnj", Kind::Text, 0, 0, false},
};

// Returns the table row for a name, or nullptr when the word is not listed. The pointer refers to
// the constant table, so it stays valid and must not be freed. The search relies on the byte order
// of the table: capitals sort before small letters, which is why clNoWrap stands ahead of
// clbgbdiag. A row added out of order can make itself or its neighbours impossible to find.
const Word* findWord(std::string_view name)
{
    // The row's name is wrapped in a string_view so that the characters are compared and not the
    // pointers. The key is a slice of the input with no terminating zero, so strcmp would read
    // past it.
    auto const* found =
        std::lower_bound(std::begin(words), std::end(words), name,
                         [](Word const& word, std::string_view key) { return std::string_view(word.name) < key; });
    // The search gives the first row that is not less than the name, which need not be equal to
    // it: parx lands on pgbrdrb and has to be rejected here. The test for the end comes first,
    // since a name beyond the last row gives a position that must not be dereferenced.
    if (found == std::end(words) || std::string_view(found->name) != name)
        return nullptr;
    return found;
}

// These three tests accept ASCII only and do not depend on the locale, unlike isalpha and its
// relatives. They take unsigned char, so a byte of 0x80 or above is a large value and not a
// negative one.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHex(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Result of looking at one position. The last two members have defaults, so the short form with an
// end and a kind leaves word null and controlWord false.
struct Lexed {
    // One past the last byte of the token, and so the position where the next look begins.
    const char* end;
    // A value of RtfReportToken::Kind, held as an int like the kind in the token itself.
    int kind;
    // Set only for a control word found in the table; null for plain characters, braces, symbols
    // and unlisted words.
    const Word* word = nullptr;
    // Read from the letters of a control word, listed or not.
    bool controlWord = false;
};

// What follows the letters of a word: a number, negative or not, then the one space that
// delimits it. A minus without a digit after it ends the word.
const char* wordTail(const char* at, const char* end)
{
    // A minus belongs to the word only as far as this function is concerned with its end: in
    // \trleft-108 it is followed by digits and the scan goes on. In \par-x it is not, so the token
    // is \par- and x starts the next one. On that early return a space after the minus is left for
    // the next token too.
    if (at < end && *at == '-') {
        ++at;
        if (at == end || !isDigit(static_cast<unsigned char>(*at)))
            return at;
    }
    // Having no digits is fine; the loop then does nothing and only the space is looked for. The
    // size of the number is not limited here, since parameterOf() deals with overflow.
    while (at < end && isDigit(static_cast<unsigned char>(*at)))
        ++at;
    // One space at most is taken. It separates the word from the text and is not content, while a
    // second space is content and comes out as a Char token: \b followed by two spaces and x gives
    // the word, a space and x.
    if (at < end && *at == ' ')
        ++at;
    return at;
}

// Returns the first position that holds no letter, which is the starting position itself when
// there is none there, or the end of the input.
const char* letters(const char* at, const char* end)
{
    while (at < end && isLetter(static_cast<unsigned char>(*at)))
        ++at;
    return at;
}

// Classifies the token that begins at the given position. The position must lie before the end,
// because its byte is read without a test. The returned end is always past the start, even for
// Junk, and the loops in next() and peekKind() depend on that to finish.
Lexed lexAt(const char* at, const char* end)
{
    auto c = static_cast<unsigned char>(*at);
    // Line breaks in the source are not text, so they are dropped. This test has to come before
    // the one for control bytes below, which would otherwise report both as Data.
    if (c == '\r' || c == '\n')
        return {at + 1, Kind::Junk};
    if (c == '{')
        return {at + 1, Kind::Open};
    if (c == '}')
        return {at + 1, Kind::Close};
    // The remaining control bytes, a tab among them, and 0x7F and above are handed out one byte at
    // a time as Data. A multi-byte character therefore arrives as several tokens.
    if (c < 0x20 || c >= 0x7F)
        return {at + 1, Kind::Data};
    // Any other printable byte is a token of its own, the space included, so a run of text comes
    // out as a series of Char tokens. From here on the byte is a backslash.
    if (c != '\\')
        return {at + 1, Kind::Char};
    const char* p = at + 1;
    // A backslash as the very last byte has nothing to introduce. Reporting it as Junk makes
    // next() drop it and then return false.
    if (p == end)
        return {p, Kind::Junk};
    auto d = static_cast<unsigned char>(*p);
    // An escaped brace is literal text, so it gets Start or End and not the Open or Close of a
    // real group. A consumer that tracks nesting can thus tell them apart by kind alone.
    if (d == '{')
        return {p + 1, Kind::Start};
    if (d == '}')
        return {p + 1, Kind::End};
    // The star is a token of its own and does not include the word after it. peekKind() can look
    // through it to that word.
    if (d == '*')
        return {p + 1, Kind::Star};
    // A byte written in hex, such as \'e9, is one Text token of four bytes. The digits are only
    // checked here and not converted, so a consumer has to decode them from the token's bytes.
    if (d == '\'') {
        const char* q = p + 1;
        int digits = 0;
        // Stops after two digits, so \'e91 is the byte e9 followed by the character 1. The test
        // against the end comes before the read, because the input may stop in the middle of the
        // escape.
        while (digits < 2 && q < end && isHex(static_cast<unsigned char>(*q))) {
            ++q;
            ++digits;
        }
        // With fewer than two digits the escape is dropped along with the digit it had: for \'4g
        // the three bytes up to the 4 are Junk and g is read next as a Char.
        return {q, digits == 2 ? Kind::Text : Kind::Junk};
    }
    // A control word: its letters, then an optional number and delimiting space. The longest run
    // of letters is taken before the lookup, so \pard is never read as \par followed by d.
    if (isLetter(d)) {
        const char* q = letters(p, end);
        // Keyword is the kind for words that are not in the table; a listed word replaces it
        // below.
        Lexed result{wordTail(q, end), Kind::Keyword};
        // Set before the lookup and whatever its result. peekKind() needs it to tell a word that
        // is listed as Text, such as \tab, from a hex escape, which has the same kind.
        result.controlWord = true;
        // Only the letters are looked up: for \trgaph108 the key is trgaph, while the token's end
        // already lies behind the number.
        result.word = findWord(std::string_view(p, static_cast<size_t>(q - p)));
        if (result.word)
            result.kind = result.word->kind;
        return result;
    }
    // Braces, the star, the apostrophe and letters have returned by now, so this takes the other
    // printable characters after a backslash, the space included. They are not looked up, and
    // controlWord stays false because no letter came directly after the backslash.
    if (d == ' ' || isDigit(d) || d == '-' || d == '\\' || (d > 0x20 && d < 0x7F))
        return {wordTail(letters(p + 1, end), end), Kind::Keyword};
    // What is left is a backslash before a control byte or a byte of 0x7F or above. Only the
    // backslash is Junk: the end is p and not p + 1, so the byte after it is classified on its
    // own, 0x80 for instance as Data.
    return {p, Kind::Junk};
}

// The number at the end of a word, read back from its end.
int parameterOf(const char* start, const char* end)
{
    // The delimiting space is part of the token, so it is stepped over first; otherwise the
    // backward scan for digits would stop at once.
    const char* tail = end;
    if (tail > start && tail[-1] == ' ')
        --tail;
    // Walks back to the first digit. In \trleft-108 head stops at the 1 and tail stands behind the
    // 8. Without digits the two are equal, the loop below does not run and the result is 0, so a
    // missing number cannot be told from a written 0.
    const char* head = tail;
    while (head > start && isDigit(static_cast<unsigned char>(head[-1])))
        --head;
    // Limited to INT_MAX after each digit and not just at the end, so the 64-bit product can never
    // overflow however many digits there are. For example, 3000000000 becomes 2147483647 and stays
    // there for any further digits.
    long long number = 0;
    for (const char* at = head; at < tail; ++at)
        number = std::min<long long>(number * 10 + (*at - '0'), INT_MAX);
    // The sign counts only when digits follow it, and head > start keeps the read of head[-1]
    // inside the token. \trleft-108 gives -108. As the amount was limited first, the lowest result
    // is -2147483647.
    if (head < tail && head > start && head[-1] == '-')
        number = -number;
    // The cast loses nothing, since the value is within the range of int by now.
    return static_cast<int>(number);
}

// Indexed directly by the value of the kind, so the names must stand in the same order as the
// enumerators of RtfReportToken::Kind. A new kind needs its name at the matching place.
constexpr const char* kindNames[] = {"None",   "Bin",    "BorderDef", "Cell",   "CellDef", "Char",       "Close",
                                     "Column", "Data",   "End",       "Footer", "Intbl",   "Junk",       "Keyword",
                                     "Line",   "Object", "Open",      "Page",   "Par",     "Pard",       "ParSkip",
                                     "Quote",  "Row",    "RowDef",    "Rtf",    "Sect",    "Sectd",      "SectFormat",
                                     "Skip",   "Star",   "Start",     "Table",  "Text",    "TextFormat", "Trowd"};
// Stops the build when a kind is added without a name or the reverse. It compares only the counts,
// so two names in the wrong order would pass.
static_assert(std::size(kindNames) == RtfReportToken::KindCount);

}  // namespace

// Gives a printable name for a kind and never returns null. The result is a string literal, so the
// caller does not own it.
const char* RtfReportToken::kindName(int kind)
{
    // The argument is a plain int and may hold anything, so a value outside the table gets the
    // name of the class and the array is not read out of bounds.
    if (kind < 0 || kind >= KindCount)
        return "report::RtfReportToken";
    return kindNames[kind];
}

// Tests the kind and fetches the sub kind in one step, because a sub kind means nothing without
// its kind. With CellDef wanted, a \clmgf token returns true and sets out to 3.
bool RtfReportToken::subKindOf(int wanted, int& out) const
{
    // On a mismatch out is left as it was, so a caller must look at the result before using it.
    if (kind != wanted)
        return false;
    // May be 0 although the function returns true: \clbgvert is a CellDef that has no sub kind of
    // its own.
    out = subKind;
    return true;
}

// Compares the whole token with a text, which must include the backslash since the token starts
// there. The space that delimits a word is ignored, so the text \par fits the token with or
// without it, but neither \pard nor \par1.
bool RtfReportToken::matches(const char* text) const
{
    // The text goes straight to strlen below, so it must not be null.
    FRAMEWORK_CHECK(text, "s", rtfLexerSource);
    auto size = static_cast<int>(std::strlen(text));
    // Equal lengths call for an exact comparison; this also covers a text that itself ends in the
    // delimiting space.
    if (length == size)
        return std::memcmp(start, text, static_cast<size_t>(size)) == 0;
    // The length is tested first, which ensures that the token has a last byte to read at end[-1]
    // and that memcmp stays within the token. One extra byte is accepted only if it is a space.
    return length == size + 1 && end[-1] == ' ' && std::memcmp(start, text, static_cast<size_t>(size)) == 0;
}

// The token as written in the input, with its backslash, number and delimiting space. The length
// is passed along because the bytes are a slice of the input with no terminating zero.
com::String RtfReportToken::text() const { return com::String(start, length); }

// Completes a token whose start is already set: the length is computed from it, so resetAt() has
// to come first. Sub kind, value and parameter are not touched here.
void RtfReportToken::setEnd(const char* tokenEnd, int tokenKind)
{
    end = tokenEnd;
    kind = tokenKind;
    length = static_cast<int>(end - start);
}

// Makes an empty token of kind None at a position. All fields are cleared because the same object
// is used for each token; otherwise the sub kind or number of an earlier word would show up on a
// later plain character.
void RtfReportToken::resetAt(const char* position)
{
    value = 0;
    start = position;
    subKind = 0;
    length = 0;
    end = position;
    kind = None;
    parameter = 0;
}

// Sets the range to read and must come before next() or peekKind(). It may be called again to read
// from another place, and nothing of the earlier position is kept.
void RtfReportLexer::start(const char* head, const char* tail)
{
    // A null tail keeps the end from an earlier call, so a caller can move within the same buffer
    // by giving only a new head. This has to precede the check below, which compares the head with
    // the end now in force.
    if (tail)
        _end = tail;
    // The range must hold at least one byte; an empty one does not meet this condition.
    FRAMEWORK_CHECK(head && _end > head, "tail>head", rtfLexerSource);
    _at = head;
    // No token has been read yet: until next() is called the token is empty and has kind None.
    _token.resetAt(head);
}

// Reads the next token into _token and returns true, or returns false at the end of the input. The
// previous token is overwritten, so a caller that still needs something from it has to keep it
// beforehand.
bool RtfReportLexer::next()
{
    while (_at < _end) {
        Lexed lexed = lexAt(_at, _end);
        // Junk is stepped over without touching the token. If nothing but Junk is left, the loop
        // runs to the end of the input and the result is false.
        if (lexed.kind == Kind::Junk) {
            _at = lexed.end;
            continue;
        }
        // The order matters: the reset sets the start from which setEnd() computes the length, and
        // it clears the fields that are filled below only for listed words.
        _token.resetAt(_at);
        _token.setEnd(lexed.end, lexed.kind);
        // Other tokens, unlisted words among them, keep the zeros from the reset.
        if (lexed.word) {
            _token.subKind = lexed.word->subKind;
            _token.value = lexed.word->value;
            // \trgaph108 gets the parameter 108. \fs24 is not marked in the table, so its
            // parameter stays 0 and the 24 can be seen only in the token's bytes.
            if (lexed.word->parameter)
                _token.parameter = parameterOf(_token.start, _token.end);
        }
        _at = lexed.end;
        return true;
    }
    // At the end the token is empty, has kind None and stands at the end of the input, so no data
    // of the last real token remains. Further calls end up here again and keep returning false.
    _token.resetAt(_end);
    return false;
}

// Tells the kind that next() would deliver, without changing the current token. Junk means that no
// token is left, which is unambiguous because next() never delivers that kind. With allowStar set,
// a star is looked through to the control word behind it.
int RtfReportLexer::peekKind(bool allowStar)
{
    Lexed lexed{_end, Kind::Junk};
    for (;;) {
        if (_at >= _end)
            return Kind::Junk;
        lexed = lexAt(_at, _end);
        if (lexed.kind != Kind::Junk)
            break;
        // Moving the real position is harmless here, since next() would skip the same Junk, and it
        // saves scanning it a second time.
        _at = lexed.end;
    }
    // Without allowStar a star is reported like any other token.
    if (!allowStar || lexed.kind != Kind::Star)
        return lexed.kind;
    // The look behind the star uses a local position, so _at still stands at the star and next()
    // will deliver the star first and the word after it.
    const char* at = lexed.end;
    for (;;) {
        // A star with nothing but Junk behind it is reported as Junk, although next() would still
        // deliver the star itself.
        if (at >= _end)
            return Kind::Junk;
        lexed = lexAt(at, _end);
        if (lexed.kind != Kind::Junk)
            break;
        at = lexed.end;
    }
    // Only a listed control word takes the place of the star: \*\bkmkstart gives Object, while an
    // unlisted word is a Keyword and falls through to Star. The test of controlWord keeps out
    // everything else, so a brace or a hex escape after the star also gives Star, even though the
    // escape has the kind Text.
    if (lexed.controlWord && lexed.kind != Kind::Keyword)
        return lexed.kind;
    return Kind::Star;
}

}  // namespace framework
