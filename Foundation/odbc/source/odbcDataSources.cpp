/*
 * Lists the ODBC data sources that the driver manager knows, sorted by name. The first call to
 * next runs the whole enumeration through a short-lived ODBC environment and builds a linked list;
 * that call and later ones detach one source at a time from its head. The iterator owns what has
 * not yet been handed out.
 */
#include "odbc/odbcDataSources.h"

#include <cstring>

#include <sql.h>
#include <sqlext.h>

#include "odbc/odbcException.h"

namespace odbc {

DataSource::DataSource(const com::String& name, const com::String& description, int32_t system)
    : _description(description), _name(name), _system(system)
{}

void DataSource::dealloc()
{
    // Each source owns its successor, so releasing the head of a list lets go of the rest in turn.
    com::release(_next);
    _next = nullptr;
    _name.clear();
    _description.clear();
    com::Object::dealloc();
}

bool DataSource::isFirebird() const { return _description.equalsText("Firebird/InterBase(r) driver"); }

DataSource::Query::Query()
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        throw e::Odbc("SQLAllocHandle(environment)", SQL_HANDLE_ENV, environment);
    _environment = environment;
    if (!SQL_SUCCEEDED(
            SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
        // Built before the handle is freed, because ODBC keeps its diagnostics on the handle. The
        // destructor does not run when a constructor throws, hence the freeing here.
        e::Odbc failure("SQLSetEnvAttr(version, 3.0)", SQL_HANDLE_ENV, environment);
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
        _environment = nullptr;
        throw failure;
    }
}

DataSource::Query::~Query()
{
    if (_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, _environment);
}

DataSource::Iterate::~Iterate() { com::release(_head); }

void DataSource::Iterate::insert(DataSource* source)
{
    DataSource** at = &_head;
    // Equal names are passed over, so a user source stays ahead of a system source of the same
    // name.
    while (*at && std::strcmp((*at)->_name.text(), source->_name.text()) <= 0)
        at = &(*at)->_next;
    source->_next = *at;
    *at = source;
}

void DataSource::Iterate::enumerate()
{
    // Set first, so a listing that fails is not run again by the next call.
    _done = true;
    Query query;
    // _withSystem outranks _systemOnly: user sources are read first, then system ones.
    bool readingSystem = !_withSystem && _systemOnly;
    SQLUSMALLINT direction = readingSystem ? SQL_FETCH_FIRST_SYSTEM : SQL_FETCH_FIRST_USER;
    for (;;) {
        SQLCHAR name[100];
        SQLCHAR description[100];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT descriptionLength = 0;
        SQLRETURN r = SQLDataSources(query.environment(), direction, name, sizeof name, &nameLength, description,
                                     sizeof description, &descriptionLength);
        if (r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO) {
            // A text that did not fit is dropped rather than shown cut.
            if (nameLength > 99 || nameLength < 0)
                nameLength = 0;
            // ODBC reports the full length even when it truncates: 120 exceeds the 99 characters
            // that fit beside the terminator, so that description becomes empty.
            if (descriptionLength > 99 || descriptionLength < 0)
                descriptionLength = 0;
            insert(new DataSource(com::String(reinterpret_cast<char*>(name), nameLength),
                                  com::String(reinterpret_cast<char*>(description), descriptionLength),
                                  readingSystem ? 1 : 0));
            direction = SQL_FETCH_NEXT;
        } else if (r == SQL_NO_DATA) {
            if (readingSystem || !_withSystem)
                return;
            readingSystem = true;
            direction = SQL_FETCH_FIRST_SYSTEM;
        } else {
            throw e::Odbc("SQLDataSources()", SQL_HANDLE_ENV, query.environment());
        }
    }
}

bool DataSource::Iterate::next(DataSource*& source)
{
    if (!_done)
        enumerate();
    if (!_head)
        return false;
    source = _head;
    _head = source->_next;
    // Without this, the source handed out would release the remaining list when it is deallocated.
    source->_next = nullptr;
    com::autorelease(source);
    return true;
}

}  // namespace odbc
