/*
 * Runs SQL statements for TImpQuery on the local QSqlDatabase of a DBConn or, when the connection
 * is of the web-data kind, through the connection's remote request, whose XML answer is loaded
 * into an in-memory table. The public methods keep the statement in SQL and hand execution to
 * Impl, which holds the live QSqlQuery or TMemTable, the column lookup and the open, eof and
 * position state that Eof, Next and Fields read. Parameters queued by ParamByName are written into
 * SQL only when a result is opened. On top sit code reservation by key-only inserts, per-table
 * version stamps and schema probes whose failure is tolerated.
 */
#include "timpquery.h"

#include "dbconn.h"
#include "edatabaseerror.h"
#include "fechas.h"
#include "field_lookup.h"
#include "remote_answer.h"
#include "tdbrequest.h"
#include "sql_dialect.h"
#include "texto.h"
#include "texto_error_base_datos.h"
#include "tmemtable.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Tries of one code reservation before it gives up.
constexpr int kMaxReservationAttempts = 1000;

// Statements are stored one line per list entry and joined with CRLF both to run them and to
// compare them in setSQL.
const QString kLineBreak = QStringLiteral("\r\n");
// One fixed savepoint name serves every tolerated statement; it is released or rolled back right
// after that statement.
const QString kSavepoint = QStringLiteral("qm_tolerated_statement");

// Table names are not case sensitive in SQL, so one spelling keys their versions.
QString versionKey(const QString &table)
{
    return table.toUpper();
}

// Year, month, day, hour, minute, second and millisecond, each zero-padded, so the stamps have a
// fixed width and comparing them as strings orders them by time, which Datos_Vigentes relies on.
QString currentVersionStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
}

// Column names in result order, used to rebuild the name lookup after each local open.
QStringList namesOf(const QSqlRecord &record)
{
    QStringList names;
    names.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

}  // namespace

class TImpQuery::Impl
{
public:
    // Remote mode is fixed at construction from the connection kind; driver holds the engine name
    // that picks the SQL dialect, the DBF name rule and the PostgreSQL savepoint.
    Impl(DBConn *db, bool uniDirectional)
        : db(db), uniDirectional(uniDirectional), remote(db->tipo == BdWebData),
          driver(db->TipoMotor), dialect(driver)
    {
    }

    // The remote service's answer to the statement, as text; a request that brought no usable
    // answer raises.
    QString executeRemote(const QStringList &lines)
    {
        TDBRequest &request = db->Request();
        request.Query = lines;
        const QByteArray answer = request.Send(DbExecSql);
        // The failure text is checked before the body is read, so a request that failed raises
        // EDatabaseError instead of yielding an empty answer.
        const QString failure = request.failure();
        if (!failure.isEmpty())
            throw EDatabaseError(failure);
        return THttpsClient::BodyText(answer);
    }

    // Loads the remote result of the statement into consWeb, on its first row; an answer that
    // is missing or not XML raises.
    void openRemote(const QStringList &lines)
    {
        TDBRequest &request = db->Request();
        request.Query = lines;
        QString why;
        if (!request.SendForXml(DbActive, xml, why))
            throw EDatabaseError(why);
        RemoteAnswer::LoadResult(xml, consWeb);
        QStringList names;
        for (const TMemTable::FieldDef &def : consWeb.FieldDefs())
            names << def.name;
        // Names come from the loaded definitions, so FieldByName looks up remote and local columns
        // the same way.
        fields.reset(names);
        open = true;
        position = 0;
        // An answer with no rows leaves the query open but at Eof.
        eof = consWeb.Eof();
    }

    QVariant value(int index) const
    {
        // Reads the row the cursor is on: consWeb's current row when remote, otherwise the
        // QSqlQuery's current record.
        return remote ? consWeb.Fields(index).Value() : query.value(index);
    }

