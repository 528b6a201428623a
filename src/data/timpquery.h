#pragma once

#include "tdatetime.h"
#include "tfield.h"

#include <QString>
#include <QStringList>

#include <memory>

class DBConn;

// One SQL statement and its rows on a DBConn. Fill SQL line by line, then setActive(true)
// (rows: Eof, Next, FieldByName) or ExecSQL. Database errors raise EDatabaseError.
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
    void setActive(bool value);
    QString ExecSQL();
    void Next();
    void Close();
    bool Eof() const;
    int RecordCount();
    TField FieldByName(const QString &FieldName) const;
    QString FieldName(const QString &Name) const;
    int FieldCount() const;
    TField Fields(int index) const;
    void GetFieldNames(QStringList &List) const;
    void ParamByName(const QString &Param, const QString &Value);

    // Literals for the connection's engine.
    QString fecha_sql(TDateTime f) const;
    QString bool_sql(bool valor) const;
    QString DoubleDef() const;
    QString StrQuoted(const QString &s, bool ReplaceQuote = true, bool btrim = true) const;
    static QString FloatToStr(double valor);
    static TDateTime strYYYYMMDDtodate(const QString &s);

    // Reserves a code in a table with an integer key (ValorID 0: the next free one).
    int ProximoCodigo(const QString &Tabla, int ValorID, const QString &nombre_clave);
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

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

// Quotes a name typed by a user: removes backquotes and apostrophes, double quotes become blanks.
QString texto_sql(const QString &texto, bool ReplaceQuote = true, bool btrim = true);
