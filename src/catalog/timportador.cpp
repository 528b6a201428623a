/*
 * Maps client records onto rows of DUA00004 and links each row to a TCliente record through the
 * codcli column. The constructor brings the table up to date in a fixed order: missing columns
 * first, then a one-time copy of every row into TCliente when doy_proximo_codigo returns 1, then
 * the IMESI numeral columns. The four Columna arrays pair column names with member pointers, so
 * loading, saving and resetting walk one shared list. cons serves loads and name lists, consAct
 * serves lookups and every statement run through ejecuto, and cons_contab queries the accounting
 * connection. Loading reads the row, then its numerals, then clears the accounting fields; saving
 * settles the code, then updates the columns, then the numerals.
 */
#include "timportador.h"

#include "catalogos_globales.h"
#include "item_list.h"
#include "mensajes.h"
#include "schema_upgrade.h"
#include "ttipo_doc.h"

#include <QList>

namespace {

// Country given to a migrated client whose pais is 0 and whose document type is kTipoRut or
// kTipoCedula.
constexpr int kUruguay = 858;
// Same value that esRuc tests for.
constexpr int kTipoRut = 4;
// Same value that esCedula tests for.
constexpr int kTipoCedula = 2;

const QString kTabla = QStringLiteral("DUA00004");
// Filter added to most name lists so that clients marked voided by bajo are left out.
const QString kNoAnulado = QStringLiteral("anulado = 0");

// Columns of DUA00004 newer than the oldest layout, in the order they are added. A voided
// client holds 1 in anulado, so the rows present when it is added are marked as not voided.
const QList<QStringList> &columnasNuevas()
{
    // Built once on first call. In each entry the first string is the probe column and the rest
    // are the statements run, in order, when that column is missing.
    static const QList<QStringList> columns{
        {QStringLiteral("anulado"), QStringLiteral("alter table DUA00004 add anulado integer"),
         QStringLiteral("update DUA00004 set anulado=0")},
        {QStringLiteral("pais"), QStringLiteral("alter table DUA00004 add pais integer")},
        {QStringLiteral("ciudad"), QStringLiteral("alter table DUA00004 add ciudad varchar(100)")},
        {QStringLiteral("pass_apia"),
         QStringLiteral("alter table DUA00004 add pass_apia varchar(100)")},
        {QStringLiteral("plazo"), QStringLiteral("alter table DUA00004 add plazo integer")},
        {QStringLiteral("a_cuenta"), QStringLiteral("alter table DUA00004 add a_cuenta integer")},
        {QStringLiteral("numero_cliente"),
         QStringLiteral("alter table DUA00004 add numero_cliente varchar(30)")},
        {QStringLiteral("numero"), QStringLiteral("alter table DUA00004 add numero varchar(30)")},
        {QStringLiteral("mailFact"),
         QStringLiteral("alter table DUA00004 add mailFact varchar(240)")},
    };
    return columns;
}

// Pads to two digits: 3 gives "NUMERAL03" and 12 gives "NUMERAL12". Three-digit numbers are not
// cut, so 100 gives "NUMERAL100".
QString numeral(int i)
{
    return QStringLiteral("NUMERAL%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Builds the SET list for all numerals with one value, such as "NUMERAL01=1 , NUMERAL02=1 , …" up
// to kCantidad.
QString numeralesEn(const QString &valor)
{
    QStringList assignments;
    for (int i = 1; i <= TNumeralesDeImesiCliente::kCantidad; ++i)
        assignments << numeral(i) + QLatin1Char('=') + valor;
    return assignments.join(QStringLiteral(" , "));
}

// The fields of one DUA00004 row that become an iclientes row.
struct ClienteAMigrar
{
    QString nombre;
    QString direccion;
    // Filled from the codigo column, which holds the document number rather than the TCliente
    // code.
    QString documento;
    int tipo = 0;
    // True only when the column holds exactly 1; a null column reads as false.
    bool anulado = false;
    int pais = 0;
};

template <typename T> struct Columna
{
    const char *nombre;
    // Applied as this->*campo, so a single table serves reading, writing and clearing the member.
    T Timportador::*campo;
};

// Read with AsString and written through StrQuoted; the nombreA column fills razon.
const Columna<QString> kTextos[] = {
    {"nombreA", &Timportador::razon},
    {"nombre_fact", &Timportador::nombre_fact},
    {"telefono", &Timportador::telefono},
    {"fax", &Timportador::fax},
    {"actividad", &Timportador::actividad},
    {"dir_ind", &Timportador::dir_industrial},
    {"encargado", &Timportador::encargado},
    {"mail", &Timportador::email},
    {"mailFact", &Timportador::emailFact},
    {"pass_latu", &Timportador::pass_latu},
    {"pass_apia", &Timportador::pass_apia},
    {"observaciones", &Timportador::obs},
    {"numero", &Timportador::numero},
    {"numero_cliente", &Timportador::numero_cliente},
    {"ciudad", &Timportador::ciudad},
};

// Read with AsInteger and written unquoted with QString::number.
const Columna<int> kEnteros[] = {
    {"nivel", &Timportador::nivel},
    {"num_reg_calzado", &Timportador::num_reg_calzado},
    {"num_reg_vestimenta", &Timportador::num_reg_vestimenta},
    {"anulado", &Timportador::anulado},
    {"pais", &Timportador::pais},
    {"plazo", &Timportador::plazo},
};

// Flags stored as "T" / "F".
const Columna<bool> kLetras[] = {
    {"cont_iva", &Timportador::cont_iva},
    {"cont_ant", &Timportador::cont_anticipo},
    {"cont_imesi", &Timportador::cont_imesi},
    {"cofis", &Timportador::cofis_en_costo},
};

// Flags stored as 1 / 0.
const Columna<bool> kBanderas[] = {
    {"cli_dua", &Timportador::cli_dua},
    {"dest_exp", &Timportador::dest_exp},
    {"dest_tto", &Timportador::dest_tto},
    {"cli_doc_gral", &Timportador::cli_doc_gral},
    {"a_cuenta", &Timportador::a_cuenta},
};

}  // namespace

// actualizo_tabla must run before migration, because migro_clientes reads the anulado and pais
// columns that it may add. The numeral probe filters on codcli, which migro_clientes adds on a
// first run.
Timportador::Timportador(DBConn *db, DBConn *dbContab)
    : TCliente(db), cons(db, true), consAct(db, true), cons_contab(dbContab, true)
{
    const SchemaUpgrade upgrade(db);  // reads the table's columns once
    actualizo_tabla(upgrade);
    if (doy_proximo_codigo() == 1)
        migro_clientes(upgrade);
    actualizo_numerales(upgrade);
}

// DUA00004.codigo is text: the probes compare it with a text so that every engine accepts them.
void Timportador::actualizo_tabla(const SchemaUpgrade &upgrade)
{
    const QString condition = QStringLiteral("codigo=") + cons.StrQuoted(QStringLiteral("0"));
    for (const QStringList &column : columnasNuevas()) {
        // column.mid(1) drops the probe name and passes only the statements, so an entry such as
        // anulado runs both its alter and its update.
        if (upgrade.columnMissing(kTabla, column.first(), condition))
            upgrade.runIgnoringErrors(column.mid(1));
    }
}

void Timportador::migro_clientes(const SchemaUpgrade &upgrade)
{
    // Added before any save, because each migrated client writes its new code into this column.
    upgrade.runIgnoringErrors({QStringLiteral("alter table DUA00004 add codcli integer")});
    QList<ClienteAMigrar> clientes;
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("select * from DUA00004")};
    // Every row is collected and cons is closed before any save, so no update on DUA00004 runs
    // while the select is still open.
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        clientes.append({cons.FieldByName(QStringLiteral("nombre")).AsString(),
                         cons.FieldByName(QStringLiteral("direccion")).AsString(),
                         cons.FieldByName(QStringLiteral("codigo")).AsString(),
                         cons.FieldByName(QStringLiteral("tipo")).AsInteger(),
                         cons.FieldByName(QStringLiteral("anulado")).AsInteger() == 1,
                         cons.FieldByName(QStringLiteral("pais")).AsInteger()});
    cons.Close();
    for (const ClienteAMigrar &cliente : clientes) {
        inicializar();
        setNombre(cliente.nombre);
        setDireccion(cliente.direccion);
        setNumeroDocumento(cliente.documento);
        setTipoDocumento(cliente.tipo);
        setInactivo(cliente.anulado);
        // The electronic-invoice document number starts out equal to the document number.
        setNumeroDocumentoEFact(cliente.documento);
        const bool uruguayo = cliente.tipo == kTipoRut || cliente.tipo == kTipoCedula;
        // tipo 4 with pais 0 gives 858, tipo 4 with pais 32 keeps 32, and tipo 1 with pais 0 keeps
        // 0.
        setPais(cliente.pais == 0 && uruguayo ? kUruguay : cliente.pais);
        TCliente::salvo();
        // The row is matched by name, so every DUA00004 row with that name receives the code that
        // TCliente::salvo has just assigned.
        ejecuto({QStringLiteral("update DUA00004 set codcli=%1").arg(Codigo()),
                 QStringLiteral("where nombre=") + cons.StrQuoted(cliente.nombre)});
    }
}

void Timportador::actualizo_numerales(const SchemaUpgrade &upgrade)
{
    // Only NUMERAL01 is probed; if it exists, all numerals are taken to exist and nothing runs.
    if (!upgrade.columnMissing(kTabla, numeral(1), QStringLiteral("codcli=0")))
        return;
    QStringList statements;
    for (int i = 1; i <= TNumeralesDeImesiCliente::kCantidad; ++i)
        statements << QStringLiteral("ALTER TABLE DUA00004 ADD ") + numeral(i) +
                          QStringLiteral(" INTEGER");
    // CONT_IMESI 'F' sets every numeral to 0 and 'T' sets every numeral to 1. Rows holding any
    // other value keep null numerals, which leo_numerales reads as unset.
    for (const auto &[valor, letra] : {std::pair{"0", "F"}, std::pair{"1", "T"}})
        statements << QStringLiteral("UPDATE DUA00004 SET ") + numeralesEn(QLatin1String(valor)) +
                          QStringLiteral(" WHERE CONT_IMESI=") +
                          cons.StrQuoted(QLatin1String(letra));
    // The list holds all ALTERs before both UPDATEs, so the columns exist before they are written.
    upgrade.runIgnoringErrors(statements);
}

void Timportador::inicializar()
{
    // Resets the TCliente part first, then the fields kept in DUA00004.
    inicializo();
    for (const auto &columna : kTextos)
        (this->*columna.campo).clear();
    for (const auto &columna : kEnteros)
        this->*columna.campo = 0;
    for (const auto &columna : kBanderas)
        this->*columna.campo = false;
    fNombre.clear();
    // kLetras is not looped over here: each of its flags gets the same default as its declaration
    // in the header.
    cont_iva = true;
    cont_anticipo = true;
    cont_imesi = false;
    cofis_en_costo = true;
    codext.clear();
    doc_efact.clear();
    cod_post.clear();
    departamento.clear();
    limpio_datos_contables();
    numeralesImesi.clear();
}

// These fields have no DUA00004 column, so every load and every reset puts them back to their
// initial values.
void Timportador::limpio_datos_contables()
{
    cuenta_p.clear();
    cuenta_d.clear();
    tasa_retencion = 0;
    tasa_retencion_Honorarios = 0;
    tasa_retencion_iva = 0;
}

// Only the first row of the result is used. On an empty result it returns false and leaves every
// field as it was, without resetting anything.
bool Timportador::cargo_por_fila(const QStringList &sql)
{
    cons.Close();
    cons.SQL = sql;
    cons.setActive(true);
    if (cons.Eof())
        return false;
    // leo_registro and leo_numerales both read the row cons is positioned on, so nothing may move
    // cons between the two calls.
    leo_registro();
    leo_numerales();
    limpio_datos_contables();
    return true;
}

bool Timportador::cargo(int cod)
{
    return cargo_por_fila({QStringLiteral("select * from DUA00004 where codcli = %1").arg(cod)});
}

bool Timportador::cargo(const QString &nom)
{
    // DoyCodigo looks the name up through TCliente. A code below 1 returns false without querying
    // DUA00004.
    const int cod = DoyCodigo(nom);
    return cod >= 1 && cargo(cod);
}

bool Timportador::cargo_def()
{
    return cargo_por_fila({QStringLiteral("select * from DUA00004"),
                           QStringLiteral("where nombre=") +
                               cons.StrQuoted(QStringLiteral("IMPORTADOR"))});
}

// The TCliente code comes from codcli and the document number from codigo. fNombre and the base
// name both receive the nombre column.
void Timportador::leo_registro()
{
    setCodigo(cons.FieldByName(QStringLiteral("codcli")).AsInteger());
    fNombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
    setNombre(fNombre);
    setNumeroDocumento(cons.FieldByName(QStringLiteral("codigo")).AsString());
    setTipoDocumento(cons.FieldByName(QStringLiteral("tipo")).AsInteger());
    setDireccion(cons.FieldByName(QStringLiteral("direccion")).AsString());
    for (const auto &columna : kTextos)
        this->*columna.campo = cons.FieldByName(QLatin1String(columna.nombre)).AsString();
    for (const auto &columna : kEnteros)
        this->*columna.campo = cons.FieldByName(QLatin1String(columna.nombre)).AsInteger();
    // Only an exact "T" counts as true; "F", an empty value and null all give false.
    for (const auto &columna : kLetras)
        this->*columna.campo =
            cons.FieldByName(QLatin1String(columna.nombre)).AsString() == QLatin1String("T");
    // Only 1 counts as true; 0 and null give false.
    for (const auto &columna : kBanderas)
        this->*columna.campo = cons.FieldByName(QLatin1String(columna.nombre)).AsInteger() == 1;
}

void Timportador::leo_numerales()
{
    numeralesImesi.clear();
    // A numeral is marked only when its column holds 1; 0 or null leave it unmarked.
    for (int i = 1; i <= TNumeralesDeImesiCliente::kCantidad; ++i) {
        if (cons.FieldByName(numeral(i)).AsInteger() == 1)
            numeralesImesi.add(i);
    }
}

// The lookup runs on consAct so that cargo can reuse cons. When several rows share the number and
// type, the first one returned is loaded.
bool Timportador::cargo_numero(int tipo, const QString &nro)
{
    consAct.Close();
    consAct.SQL = QStringList{QStringLiteral("select codcli from DUA00004"),
                              QStringLiteral("where codigo=") + consAct.StrQuoted(nro),
                              QStringLiteral("and tipo=%1").arg(tipo)};
    consAct.setActive(true);
    return !consAct.Eof() && cargo(consAct.FieldByName(QStringLiteral("codcli")).AsInteger());
}

// Same as cargo_numero without the type filter, so a matching row of any document type is loaded.
bool Timportador::cargo_nro_doc(const QString &nro)
{
    consAct.Close();
    consAct.SQL = QStringList{QStringLiteral("select codcli from DUA00004"),
                              QStringLiteral("where codigo=") + consAct.StrQuoted(nro)};
    consAct.setActive(true);
    return !consAct.Eof() && cargo(consAct.FieldByName(QStringLiteral("codcli")).AsInteger());
}

// The code under which the row is saved: the record's, else that of the row with the name,
// else a new iclientes row's (so that the update touches this client only).
int Timportador::codigo_para_salvar()
{
    // Example: with Codigo 0 and no row named fNombre, TCliente::salvo assigns a new code such as
    // 57 and a row (fNombre, 57) is inserted. With Codigo 0 and an existing row whose codcli is
    // 12, the code becomes 12 and nothing is inserted.
    consAct.Close();
    consAct.SQL = QStringList{QStringLiteral("select codcli from DUA00004 where nombre=") +
                              consAct.StrQuoted(fNombre)};
    consAct.setActive(true);
    // Read before any ejecuto call, because ejecuto closes consAct.
    const bool existe = !consAct.Eof();
    if (Codigo() == 0 && existe)
        setCodigo(consAct.FieldByName(QStringLiteral("codcli")).AsInteger());
    if (Codigo() == 0) {
        // The base record takes the DUA name before TCliente::salvo creates it.
        setNombre(fNombre);
        TCliente::salvo();
    }
    // This also runs when the record already had a code but no row carries its current name; that
    // row is then inserted with the existing code.
    if (!existe)
        ejecuto({QStringLiteral("insert into DUA00004 (nombre,codcli) values (") +
                 consAct.StrQuoted(fNombre) + QStringLiteral(",%1)").arg(Codigo())});
    return Codigo();
}

void Timportador::salvo()
{
    const int cod = codigo_para_salvar();
    // The statement is "update DUA00004 set", then one line per assignment, then the codcli
    // filter.
    ejecuto(QStringList{QStringLiteral("update DUA00004 set")} + columnas_actualizadas() +
            QStringList{QStringLiteral("where codcli=%1").arg(cod)});
    // salvo_numerales filters on Codigo(), which equals cod once codigo_para_salvar has run.
    salvo_numerales();
}

QStringList Timportador::columnas_actualizadas() const
{
    // kLetras flags are stored as the text "T" or "F", not as numbers.
    const auto letra = [](bool value) { return value ? QStringLiteral("T") : QStringLiteral("F"); };
    QStringList assignments{
        QStringLiteral("codigo=") + consAct.StrQuoted(NumeroDocumento()),
        QStringLiteral("tipo=%1").arg(TipoDocumento()),
        QStringLiteral("nombre=") + consAct.StrQuoted(fNombre),
        QStringLiteral("direccion=") + consAct.StrQuoted(Direccion())};
    for (const auto &columna : kTextos)
        assignments << QLatin1String(columna.nombre) + QLatin1Char('=') +
                           consAct.StrQuoted(this->*columna.campo);
    for (const auto &columna : kEnteros)
        assignments << QLatin1String(columna.nombre) + QLatin1Char('=') +
                           QString::number(this->*columna.campo);
    for (const auto &columna : kLetras)
        assignments << QLatin1String(columna.nombre) + QLatin1Char('=') +
                           consAct.StrQuoted(letra(this->*columna.campo));
    for (const auto &columna : kBanderas)
        assignments << QLatin1String(columna.nombre) + QLatin1Char('=') +
                           QString::number(this->*columna.campo ? 1 : 0);
    // Every assignment except the last gets a trailing comma, so "a=1", "b=2", "c=3" become
    // "a=1,", "b=2,", "c=3" and the joined SQL stays valid.
    for (qsizetype i = 0; i + 1 < assignments.size(); ++i)
        assignments[i] += QLatin1Char(',');
    return assignments;
}

void Timportador::salvo_numerales()
{
    // Sends kCantidad separate UPDATE statements, writing each numeral as 1 or 0.
    for (int i = 1; i <= TNumeralesDeImesiCliente::kCantidad; ++i)
        ejecuto({QStringLiteral("UPDATE DUA00004"),
                 QStringLiteral("SET ") + numeral(i) +
                     (numeralesImesi.esta_numeral(i) ? QStringLiteral("=1") : QStringLiteral("=0")),
                 QStringLiteral("where codcli = %1").arg(Codigo())});
}

// Closing consAct discards any open lookup, so callers must read what they need from it before
// calling this.
void Timportador::ejecuto(const QStringList &sql)
{
    consAct.Close();
    consAct.SQL = sql;
    consAct.ExecSQL();
}

void Timportador::salvo_nombre(int tipo, const QString &nro, const QString &nombre)
{
    // Renames every row that has this document number and type.
    ejecuto({QStringLiteral("update DUA00004 set nombre=") + consAct.StrQuoted(nombre),
             QStringLiteral("where codigo=") + consAct.StrQuoted(nro),
             QStringLiteral("and tipo=%1").arg(tipo)});
}

void Timportador::bajo(const QString &nom)
{
    // The row stays in the table; the lists that use kNoAnulado stop showing it.
    ejecuto({QStringLiteral("update DUA00004 set anulado = 1 where nombre=") +
             consAct.StrQuoted(nom)});
}

void Timportador::elimino(const QString &nom)
{
    // Deletes every row with this name.
    ejecuto({QStringLiteral("delete from DUA00004 where nombre=") + consAct.StrQuoted(nom)});
}

bool Timportador::tiene_carpetas(const QString &nom)
{
    consAct.Close();
    // True as soon as D0000006 has at least one row whose importador equals the name.
    consAct.SQL = QStringList{QStringLiteral("select * from D0000006 where importador = ") +
                              consAct.StrQuoted(nom)};
    consAct.setActive(true);
    return !consAct.Eof();
}

bool Timportador::tiene_facturacion(const QString &nom)
{
    cons_contab.Close();
    // Runs on the accounting connection; a count of zero gives false.
    cons_contab.SQL = QStringList{QStringLiteral("select count(*) as cantidad from D0000002"),
                                  QStringLiteral("where importador=") + cons_contab.StrQuoted(nom)};
    cons_contab.setActive(true);
    return cons_contab.FieldByName(QStringLiteral("cantidad")).AsInteger() != 0;
}

void Timportador::cargo_nombres(ItemList &lista, const QString &columna, const QString &filtro)
{
    lista.clear();
    cons.Close();
    // columna and filtro go into the SQL as given. For example, cargo_combo(false) produces select
    // nombre, where anulado = 0, order by nombre.
    cons.SQL = QStringList{QStringLiteral("select %1 from DUA00004").arg(columna)};
    if (!filtro.isEmpty())
        cons.SQL << QStringLiteral("where ") + filtro;
    cons.SQL << QStringLiteral("order by ") + columna;
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        lista.add(cons.Fields(0).AsString());
}

void Timportador::cargo_combo(ItemList &lista, bool todos)
{
    cargo_nombres(lista, QStringLiteral("nombre"), todos ? QString() : kNoAnulado);
}

void Timportador::cargo_combo_nacionales(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"), QStringLiteral("tipo<>0 and ") + kNoAnulado);
}

void Timportador::cargo_combo_extranjeros(ItemList &lista)
{
    // Lists the nombreA column and excludes the two document types that kTipoRut and kTipoCedula
    // name.
    cargo_nombres(lista, QStringLiteral("nombreA"),
                  QStringLiteral("((tipo<>4) and (tipo<>2)) and ") + kNoAnulado);
}

void Timportador::cargo_combo_cedula(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"), QStringLiteral("tipo=2"));
}

void Timportador::cargo_combo_decl_dua(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"), kNoAnulado + QStringLiteral(" and cli_dua = 1"));
}

void Timportador::cargo_combo_dest_exp_dua(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"), QStringLiteral("dest_exp=1 and ") + kNoAnulado);
}

void Timportador::cargo_combo_dest_tto_dua(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"),
                  QStringLiteral("dest_tto=1 and tipo<>0 and ") + kNoAnulado);
}

