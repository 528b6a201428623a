#pragma once

#include "tdatetime.h"
#include "tfield.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

class DBConn;
class TMemTable;

// One SQL statement and its rows on a DBConn. Fill SQL line by line, then setActive(true)
// (rows: Eof, Next, FieldByName) or ExecSQL. Database errors raise EDatabaseError: "Error de la
// base de datos" and the driver's text as its detail.
class TImpQuery
{
public:
    explicit TImpQuery(DBConn *Db, bool UniDirectional = true);
    ~TImpQuery();
    TImpQuery(const TImpQuery &) = delete;
    TImpQuery &operator=(const TImpQuery &) = delete;

    QStringList SQL;
    // Replaces the statement, closing first when the text differs.
    void setSQL(const QStringList &lines);

    bool Active() const;
    // true: substitutes the pending parameters and opens; false: discards them and closes.
    void setActive(bool value);
    // Runs the statement without opening it and without substituting parameters.
    QString ExecSQL();
    // Rows changed by the last statement run through ExecSQL; -1 when the engine cannot say.
    int RowsAffected() const;
    void Next();
    // Moves to the last row; not on a unidirectional query.
    void Last();
    void Close();
    void Disconnect();
    bool Eof() const;
    // Rows of the statement, counted by a separate statement.
    int RecordCount();
    // The column of that name (case does not matter); raises when there is none.
    TField FieldByName(const QString &FieldName) const;
    QString FieldName(const QString &Name) const;
    int FieldCount() const;
    TField Fields(int index) const;
    void GetFieldNames(QStringList &List) const;
    // Queues ":Param" to be replaced by Value when the query is opened.
    void ParamByName(const QString &Param, const QString &Value);
    const QStringList &Parameters() const;
    // Copies the columns and every row of the result into Tabla, opened on its first row.
    void copio_a_memTable(TMemTable &Tabla);

    // Literals for the connection's engine.
    QString fecha_sql(TDateTime f) const;
    QString bool_sql(bool valor) const;
    QString DoubleDef() const;
    QString StrQuoted(const QString &s, bool ReplaceQuote = true, bool btrim = true) const;
    static QString FloatToStr(double valor);
    static TDateTime strYYYYMMDDtodate(const QString &s);

    // Reserves a code in a table with an integer key (ValorID 0: the next free one) by inserting
    // a row that holds only the key. A taken code moves on to the next one; any other failure,
    // or no free code after a bounded number of tries, raises.
    int ProximoCodigo(const QString &Tabla, int ValorID, const QString &nombre_clave);
    // The same reservation, reading the maximum again after every taken code.
    int ProximoCodigoNombre(const QString &Tabla, const QString &campo, int ValorID);

    bool ValidarUpdate() const;
    void setValidarUpdate(bool value);
    bool Datos_Vigentes(const QString &tabla);
    void Seteo_Vigencia(const QString &tabla, const QString &Vigencia);

    bool verificar_campo(const QString &campo, const QString &tabla, QMetaType::Type Tipo_dato,
                         int largo, const QString &Condicion_where = {});
    bool verificar_campo_existencia(const QString &campo, const QString &tabla,
                                    QMetaType::Type Tipo_dato, int largo,
                                    const QString &Condicion_where = {});
    bool set_value_for_all(const QString &campo, const QString &tabla, const QString &value,
                           QMetaType::Type Tipo_dato);

    const QString &Driver() const;
    DBConn *Database() const;

    // Statements whose failure is expected (probes, schema steps): they replace SQL and report
    // a refusal as false instead of raising. Inside a PostgreSQL transaction each runs under a
    // savepoint, so its failure does not abort the transaction.
    bool execTolerated(const QStringList &lines);
    bool openTolerated(const QStringList &lines);

    // The statement that counts the rows of a statement (lines as in SQL).
    static QString RecordCountStatement(const QStringList &lines);
    // The table an UPDATE, DELETE or INSERT statement changes; empty for any other statement.
    static QString StatementTable(const QStringList &lines);

private:
    enum class NextCandidate { Following, AfterNewMaximum };

    int reserveCode(const QString &table, const QString &key, int valorID, NextCandidate next);
    int maximumKey(const QString &table, const QString &key);
    bool reserveKey(const QString &table, const QString &key, int candidate);
    // Replaces SQL (closed) by the lines and runs them; tolerated: the error is returned.
    void runLines(const QStringList &lines);
    QString stampOrNow(const QString &stamp) const;

    class Impl;
    std::unique_ptr<Impl> d;
};

// Quotes a name typed by a user: removes backquotes and apostrophes, double quotes become blanks
// (ReplaceQuote), trims (btrim) unless that leaves nothing.
QString texto_sql(const QString &texto, bool ReplaceQuote = true, bool btrim = true);