    QList<TMemTable::FieldDef> fieldDefs() const
    {
        if (remote)
            return consWeb.FieldDefs();
        const QSqlRecord record = query.record();
        QList<TMemTable::FieldDef> defs;
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            // Each column keeps its name, its Qt type id and the length the driver reports;
            // copio_a_memTable hands these to the memory table.
            defs.append({field.name(), static_cast<QMetaType::Type>(field.metaType().id()),
                         static_cast<int>(field.length())});
        }
        return defs;
    }

    // Runs the statement; the error is returned, not raised.
    QSqlError execute(const QString &text)
    {
        // A fresh QSqlQuery drops the previous result; open and eof are reset before exec, so a
        // failed statement leaves the query closed.
        query = QSqlQuery(db->database());
        // A forward-only query cannot move back, which is why Last refuses unidirectional queries.
        query.setForwardOnly(uniDirectional);
        open = false;
        eof = true;
        if (query.exec(text))
            return {};
        return query.lastError();
    }

    void executeOrThrow(const QString &text)
    {
        const QSqlError error = execute(text);
        if (error.isValid())
            throw EDatabaseError(texto_error_base_datos(error));
    }

    // Runs a statement whose failure the caller handles. Inside a transaction on PostgreSQL a
    // failed statement would abort the whole transaction, so it runs under a savepoint there.
    QSqlError executeTolerated(const QString &text)
    {
        const bool guarded = db->InTransaction() && driver == QLatin1StringView("POSTGRESQL");
        if (guarded)
            runAside(QStringLiteral("SAVEPOINT ") + kSavepoint);
        const QSqlError error = execute(text);
        // Rolling back to the savepoint clears PostgreSQL's aborted state so later statements of
        // the transaction still run; on success the savepoint is only released.
        if (guarded)
            runAside((error.isValid() ? QStringLiteral("ROLLBACK TO SAVEPOINT ")
                                      : QStringLiteral("RELEASE SAVEPOINT ")) +
                     kSavepoint);
        return error;
    }

    // Runs a statement on its own query, leaving the current result alone.
    void runAside(const QString &text) const
    {
        // A separate query leaves query's result and cursor untouched, so savepoint commands and
        // probes can run while rows are open.
        QSqlQuery aside(db->database());
        if (!aside.exec(text))
            throw EDatabaseError(texto_error_base_datos(aside.lastError()));
    }

    // The first column of the first row of a statement run on its own query.
    QVariant scalar(const QString &text) const
    {
        QSqlQuery aside(db->database());
        aside.setForwardOnly(true);
        if (!aside.exec(text))
            throw EDatabaseError(texto_error_base_datos(aside.lastError()));
        // No row gives a null QVariant, which toInt reads as 0.
        return aside.next() ? aside.value(0) : QVariant();
    }

    // Makes the result of the statement just run the current one, on its first row.
    void startRows()
    {
        fields.reset(namesOf(query.record()));
        open = true;
        position = 0;
        // next() moves onto the first row; false means the result is empty and the query opens at
        // Eof.
        eof = !query.next();
    }

    void substituteParameters(QStringList &lines) const
    {
        for (const QString &parameter : params) {
            // Each entry is Param=Value as ParamByName builds it, split at the first '=': "id=5"
            // replaces every ":id", in any case, with 5 on every line.
            const qsizetype separator = parameter.indexOf(QLatin1Char('='));
            const QString marker = QLatin1Char(':') + parameter.left(separator);
            const QString value = parameter.mid(separator + 1);
            for (QString &line : lines)
                line.replace(marker, value, Qt::CaseInsensitive);
        }
    }

    DBConn *db;
    bool uniDirectional;
    bool remote;
    QString driver;
    SqlDialect dialect;
    QStringList params;
    // When set, ExecSQL stamps the table it changed and Datos_Vigentes compares stamps instead of
    // answering true.
    bool validarUpdate = false;
    // Newest version stamp this query has seen through Datos_Vigentes.
    QString lastUpdate;
    QSqlQuery query;
    FieldLookup fields;
    bool open = false;
    bool eof = true;
    // Rows moved past since the last open; copio_a_memTable uses it to decide whether the result
    // must be run again.
    int position = 0;
    TMemTable consWeb;
    QDomDocument xml;
};

TImpQuery::TImpQuery(DBConn *Db, bool UniDirectional)
    : d(std::make_unique<Impl>(Db, UniDirectional))
{
}

