/*
 * Manages one client record of iclientes: loading it by code, name or document, saving it, and
 * listing, checking and deactivating clients. Two queries are kept: cons serves every lookup, list
 * and delete, so each call reuses it and a returned result is valid only until the next call;
 * cons2 is used for saving. The constructor brings the table layout up to date before any other
 * use. Every load ends in cargo(int), which looks the code up and reads every column into the
 * fields.
 */
#include "tcliente.h"

#include "edatabaseerror.h"
#include "item_list.h"
#include "schema_upgrade.h"

namespace {

// Appended as an extra clause, so the statement needs a where before it.
const QString kActivos = QStringLiteral("and inactivo = 0");

// Run with errors ignored, so an attempt on a table that already exists doesn't stop start-up.
QStringList createTable()
{
    return {QStringLiteral("create table iclientes(codigo integer, nombre varchar(240), "
                           "direccion varchar(240), tipodocumento integer, tipodocumentoDGI "
                           "integer, numerodocumento varchar(100), numerodocumentoefact "
                           "varchar(100), pais integer, inactivo integer)"),
            QStringLiteral("create unique index iclientesPX on iclientes (codigo)")};
}

// Maps the inactive flag to the integer column's 1 or 0.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

TCliente::TCliente(DBConn *db) : cons(db, true), cons2(db, true)
{
    // Runs in the constructor so every later statement can rely on the newest columns, telefono
    // among them.
    actualizo_tabla(db);
}

void TCliente::actualizo_tabla(DBConn *db)
{
    const SchemaUpgrade upgrade(db);
    const QString table = QStringLiteral("iclientes");
    const QString condition = QStringLiteral("codigo=0");
    // The codigo=0 condition is used only by the remote kind's probe; a missing codigo means no
    // table, so the table is created with its first columns.
    if (upgrade.columnMissing(table, QStringLiteral("codigo"), condition))
        upgrade.runIgnoringErrors(createTable());
    // These alters go through run, so a refused one raises EDatabaseError out of the constructor.
    if (upgrade.columnMissing(table, QStringLiteral("tipoDocumentoDGI"), condition))
        upgrade.run({QStringLiteral("alter table iclientes add tipoDocumentoDGI integer")});
    // telefono is not in the created table, so a newly created table also gets it here.
    if (upgrade.columnMissing(table, QStringLiteral("telefono"), condition))
        upgrade.run({QStringLiteral("alter table iclientes add telefono varchar(200)")});
}

void TCliente::inicializo()
{
    FCodigo = 0;
    FNombre.clear();
    FDireccion.clear();
    FNumeroDocumento.clear();
    FTipoDocumento = 0;
    FTipoDocumentoDGI = 0;
    FInactivo = false;
    FNumeroDocumentoEFact.clear();
    FPais = 0;
    FTelefono.clear();
}

// Closing first lets the same query take a new statement; callers get cons itself, so the
// reference only holds until the next call on this object.
const TImpQuery &TCliente::busco(const QStringList &sql)
{
    cons.Close();
    cons.SQL = sql;
    cons.setActive(true);
    return cons;
}

int TCliente::codigo_de(const QStringList &sql)
{
    const TImpQuery &q = busco(sql);
    // 0 when no row matches; with several matches the first row's code is used.
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("codigo")).AsInteger();
}

bool TCliente::hay_fila(const QStringList &sql)
{
    return !busco(sql).Eof();
}

bool TCliente::cargo(int Cod)
{
    if (!hay_fila({QStringLiteral("select * from iclientes"),
                   QStringLiteral("where codigo=%1").arg(Cod)}))
        return false;
    // leo_registro reads from cons, which busco left open on the found row.
    leo_registro();
    return true;
}

