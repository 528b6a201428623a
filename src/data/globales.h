#pragma once

#include <QString>

class DBConn;

// The program's four database connections and its template folder. Start-up opens them and
// keeps them until the program ends; every window reads them.
extern DBConn *DbCoti;    // quotations, quotation logs, security
extern DBConn *DbDua;     // customs declarations of the office's main system
extern DBConn *DbContab;  // accounting
extern DBConn *DbAduana;  // customs reference data

// Folder of the HTML templates ("mail.html" and the quotation templates).
extern QString dir_html;