TImpQuery::~TImpQuery() = default;

void TImpQuery::setSQL(const QStringList &lines)
{
    // The same text keeps the open result and the queued parameters; only a changed statement
    // closes.
    if (lines.join(kLineBreak) == SQL.join(kLineBreak))
        return;
    Close();
    SQL = lines;
}

bool TImpQuery::Active() const
{
    return d->open;
}

void TImpQuery::setActive(bool value)
{
    if (!value) {
        d->params.clear();
        Close();
        return;
    }
    // A local query already open stays as it is; a remote one is requested again on every call.
    if (d->open && !d->remote)
        return;
    // Substitution rewrites SQL itself, so the markers are gone once the statement has been
    // opened; the queued parameters stay until setActive(false).
    d->substituteParameters(SQL);
    if (d->remote) {
        Close();
        d->openRemote(SQL);
        return;
    }
    d->executeOrThrow(SQL.join(kLineBreak));
    d->startRows();
}

QString TImpQuery::ExecSQL()
{
    if (d->remote)
        return d->executeRemote(SQL);
    d->executeOrThrow(SQL.join(kLineBreak));
    // The changed table is read from the statement text, and the empty stamp makes Seteo_Vigencia
    // use the current time.
    if (d->validarUpdate)
        Seteo_Vigencia(StatementTable(SQL), {});
    return {};
}

int TImpQuery::RowsAffected() const
{
    return d->remote ? -1 : d->query.numRowsAffected();
}

void TImpQuery::Next()
{
    if (Eof())
        return;
    ++d->position;
    if (d->remote) {
        d->consWeb.Next();
        d->eof = d->consWeb.Eof();
        return;
    }
    d->eof = !d->query.next();
}

void TImpQuery::Last()
{
    if (d->uniDirectional || d->remote)
        throw EDatabaseError(QStringLiteral("Operación no permitida: la consulta solo avanza"));
    if (!d->open || d->eof)
        return;
    d->query.last();
    // at() is the zero-based index of the row reached, so position ends as the row count minus
    // one.
    d->position = d->query.at();
}

void TImpQuery::Close()
{
    // finish() releases the local result while keeping the query reusable; consWeb is closed as
    // well, so Close serves either mode.
    d->query.finish();
    d->consWeb.Close();
    d->fields.reset({});
    d->open = false;
    d->eof = true;
}

void TImpQuery::Disconnect()
{
    Close();
}

bool TImpQuery::Eof() const
{
    return !d->open || d->eof;
}

QString TImpQuery::RecordCountStatement(const QStringList &lines)
{
    // Builds a count over the same FROM part: {"select a, b", "from t", "order by a"} becomes
    // "select a, b from t order by a", " FROM " is found at 11, giving "select count(*)  from t
    // order by a", and cutting at ORDER leaves "select count(*)  from t ". Without " FROM " the
    // whole text follows count(*).
    QString text = lines.join(kLineBreak);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    const qsizetype from = text.toUpper().indexOf(QLatin1StringView(" FROM "));
    QString count = QStringLiteral("select count(*) ") + text.mid(qMax<qsizetype>(from, 0));
    const qsizetype order = count.indexOf(QLatin1StringView("ORDER"), 0, Qt::CaseInsensitive);
    if (order >= 0)
        count.truncate(order);
    return count;
}

int TImpQuery::RecordCount()
{
    if (d->remote)
        return d->open ? d->consWeb.RecordCount() : 0;
    // The count runs on a separate query, so the open rows are not disturbed.
    return d->scalar(RecordCountStatement(SQL)).toInt();
}

QString TImpQuery::FieldName(const QString &Name) const
{
    // dBase column names hold at most 10 characters, so the name is cut before lookup:
    // "descripcion_larga" is looked up as "descripcio".
    return d->driver == QLatin1StringView("DBF") ? Name.left(10) : Name;
}

TField TImpQuery::FieldByName(const QString &FieldName) const
{
    return Fields(d->fields.require(this->FieldName(FieldName)));
}

int TImpQuery::FieldCount() const
{
    return d->open ? d->fields.count() : 0;
}