void TCliente::leo_registro()
{
    FCodigo = cons.FieldByName(QStringLiteral("codigo")).AsInteger();
    FNombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
    FDireccion = cons.FieldByName(QStringLiteral("direccion")).AsString();
    FNumeroDocumento = cons.FieldByName(QStringLiteral("numerodocumento")).AsString();
    FTipoDocumento = cons.FieldByName(QStringLiteral("tipodocumento")).AsInteger();
    FTipoDocumentoDGI = cons.FieldByName(QStringLiteral("tipodocumentoDGI")).AsInteger();
    // Any value other than 1 reads as active.
    FInactivo = cons.FieldByName(QStringLiteral("inactivo")).AsInteger() == 1;
    FNumeroDocumentoEFact = cons.FieldByName(QStringLiteral("numerodocumentoefact")).AsString();
    FPais = cons.FieldByName(QStringLiteral("pais")).AsInteger();
    FTelefono = cons.FieldByName(QStringLiteral("telefono")).AsString();
}

bool TCliente::cargo(const QString &Nom)
{
    // A name held by several clients loads the first row the database returns.
    return cargo(DoyCodigo(Nom));
}

bool TCliente::cargo_nombre(const QString &Nom)
{
    return cargo(DoyCodigo(Nom));
}

bool TCliente::cargo(int tipoDoc, const QString &NroDoc)
{
    return cargo(DoyCodigoPorTipoYNroDoc(tipoDoc, NroDoc));
}

bool TCliente::cargo_nro_doc(const QString &NroDoc)
{
    return cargo(DoyCodigoPorNroDoc(NroDoc));
}

bool TCliente::salvo()
{
    try {
        // The new code is stored in FCodigo before the update, so it stays set even if the update
        // raises.
        if (FCodigo == 0)
            FCodigo = cons2.ProximoCodigo(QStringLiteral("iclientes"), 0, QStringLiteral("CODIGO"));
        cons2.Close();
        cons2.SQL = QStringList{QStringLiteral("update iclientes set"), columnas_actualizadas(),
                                QStringLiteral("where codigo=%1").arg(FCodigo)};
        cons2.ExecSQL();
        return true;
    } catch (const EDatabaseError &) {
        return false;
    }
}

QString TCliente::columnas_actualizadas() const
{
    // QString::arg takes the nine strings in one call, matching %1 to %9 in order; texts go
    // through StrQuoted and numbers through QString::number.
    return QStringLiteral("nombre=%1, numerodocumento=%2, numerodocumentoefact=%3, "
                          "tipodocumento=%4, tipodocumentoDGI=%5, pais=%6, inactivo=%7, "
                          "telefono=%8, direccion=%9")
        .arg(cons2.StrQuoted(FNombre), cons2.StrQuoted(FNumeroDocumento),
             cons2.StrQuoted(FNumeroDocumentoEFact), QString::number(FTipoDocumento),
             QString::number(FTipoDocumentoDGI), QString::number(FPais), flag(FInactivo),
             cons2.StrQuoted(FTelefono), cons2.StrQuoted(FDireccion));
}

int TCliente::DoyCodigo(const QString &nombre)
{
    return codigo_de({QStringLiteral("select codigo from iclientes"),
                      QStringLiteral("where nombre=") + cons.StrQuoted(nombre)});
}

int TCliente::DoyCodigoPorTipoYNroDoc(int tipoDoc, const QString &NroDoc)
{
    return codigo_de({QStringLiteral("select codigo from iclientes"),
                      QStringLiteral("where tipodocumento=%1").arg(tipoDoc),
                      QStringLiteral("and numerodocumento=") + cons.StrQuoted(NroDoc)});
}

int TCliente::DoyCodigoPorNroDoc(const QString &NroDoc)
{
    return codigo_de({QStringLiteral("select codigo from iclientes"),
                      QStringLiteral("where numerodocumento=") + cons.StrQuoted(NroDoc)});
}

