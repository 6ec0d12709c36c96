#pragma once

#include <libpq-fe.h>

namespace db
{

// The PostgreSQL client library, loaded on the first connection to a server: a program that
// works only with the embedded databases (brex-cli in a script, above all) does not pay for
// loading it and everything it depends on at every start.
struct LibPq {
    decltype(&::PQconnectdbParams) PQconnectdbParams;
    decltype(&::PQstatus) PQstatus;
    decltype(&::PQerrorMessage) PQerrorMessage;
    decltype(&::PQsetNoticeProcessor) PQsetNoticeProcessor;
    decltype(&::PQfinish) PQfinish;
    decltype(&::PQtransactionStatus) PQtransactionStatus;
    decltype(&::PQexec) PQexec;
    decltype(&::PQexecParams) PQexecParams;
    decltype(&::PQsendQueryParams) PQsendQueryParams;
    decltype(&::PQsetSingleRowMode) PQsetSingleRowMode;
    decltype(&::PQgetResult) PQgetResult;
    decltype(&::PQresultStatus) PQresultStatus;
    decltype(&::PQresultErrorMessage) PQresultErrorMessage;
    decltype(&::PQresultErrorField) PQresultErrorField;
    decltype(&::PQclear) PQclear;
    decltype(&::PQntuples) PQntuples;
    decltype(&::PQnfields) PQnfields;
    decltype(&::PQfname) PQfname;
    decltype(&::PQftype) PQftype;
    decltype(&::PQgetvalue) PQgetvalue;
    decltype(&::PQgetlength) PQgetlength;
    decltype(&::PQgetisnull) PQgetisnull;
    decltype(&::PQcmdTuples) PQcmdTuples;
    decltype(&::PQunescapeBytea) PQunescapeBytea;
    decltype(&::PQfreemem) PQfreemem;
    decltype(&::PQgetCancel) PQgetCancel;
    decltype(&::PQcancel) PQcancel;
    decltype(&::PQfreeCancel) PQfreeCancel;
    decltype(&::PQputCopyData) PQputCopyData;
    decltype(&::PQputCopyEnd) PQputCopyEnd;
};

// The loaded library. Throws DbError (ServerUnreachable, naming the library) when it is not
// installed or lacks a function, so the login says what to install instead of failing to start.
const LibPq& libPq();

} // namespace db