TField TImpQuery::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError(QStringLiteral("Índice de columna fuera de rango (%1)").arg(index));
    // Past the last row every column reads as null but keeps its name.
    return TField(d->fields.names().at(index), Eof() ? QVariant() : d->value(index));
}

void TImpQuery::GetFieldNames(QStringList &List) const
{
    List = d->open ? d->fields.names() : QStringList();
}

void TImpQuery::ParamByName(const QString &Param, const QString &Value)
{
    // Entries accumulate; when one name is queued twice, the first value replaces the markers and
    // the second finds none left.
    d->params << Param + QLatin1Char('=') + Value;
}

const QStringList &TImpQuery::Parameters() const
{
    return d->params;
}

void TImpQuery::copio_a_memTable(TMemTable &Tabla)
{
    // A result already advanced cannot rewind, so it is closed and run again to copy from the
    // first row; an untouched open result is reused.
    if (d->open && d->position > 0)
        Close();
    setActive(true);
    Tabla.setFieldDefs(d->fieldDefs());
    Tabla.Open();
    for (; !Eof(); Next()) {
        QVariantList row;
        for (int i = 0; i < FieldCount(); ++i)
            row << d->value(i);
        Tabla.AppendRecord(row);
    }
    Tabla.First();
}

QString TImpQuery::fecha_sql(TDateTime f) const
{
    return d->dialect.fecha_sql(f);
}

QString TImpQuery::bool_sql(bool valor) const
{
    return d->dialect.bool_sql(valor);
}

QString TImpQuery::DoubleDef() const
{
    return d->dialect.DoubleDef();
}

QString TImpQuery::StrQuoted(const QString &s, bool, bool) const
{
    return d->dialect.StrQuoted(s);
}

QString TImpQuery::FloatToStr(double valor)
{
    // Fixed notation with six decimals and a dot whatever the locale: 2.5 gives 2.500000.
    return QString::number(valor, 'f', 6);
}

TDateTime TImpQuery::strYYYYMMDDtodate(const QString &s)
{
    return fecha_de_yyyymmdd(s);
}

int TImpQuery::ProximoCodigo(const QString &Tabla, int ValorID, const QString &nombre_clave)
{
    return reserveCode(Tabla, nombre_clave, ValorID, NextCandidate::Following);
}

int TImpQuery::ProximoCodigoNombre(const QString &Tabla, const QString &campo, int ValorID)
{
    // Remote connections get 0 and nothing is reserved.
    if (d->remote)
        return 0;
    return reserveCode(Tabla, campo, ValorID, NextCandidate::AfterNewMaximum);
}

void TImpQuery::runLines(const QStringList &lines)
{
    Close();
    SQL = lines;
    d->executeOrThrow(SQL.join(kLineBreak));
}

bool TImpQuery::execTolerated(const QStringList &lines)
{
    Close();
    SQL = lines;
    return !d->executeTolerated(SQL.join(kLineBreak)).isValid();
}

bool TImpQuery::openTolerated(const QStringList &lines)
{
    Close();
    SQL = lines;
    // Parameters are substituted as in setActive, but a refused statement returns false and leaves
    // the query closed.
    d->substituteParameters(SQL);
    if (d->executeTolerated(SQL.join(kLineBreak)).isValid())
        return false;
    d->startRows();
    return true;
}

int TImpQuery::maximumKey(const QString &table, const QString &key)
{
    Close();
    SQL = QStringList{QStringLiteral("SELECT MAX(%1) AS MaxCodigo From %2").arg(key, table)};
    setActive(true);
    const int maximum = FieldByName(QStringLiteral("MaxCodigo")).AsInteger();
    Close();
    return maximum;
}

