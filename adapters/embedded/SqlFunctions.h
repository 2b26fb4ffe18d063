#pragma once

struct sqlite3;

namespace embedded {

// Registers every scalar function the company database offers on one connection: the T-SQL
// built-ins the translated statements call, the Turkish folding used by searches, and the
// company's own `af_` functions. Must run on each new connection before any statement.
void registerFunctions(sqlite3* h);

// Groups, each in its own file.
void registerTsqlFunctions(sqlite3* h);     // TsqlFunctions.cpp
void registerCompanyFunctions(sqlite3* h);  // CompanyFunctions.cpp: af_EngChange, folding
void registerFinanceFunctions(sqlite3* h);  // FinanceFunctions.cpp: af_YaslandirmaToplami, af_EBelge

}  // namespace embedded