void Timportador::cargo_combo_cli_doc_gral(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"),
                  QStringLiteral("cli_doc_gral=1 and ") + kNoAnulado);
}

void Timportador::cargo_combo_a_cuenta(ItemList &lista)
{
    cargo_nombres(lista, QStringLiteral("nombre"), QStringLiteral("a_cuenta=1"));
}

void Timportador::listadoDeClientes(ItemList &lista, bool cDUA, bool dExpor, bool dTransito,
                                    bool cDocGeneral)
{
    lista.clear();
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("select * from DUA00004"),
                           QStringLiteral("where codigo <>") + cons.StrQuoted(QString())};
    const std::pair<bool, const char *> filtros[] = {{cDUA, "and cli_dua = 1"},
                                                     {dExpor, "and dest_exp = 1"},
                                                     {dTransito, "and dest_tto = 1"},
                                                     {cDocGeneral, "and cli_doc_gral = 1"}};
    for (const auto &[activo, filtro] : filtros) {
        if (activo)
            cons.SQL << QLatin1String(filtro);
    }
    cons.SQL << QStringLiteral("and anulado = 0") << QStringLiteral("order by nombre, codigo");
    for (cons.setActive(true); !cons.Eof(); cons.Next()) {
        // add returns the new item, so its sub-items are filled in the same order the header lists
        // them.
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString());
        item.subItems << cons.FieldByName(QStringLiteral("direccion")).AsString()
                      << TipoDoc->doy_nombre(cons.FieldByName(QStringLiteral("tipo")).AsInteger())
                      << cons.FieldByName(QStringLiteral("codigo")).AsString();
    }
}