int TImpQuery::reserveCode(const QString &table, const QString &key, int valorID,
                           NextCandidate next)
{
    // With a maximum of 41 the first candidate is 42; if 42 is taken, Following tries 43, while
    // AfterNewMaximum reads the maximum again, say 45, and tries 46.
    int candidate = maximumKey(table, key) + 1;
    // A nonzero valorID is forced: any row with that key is deleted, a key-only row is inserted
    // and valorID is returned without the loop.
    if (valorID != 0) {
        runLines({QStringLiteral("delete from ") + table,
                  QStringLiteral("where %1 = %2").arg(key).arg(valorID)});
        runLines({QStringLiteral("INSERT INTO %1 (%2) Values (").arg(table, key),
                  QStringLiteral("%1)").arg(valorID)});
        Close();
        SQL.clear();
        return valorID;
    }
    // Bounded, so a table that refuses every candidate as taken ends in an error instead of
    // looping on.
    for (int attempt = 0; attempt < kMaxReservationAttempts; ++attempt) {
        if (reserveKey(table, key, candidate))
            return candidate;
        candidate = next == NextCandidate::Following ? candidate + 1 : maximumKey(table, key) + 1;
    }
    throw EDatabaseError(QStringLiteral("No se encontró un código libre en %1 tras %2 intentos")
                             .arg(table)
                             .arg(kMaxReservationAttempts));
}

// True when the row is inserted, false when the code is taken; any other failure raises.
bool TImpQuery::reserveKey(const QString &table, const QString &key, int candidate)
{
    Close();
    SQL = QStringList{QStringLiteral("INSERT INTO %1 (%2) Values (").arg(table, key),
                      QStringLiteral("%1)").arg(candidate)};
    // Tolerated, so inside a PostgreSQL transaction the failed insert is rolled back to the
    // savepoint and the count below can still run.
    const QSqlError error = d->executeTolerated(SQL.join(kLineBreak));
    if (!error.isValid())
        return true;
    // The failure counts as a taken code only when a row with the candidate exists; any other
    // refusal raises with the insert's own error.
    const QString present = QStringLiteral("select count(*) from %1 where %2 = %3")
                                .arg(table, key)
                                .arg(candidate);
    if (d->scalar(present).toInt() > 0)
        return false;
    throw EDatabaseError(texto_error_base_datos(error));
}

bool TImpQuery::ValidarUpdate() const
{
    return d->validarUpdate;
}

void TImpQuery::setValidarUpdate(bool value)
{
    d->validarUpdate = value;
}

QString TImpQuery::stampOrNow(const QString &stamp) const
{
    return stamp.isEmpty() ? currentVersionStamp() : stamp;
}

bool TImpQuery::Datos_Vigentes(const QString &tabla)
{
    if (!d->validarUpdate)
        return true;
    // With validation on, an empty table name is never current.
    if (tabla.isEmpty())
        return false;
    Close();
    SQL = QStringList{QStringLiteral("select vigencia from TABLESUPDATE"),
                      QStringLiteral("where tabla=") + StrQuoted(versionKey(tabla))};
    QString version;
    // A failed select is taken as a missing TABLESUPDATE: the table and its unique index are
    // created, each tolerated, and the current time serves as the version.
    if (d->executeTolerated(SQL.join(kLineBreak)).isValid()) {
        execTolerated({QStringLiteral("create table TABLESUPDATE (tabla varchar(100), "
                                          "vigencia varchar(20))")});
        execTolerated(
            {QStringLiteral("create unique index TABLESUPDATEpx on TABLESUPDATE (tabla)")});
        version = currentVersionStamp();
    } else {
        d->startRows();
        const bool found = !Eof();
        // A table with no row yet gets one stamped now, so later calls compare against that stamp.
        version = found ? FieldByName(QStringLiteral("vigencia")).AsString() : currentVersionStamp();
        Close();
        if (!found)
            Seteo_Vigencia(tabla, version);
    }
    Close();
    // True while no newer stamp has appeared since the last call; the first call, or a stamp newer
    // than lastUpdate, records it and returns false.
    if (version <= d->lastUpdate)
        return true;
    d->lastUpdate = version;
    return false;
}