QString TCliente::DoyNombrePorTipoYNroDoc(int tipoDoc, const QString &NroDoc)
{
    // codigo<> the loaded code leaves out the current client: with client 12 loaded and client 30
    // holding the same type and number, the result is client 30's name.
    const TImpQuery &q = busco({QStringLiteral("select nombre from iclientes"),
                                QStringLiteral("where tipodocumento=%1").arg(tipoDoc),
                                QStringLiteral("and numerodocumento=") + cons.StrQuoted(NroDoc),
                                QStringLiteral("and codigo<>%1").arg(FCodigo)});
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("nombre")).AsString();
}

const TImpQuery &TCliente::columna_por_codigo(const QString &columna, int Cod)
{
    return busco({QStringLiteral("select %1 from iclientes").arg(columna),
                  QStringLiteral("where codigo=%1").arg(Cod)});
}

QString TCliente::DoyNombrePorCodigo(int Cod)
{
    const TImpQuery &q = columna_por_codigo(QStringLiteral("nombre"), Cod);
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

QString TCliente::DoyDireccionPorCodigo(int Cod)
{
    const TImpQuery &q = columna_por_codigo(QStringLiteral("direccion"), Cod);
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

int TCliente::DoyPaisPorCodigo(int Cod)
{
    return columna_por_codigo(QStringLiteral("pais"), Cod).Fields(0).AsInteger();
}

int TCliente::DoyTipoDocumentoPorCodigo(int Cod)
{
    return columna_por_codigo(QStringLiteral("tipodocumento"), Cod).Fields(0).AsInteger();
}

QString TCliente::DoyNumeroDocumentoPorCodigo(int Cod, int tipo)
{
    // Empty also when the client exists but with another document type.
    const TImpQuery &q = busco({QStringLiteral("select numerodocumento from iclientes"),
                                QStringLiteral("where codigo=%1").arg(Cod),
                                QStringLiteral("and tipodocumento=%1").arg(tipo)});
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

bool TCliente::existe_nombre(const QString &nom)
{
    // Uses the loaded client's own code so the client doesn't count itself.
    return existe_nombre(FCodigo, nom);
}

bool TCliente::existe_nombre(int cod, const QString &nom)
{
    // kActivos means inactive clients with the same name don't count.
    return hay_fila({QStringLiteral("select codigo from iclientes"),
                     QStringLiteral("where nombre=") + cons.StrQuoted(nom),
                     QStringLiteral("and codigo<>%1").arg(cod), kActivos});
}

bool TCliente::existe_tipoNumeroDocumento(int cod, int tip, const QString &num)
{
    return hay_fila({QStringLiteral("select codigo from iclientes"),
                     QStringLiteral("where tipodocumento=%1").arg(tip),
                     QStringLiteral("and numerodocumento=") + cons.StrQuoted(num),
                     QStringLiteral("and codigo<>%1").arg(cod), kActivos});
}

bool TCliente::existe_tipoNumeroDocumento(const QString &nom, int tip, const QString &num)
{
    // Excludes by name instead of code, for callers that have only the name.
    return hay_fila({QStringLiteral("select codigo from iclientes"),
                     QStringLiteral("where tipodocumento=%1").arg(tip),
                     QStringLiteral("and numerodocumento=") + cons.StrQuoted(num),
                     QStringLiteral("and nombre<>") + cons.StrQuoted(nom), kActivos});
}

void TCliente::cargo_items(ItemList &lista, const QStringList &sql, bool con_codigo)
{
    lista.clear();
    cons.Close();
    cons.SQL = sql;
    // The shown text is always the first selected column; with con_codigo the statement must also
    // select codigo.
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        lista.add(cons.Fields(0).AsString(),
                  con_codigo ? cons.FieldByName(QStringLiteral("codigo")).AsInteger() : 0);
}

void TCliente::cargo_combo(ItemList &lista, bool todos)
{
    // Null names and names not above the quoted empty text are left out.
    QStringList sql{QStringLiteral("select nombre, codigo from iclientes"),
                    QStringLiteral("where ((nombre is not null) and (nombre>") +
                        cons.StrQuoted(QString()) + QStringLiteral("))")};
    if (!todos)
        sql << kActivos;
    cargo_items(lista, sql << QStringLiteral("order by nombre"), true);
}

void TCliente::cargo_comboNumerosDeDocumento(ItemList &lista, bool todos)
{
    QStringList sql{QStringLiteral("select numerodocumento, codigo from iclientes"),
                    QStringLiteral("where numerodocumento is not null")};
    if (!todos)
        sql << kActivos;
    cargo_items(lista, sql << QStringLiteral("order by numerodocumento"), true);
    // Numbers are trimmed after loading and those left blank are removed; the rest keep the
    // database's order.
    for (ListItem &item : lista.items)
        item.text = item.text.trimmed();
    lista.items.removeIf([](const ListItem &item) { return item.text.isEmpty(); });
}

void TCliente::cargo_combo_Nacionales(ItemList &lista, bool todos)
{
    // Only clients with a nonzero document type are listed, and without codes.
    QStringList sql{QStringLiteral("select nombre from iclientes where tipodocumento<>0")};
    if (!todos)
        sql << kActivos;
    cargo_items(lista, sql << QStringLiteral("order by nombre"), false);
}

void TCliente::cargo_combo_por_pais(ItemList &combo, int pais)
{
    QStringList sql{QStringLiteral("select nombre, codigo from iclientes"),
                    QStringLiteral("where inactivo = 0")};
    if (pais > 0)
        sql << QStringLiteral("and pais=%1").arg(pais);
    cargo_items(combo, sql << QStringLiteral("order by nombre"), true);
}

void TCliente::cargo_lv(ItemList &lista, bool todos)
{
    // codigo>0 leaves out rows with code 0 or below.
    QStringList sql{QStringLiteral("select nombre, codigo from iclientes"),
                    QStringLiteral("where codigo>0")};
    if (!todos)
        sql << kActivos;
    cargo_items(lista, sql << QStringLiteral("order by nombre"), true);
}

int TCliente::doy_proximo_codigo()
{
    const TImpQuery &q = busco({QStringLiteral("select max(codigo) as maximo from iclientes")});
    // Example: with highest code 41 the result is 42.
    return q.FieldByName(QStringLiteral("maximo")).AsInteger() + 1;
}

void TCliente::eliminar(int cod)
{
    cons.Close();
    // Removes the row, unlike bajo, which only flags it inactive.
    cons.SQL = QStringList{QStringLiteral("delete from iclientes where codigo=%1").arg(cod)};
    cons.ExecSQL();
}

void TCliente::eliminar_porNombre(const QString &nom)
{
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("delete from iclientes where nombre=") +
                           cons.StrQuoted(nom)};
    cons.ExecSQL();
}

bool TCliente::ejecuto_sin_error(const QStringList &sql)
{
    // Unlike eliminar, a failing statement is caught and reported as false.
    cons.Close();
    cons.SQL = sql;
    try {
        cons.ExecSQL();
        return true;
    } catch (const EDatabaseError &) {
        return false;
    }
}

bool TCliente::bajo(int cod)
{
    return ejecuto_sin_error({QStringLiteral("update iclientes set inactivo = 1"),
                              QStringLiteral("where codigo=%1").arg(cod)});
}

bool TCliente::bajo(const QString &nom)
{
    return ejecuto_sin_error({QStringLiteral("update iclientes set inactivo = 1"),
                              QStringLiteral("where nombre=") + cons.StrQuoted(nom)});
}

int TCliente::TipoDocumentoEFact1() const
{
    // Example: document type 4 gives 2; any type other than 6, 4 or 2 gives 0.
    switch (FTipoDocumento) {
    case 6:
        return 5;
    case 4:
        return 2;
    case 2:
        return 3;
    default:
        return 0;
    }
}