void Timportador::cargo_combo_Exportadores(ItemList &lista)
{
    lista.clear();
    cons.Close();
    // Names come from D0000006, not from DUA00004; distinct and group by both keep each importador
    // once.
    cons.SQL = QStringList{QStringLiteral("select distinct importador from D0000006"),
                           QStringLiteral("where TIPO_OPER = 40"), QStringLiteral("and dua>0"),
                           QStringLiteral("group by importador"),
                           QStringLiteral("order by importador")};
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        lista.add(cons.Fields(0).AsString());
}

bool Timportador::es_contribuyente_numeral(int numeral) const
{
    // Both conditions must hold: a numeral marked in numeralesImesi gives false while cont_imesi
    // is false.
    return cont_imesi && numeralesImesi.esta_numeral(numeral);
}

void Timportador::asignar_numerales(bool Valor)
{
    numeralesImesi.clear();
    // With Valor false the set stays empty; with true it holds every numeral from 1 to kCantidad.
    for (int i = 1; Valor && i <= TNumeralesDeImesiCliente::kCantidad; ++i)
        numeralesImesi.add(i);
}

int Timportador::coef_IRAE() const
{
    // 1 only for document type 4 (esRuc); every other type gives 0.
    return esRuc(TipoDocumento()) ? 1 : 0;
}