void TImpQuery::Seteo_Vigencia(const QString &tabla, const QString &Vigencia)
{
    // The version table itself is never stamped.
    if (!d->validarUpdate || tabla.toUpper() == QLatin1StringView("TABLESUPDATE"))
        return;
    const QString version = stampOrNow(Vigencia);
    const QString key = StrQuoted(versionKey(tabla));
    // Once the row exists the unique index refuses this insert, which is tolerated, so the update
    // that follows sets the stamp either way.
    execTolerated({QStringLiteral("insert into TABLESUPDATE (tabla) values (%1)").arg(key)});
    runLines({QStringLiteral("update TABLESUPDATE set vigencia=") + StrQuoted(version),
              QStringLiteral("where tabla=") + key});
}

QString TImpQuery::StatementTable(const QStringList &lines)
{
    // Runs of whitespace become one blank so words can be counted: "INSERT INTO t (a)" gives T as
    // its third word and "UPDATE t SET" gives T as its second.
    static const QRegularExpression separators(QStringLiteral("[\\r\\n\\t ]+"));
    const QString text = lines.join(QLatin1Char(' ')).replace(separators, QStringLiteral(" "))
                             .trimmed()
                             .toUpper();
    const QString verb = doy_parte(text, 1, QLatin1Char(' '));
    if (verb == QLatin1StringView("UPDATE"))
        return doy_parte(text, 2, QLatin1Char(' '));
    if (verb == QLatin1StringView("DELETE") || verb == QLatin1StringView("INSERT"))
        return doy_parte(text, 3, QLatin1Char(' '));
    return {};
}

bool TImpQuery::verificar_campo(const QString &campo, const QString &tabla,
                                QMetaType::Type Tipo_dato, int largo, const QString &)
{
    QString type;
    // Only these four types have a column type; any other returns false without touching the
    // table.
    switch (Tipo_dato) {
    case QMetaType::QString:
        type = QStringLiteral("varchar(%1)").arg(largo);
        break;
    case QMetaType::Int:
        type = QStringLiteral("integer");
        break;
    case QMetaType::Double:
        type = DoubleDef();
        break;
    case QMetaType::QDateTime:
        type = QStringLiteral("date");
        break;
    default:
        return false;
    }
    // False also when the column already exists, since the ALTER is then refused.
    const bool added =
        execTolerated({QStringLiteral("alter table %1 add %2 %3").arg(tabla, campo, type)});
    Close();
    return added;
}

bool TImpQuery::verificar_campo_existencia(const QString &campo, const QString &tabla,
                                           QMetaType::Type Tipo_dato, int largo,
                                           const QString &Condicion_where)
{
    // "where 1 = 0" returns no rows, so the probe only checks that the column can be selected.
    const bool present = execTolerated(
        {QStringLiteral("select %1 from %2").arg(campo, tabla), QStringLiteral("where 1 = 0")});
    Close();
    // The column is added only when the probe fails.
    return present || verificar_campo(campo, tabla, Tipo_dato, largo, Condicion_where);
}

bool TImpQuery::set_value_for_all(const QString &campo, const QString &tabla,
                                  const QString &value, QMetaType::Type Tipo_dato)
{
    QString literal;
    // Text is quoted through the dialect and numbers go in as given; any other type leaves the
    // literal empty and returns false.
    if (Tipo_dato == QMetaType::QString)
        literal = StrQuoted(value);
    else if (Tipo_dato == QMetaType::Int || Tipo_dato == QMetaType::Double)
        literal = value;
    if (literal.isEmpty() || value.isEmpty())
        return false;
    const bool updated =
        execTolerated({QStringLiteral("update %1 set %2 = %3").arg(tabla, campo, literal)});
    Close();
    return updated;
}

const QString &TImpQuery::Driver() const
{
    return d->driver;
}

DBConn *TImpQuery::Database() const
{
    return d->db;
}

QString texto_sql(const QString &texto, bool ReplaceQuote, bool btrim)
{
    // Backquotes and apostrophes are dropped, not escaped, so the result stays one literal: `
    // O'Brien "x" ` with both options becomes 'OBrien  x'; text of only blanks is kept untrimmed.
    QString text = texto;
    text.remove(QLatin1Char('`'));
    text.remove(QLatin1Char('\''));
    if (ReplaceQuote)
        text.replace(QLatin1Char('"'), QLatin1Char(' '));
    if (btrim && !text.trimmed().isEmpty())
        text = text.trimmed();
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}
