#pragma once

// Kind of database access; the order is the stored value.
enum TDBAccess { BDAdo, BDSqlConn, BDFireDac, BDParadox, BDBDE, BDUnDefined, BdWebData };

// Operations of the remote data service.
enum TDBAction { DbConnect, DbActive, DbExecSql };