QString Timportador::normalizo_rut(const QString &nro)
{
    QString rut = nro;
    // Replaces the letter O, upper and lower case, with zero: "21O3o" becomes "21030".
    rut.replace(QLatin1Char('O'), QLatin1Char('0')).replace(QLatin1Char('o'), QLatin1Char('0'));
    return rut;
}

// Does nothing unless the document type is 2.
void Timportador::Normalizo_Cedula_para_DGI()
{
    if (!esCedula(TipoDocumento()))
        return;
    QString digitos;
    for (const QChar c : NumeroDocumento()) {
        if (c.isDigit())
            digitos += c;
    }
    // Example: "01.234.567-8" keeps "012345678", and toLongLong then drops the leading zero to
    // give "12345678". A number with no digits becomes "0".
    setNumeroDocumento(QString::number(digitos.toLongLong()));
}

// Both checks run before anything is shown, so one error message lists every missing item, each
// ended with "\r".
bool Timportador::validar_datos_dgi()
{
    QString faltan;
    if (ciudad.isEmpty())
        faltan += QStringLiteral("Debe indicar Ciudad del Receptor\r");
    if (pais == 0)
        faltan += QStringLiteral("Debe indicar Pais del Receptor\r");
    if (!faltan.isEmpty())
        mensaje_error(faltan);
    return faltan.isEmpty();
}
