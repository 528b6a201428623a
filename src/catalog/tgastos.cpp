/*
 * Reads and writes expense concepts in D0000012 and each company's role bits for them in DUA00141,
 * and fills lists, combos and an HTML report from them. Three queries split the work. cons loads
 * the current concept, runs writes and walks list rows. cons1, reached through busco, serves
 * one-off look-ups and is reopened by every busco call, so its fields must be read before the next
 * call. cons_contab reads the accounting database. Loading runs leo_registro and then
 * leo_tipo_concepto, which needs the code just read. Saving updates the concept before its company
 * row. Constructing the object first adds any concept columns the table lacks.
 */
#include "tgastos.h"

#include "concept_types.h"
#include "edatabaseerror.h"
#include "item_list.h"
#include "schema_upgrade.h"
#include "tpagebuffer.h"

#include <QDir>

namespace {

// These are currency codes as stored in the moneda column; doy_moneda maps a stored 0 to
// kMonedaNacional, and currencySuffix labels both codes.
constexpr int kMonedaNacional = 858;
constexpr int kMonedaDolar = 840;

// Selects every concept ordered by name; it is shared by the walks that read nombre and codigo
// from cons.
const QStringList kTodosPorNombre{QStringLiteral("Select * from D0000012"),
                                  QStringLiteral("Order by Nombre")};

// One schema step: when column is missing, its statements run in their listed order, with the add
// first and any back-fill after it.
struct ColumnUpgrade
{
    QString column;
    QStringList statements;
};

// The columns older concept tables lack, in the order they are added.
const QList<ColumnUpgrade> &conceptUpgrades()
{
    // Later indfact updates override earlier ones: a concept with liq_iva=1 and sistema=1 first
    // gets 3 and then 6. Existing concepts get activo=1, the same value inicializo gives new ones.
    static const QList<ColumnUpgrade> upgrades{
        {QStringLiteral("indfact"),
         {QStringLiteral("alter table D0000012 add indfact integer"),
          QStringLiteral("update D0000012 set indfact=3 where (liq_iva=1 or liq_iva=3)"),
          QStringLiteral("update D0000012 set indfact=6 where sistema=1"),
          QStringLiteral("update D0000012 set indfact=10 where liq_iva=0 and sistema<>1")}},
        {QStringLiteral("activo"),
         {QStringLiteral("alter table D0000012 add activo integer"),
          QStringLiteral("update D0000012 set activo=1")}},
        {QStringLiteral("irae"), {QStringLiteral("alter table D0000012 add irae integer")}},
        {QStringLiteral("pagoterceros"),
         {QStringLiteral("alter table D0000012 add pagoterceros integer")}},
        {QStringLiteral("descripcionfactura"),
         {QStringLiteral("alter table D0000012 add descripcionfactura varchar(200)")}},
    };
    return upgrades;
}

// Integer 1/0 for the numeric flag columns (activo, irae, pagoterceros, Sistema, Venta), which
// isOne reads back.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// T/F text for defecto and Anticipo, which leo_registro reads back by comparing with "T".
QString letterFlag(bool value)
{
    return value ? QStringLiteral("T") : QStringLiteral("F");
}

// Every suffix is six characters long, so names listed with con_monedas keep their labels aligned;
// an unknown currency gets six spaces.
QString currencySuffix(int moneda)
{
    if (moneda == kMonedaDolar)
        return QStringLiteral(" (U$S)");
    if (moneda == kMonedaNacional)
        return QStringLiteral(" ($)  ");
    return QStringLiteral("      ");
}

// False gives an HTML non-breaking space rather than an empty string, so the report cell still has
// content.
QString marca(bool value)
{
    return value ? QStringLiteral("X") : QStringLiteral("&nbsp;");
}

// A concept with no role for the company never appears. With facturacion it also needs the
// invoicing bit, and with solicitables the company or operation expense bit. Example: a type with
// only the invoicing bit passes with facturacion alone but is dropped once solicitables is also
// set.
bool enReporte(int tipo, bool facturacion, bool solicitables)
{
    if (tipo == 0 || (facturacion && !ConceptTypes::has(tipo, ConceptTypes::kFacturacion)))
        return false;
    return !solicitables || ConceptTypes::has(tipo, ConceptTypes::kGastoEmpresa) ||
           ConceptTypes::has(tipo, ConceptTypes::kGastoOperativo);
}

// Only an exact 1 counts as true; 0 and every other value give false.
bool isOne(const TField &field)
{
    return field.AsInteger() == 1;
}

}  // namespace

// cons and cons1 share the db connection, and db_ is kept for the ConceptTypes built in
// recorro_con_tipo. Every construction runs the schema check.
Tgastos::Tgastos(DBConn *db, [[maybe_unused]] DBConn *dbcaja, DBConn *dbcontab)
    : cons(db, true), cons1(db, true), cons_contab(dbcontab, true), db_(db)
{
    actualizo_tabla(db);
}

void Tgastos::actualizo_tabla(DBConn *db)
{
    // Each column is checked on its own, so a table that already has indfact and activo but lacks
    // the rest gets only the last three steps.
    const SchemaUpgrade upgrade(db);
    for (const ColumnUpgrade &step : conceptUpgrades()) {
        if (upgrade.columnMissing(QStringLiteral("D0000012"), step.column,
                                  QStringLiteral("codigo=0")))
            upgrade.runIgnoringErrors(step.statements);
    }
}

TImpQuery &Tgastos::busco(const QStringList &sql)
{
    // Closing first lets the same query take a new statement; any reference returned by an earlier
    // busco call now sees this new result.
    cons1.Close();
    cons1.SQL = sql;
    cons1.setActive(true);
    return cons1;
}

bool Tgastos::cargo(int empresa, const QString &nom)
{
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("select * from D0000012 where nombre=") +
                           cons.StrQuoted(nom)};
    cons.setActive(true);
    // On no match the method returns before leo_registro, so the current fields stay as they were.
    if (cons.Eof())
        return false;
    leo_registro();
    // This call must follow leo_registro because the company look-up uses the codigo just read.
    leo_tipo_concepto(empresa);
    return true;
}

void Tgastos::leo_registro()
{
    codigo = cons.FieldByName(QStringLiteral("codigo")).AsInteger();
    nombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
    valor = cons.FieldByName(QStringLiteral("valor")).AsFloat();
    minimo = cons.FieldByName(QStringLiteral("minimo")).AsFloat();
    // defecto and ANTICIPO are stored as T/F text, while the other flags are integers read through
    // isOne.
    defecto = cons.FieldByName(QStringLiteral("defecto")).AsString() == QLatin1String("T");
    tipo = cons.FieldByName(QStringLiteral("tipo")).AsInteger();
    sobre = cons.FieldByName(QStringLiteral("sobre")).AsInteger();
    moneda = cons.FieldByName(QStringLiteral("moneda")).AsInteger();
    grupo = cons.FieldByName(QStringLiteral("grupo")).AsInteger();
    indfac = cons.FieldByName(QStringLiteral("indfact")).AsInteger();
    activo = isOne(cons.FieldByName(QStringLiteral("activo")));
    sistema = isOne(cons.FieldByName(QStringLiteral("sistema")));
    venta = isOne(cons.FieldByName(QStringLiteral("VENTA")));
    irae = isOne(cons.FieldByName(QStringLiteral("irae")));
    pago_terceros = isOne(cons.FieldByName(QStringLiteral("pagoterceros")));
    anticipo = cons.FieldByName(QStringLiteral("ANTICIPO")).AsString() == QLatin1String("T");
    descripcionfactura = cons.FieldByName(QStringLiteral("descripcionfactura")).AsString();
}

void Tgastos::leo_tipo_concepto(int empresa)
{
    // Without a company, the concept counts as having every role.
    if (empresa <= 0) {
        tipoConcepto = ConceptTypes::kTodos;
        return;
    }
    const TImpQuery &q = busco({QStringLiteral("Select * from DUA00141"),
                                QStringLiteral("Where CONCEPTO =%1").arg(codigo),
                                QStringLiteral("And Empresa=%1").arg(empresa)});
    // A concept with no DUA00141 row for the company gets 0, which the list filters treat as
    // having no role.
    tipoConcepto = q.Eof() ? 0 : q.FieldByName(QStringLiteral("tipoConcepto")).AsInteger();
}

bool Tgastos::cargo_cod(int empresa, int cod)
{
    // Finds the name by code and then loads by name, so cargo reads the full row and the company
    // type.
    const TImpQuery &q =
        busco({QStringLiteral("select * from D0000012 where codigo=%1").arg(cod)});
    if (q.Eof())
        return false;
    return cargo(empresa, q.FieldByName(QStringLiteral("nombre")).AsString());
}

QHash<int, int> Tgastos::indicadores(const QList<int> &codigos)
{
    QStringList lista;
    for (const int codigo : codigos)
        lista << QString::number(codigo);
    // Duplicates are dropped before the IN list is built: codes 5, 5 and 9 give "in (5,9)". Codes
    // that are not found are absent from the result.
    lista.removeDuplicates();
    QHash<int, int> resultado;
    TImpQuery &q = busco({QStringLiteral("select codigo, indfact from D0000012"),
                          QStringLiteral("where codigo in (%1)").arg(lista.join(QLatin1Char(',')))});
    for (; !q.Eof(); q.Next())
        resultado.insert(q.FieldByName(QStringLiteral("codigo")).AsInteger(),
                         q.FieldByName(QStringLiteral("indfact")).AsInteger());
    q.Close();
    return resultado;
}

void Tgastos::inicializo()
{
    codigo = 0;
    nombre.clear();
    descripcionfactura.clear();
    valor = 0;
    minimo = 0;
    defecto = false;
    tipo = 0;
    sobre = 0;
    moneda = 0;
    grupo = 0;
    // New concepts default to indfac 3, which liqIva reports as the basic VAT class, and to every
    // role (kTodos).
    indfac = 3;
    activo = true;
    sistema = false;
    venta = false;
    anticipo = false;
    tipoConcepto = ConceptTypes::kTodos;
}

void Tgastos::salvo(int empresa)
{
    const QString nombreSql = cons.StrQuoted(nombre);
    // A zero code means a new concept: a row holding only the name is inserted, and its
    // database-assigned code is read back by that name so the update below has a row to target.
    if (codigo == 0) {
        cons.Close();
        cons.SQL = QStringList{QStringLiteral("insert into D0000012 (nombre) values (") +
                               nombreSql + QLatin1Char(')')};
        cons.ExecSQL();
        codigo = busco({QStringLiteral("select codigo from D0000012 where "),
                        QStringLiteral("nombre=") + nombreSql})
                     .FieldByName(QStringLiteral("codigo"))
                     .AsInteger();
    }
    cons.Close();
    // Every entry of columnas_actualizadas but the last ends with a comma, so the where clause can
    // follow directly.
    cons.SQL = QStringList{QStringLiteral("update D0000012 set ")} + columnas_actualizadas();
    cons.SQL << QStringLiteral("where codigo=%1").arg(codigo);
    cons.ExecSQL();
    // Without a company only D0000012 changes; tipoConcepto is written to DUA00141 only for a
    // positive company.
    if (empresa <= 0)
        return;
    salvo_tipo_empresa(codigo, empresa, tipoConcepto);
}

void Tgastos::salvo_tipo_empresa(int cod, int empresa, int tipo_empresa)
{
    // The row is made first so the update always has a row to change, and repeated saves add no
    // further rows.
    aseguro_fila_empresa(cod, empresa);
    cons.SQL = QStringList{QStringLiteral("Update DUA00141"),
                           QStringLiteral("Set tipoConcepto=%1").arg(tipo_empresa),
                           QStringLiteral("Where empresa=%1").arg(empresa),
                           QStringLiteral("And concepto=%1").arg(cod)};
    cons.ExecSQL();
}

QStringList Tgastos::columnas_actualizadas() const
{
    // Every entry but the last one (grupo) ends with a comma; a new column must keep that pattern
    // for the update statement to stay well formed.
    return {QStringLiteral("minimo=") + TImpQuery::FloatToStr(minimo) + QLatin1Char(','),
            QStringLiteral("valor=") + TImpQuery::FloatToStr(valor) + QLatin1Char(','),
            QStringLiteral("nombre=") + cons.StrQuoted(nombre) + QLatin1Char(','),
            QStringLiteral("defecto=") + cons.StrQuoted(letterFlag(defecto)) + QLatin1Char(','),
            QStringLiteral("tipo=%1,").arg(tipo),
            QStringLiteral("sobre=%1,").arg(sobre),
            QStringLiteral("moneda=%1,").arg(moneda),
            QStringLiteral("activo=%1,").arg(flag(activo)),
            QStringLiteral("irae=%1,").arg(flag(irae)),
            QStringLiteral("indfact=%1,").arg(indfac),
            QStringLiteral("pagoterceros=%1,").arg(flag(pago_terceros)),
            QStringLiteral("Sistema=%1,").arg(flag(sistema)),
            QStringLiteral("Venta=%1,").arg(flag(venta)),
            QStringLiteral("Anticipo=") + cons.StrQuoted(letterFlag(anticipo)) + QLatin1Char(','),
            QStringLiteral("descripcionfactura=") + cons.StrQuoted(descripcionfactura) +
                QLatin1Char(','),
            QStringLiteral("grupo=") + TImpQuery::FloatToStr(grupo)};
}

void Tgastos::aseguro_fila_empresa(int cod, int empresa)
{
    // The existence check goes through cons1, which leaves cons free for the insert.
    const bool existe = !busco({QStringLiteral("Select concepto from DUA00141"),
                                QStringLiteral("Where concepto=%1").arg(cod),
                                QStringLiteral("And empresa=%1").arg(empresa)})
                             .Eof();
    if (existe)
        return;
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("Insert Into DUA00141 (concepto, empresa) "),
                           QStringLiteral("Values(%1, %2)").arg(cod).arg(empresa)};
    cons.ExecSQL();
}

void Tgastos::elimino(int cod)
{
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("delete from D0000012 where codigo=%1").arg(cod)};
    cons.ExecSQL();
}

QString Tgastos::doy_nombre(int cod)
{
    const TImpQuery &q =
        busco({QStringLiteral("select nombre from D0000012 where codigo=%1").arg(cod)});
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("nombre")).AsString();
}

int Tgastos::doy_codigo(const QString &Nombre)
{
    const TImpQuery &q = busco(
        {QStringLiteral("select * from D0000012 where nombre=") + cons1.StrQuoted(Nombre)});
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("codigo")).AsInteger();
}

int Tgastos::liqIva() const
{
    // Only 3 and 2 pass through; any other indicator, such as 6 or 10 from the schema back-fill,
    // gives 0.
    return indfac == 3 || indfac == 2 ? indfac : 0;
}

int Tgastos::doy_moneda(int cod)
{
    const TImpQuery &q = busco({QStringLiteral("select MONEDA from D0000012"),
                                QStringLiteral("where CODIGO=%1").arg(cod)});
    if (q.Eof())
        return 0;
    const int valor_moneda = q.FieldByName(QStringLiteral("MONEDA")).AsInteger();
    return valor_moneda == 0 ? kMonedaNacional : valor_moneda;
}

bool Tgastos::es_operativa(int cod, int empresa)
{
    const TImpQuery &q = busco({QStringLiteral("Select tipoConcepto from DUA00141"),
                                QStringLiteral("Where concepto = %1").arg(cod),
                                QStringLiteral("And Empresa = %1").arg(empresa)});
    // A missing company row gives false.
    return !q.Eof() && ConceptTypes::has(q.FieldByName(QStringLiteral("tipoConcepto")).AsInteger(),
                                         ConceptTypes::kGastoOperativo);
}

bool Tgastos::es_de_sistema(int cod)
{
    const TImpQuery &q = busco({QStringLiteral("select sistema from D0000012"),
                                QStringLiteral("Where codigo=%1").arg(cod)});
    return !q.Eof() && isOne(q.FieldByName(QStringLiteral("sistema")));
}

int Tgastos::doy_iva(const QString &n)
{
    const TImpQuery &q = busco({QStringLiteral("select indfact from D0000012"),
                                QStringLiteral("where NOMBRE=") + cons1.StrQuoted(n)});
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("indfact")).AsInteger();
}

int Tgastos::doy_cofis(const QString &n)
{
    const TImpQuery &q = busco({QStringLiteral("select LIQ_COFIS from D0000012"),
                                QStringLiteral("where NOMBRE=") + cons1.StrQuoted(n)});
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("LIQ_COFIS")).AsInteger();
}

void Tgastos::Obtengo_datos(const QString &Nombre, int &IndFact, bool &Irae)
{
    const TImpQuery &q =
        busco({QStringLiteral("select indfact,irae from D0000012 where nombre=") +
               cons1.StrQuoted(Nombre)});
    // When the concept is missing, IndFact and Irae keep whatever the caller put in them, and
    // indfac is unchanged.
    if (q.Eof())
        return;
    indfac = q.FieldByName(QStringLiteral("indfact")).AsInteger();
    IndFact = indfac;
    // Only the output Irae is set here; the member irae keeps its value.
    Irae = isOne(q.FieldByName(QStringLiteral("irae")));
}

void Tgastos::marco_anticipo(const QString &nom, bool def)
{
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("update D0000012 set "),
                           QStringLiteral("anticipo=") + cons.StrQuoted(letterFlag(def)) +
                               QStringLiteral(" where "),
                           QStringLiteral("nombre=") + cons.StrQuoted(nom)};
    cons.ExecSQL();
}

QString Tgastos::doy_codigo_contable(int cod_concepto, int cod_moneda, int cod_tipo)
{
    // This look-up runs on the accounting connection, separate from the concept queries, and
    // returns codext from the first matching row.
    cons_contab.Close();
    cons_contab.SQL = QStringList{QStringLiteral(" select * from C0000018a where gasto=%1 and "
                                                 "moneda=%2 and tipo=%3")
                                      .arg(cod_concepto)
                                      .arg(cod_moneda)
                                      .arg(cod_tipo)};
    try {
        cons_contab.setActive(true);
        return cons_contab.Eof() ? QString()
                                 : cons_contab.FieldByName(QStringLiteral("codext")).AsString();
    } catch (const EDatabaseError &) {
        return {};
    }
}

bool Tgastos::setPagoTerceros(int cod, bool value)
{
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("update D0000012 set"),
                           QStringLiteral("pagoterceros = ") + flag(value),
                           QStringLiteral("where codigo = %1").arg(cod)};
    try {
        cons.ExecSQL();
        return true;
    } catch (const EDatabaseError &) {
        return false;
    }
}

void Tgastos::cargo_nombres(ItemList &lista, const QStringList &sql)
{
    // The list is cleared first, so each call replaces its contents. Rows are read by the nombre
    // column, which every caller's statement selects.
    lista.clear();
    cons.Close();
    cons.SQL = sql;
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString());
}

QHash<int, QString> Tgastos::nombres_por_codigo()
{
    // All names are loaded in one query, so cargo_nombres_por_codigo can map each row's code
    // without a query per row.
    QHash<int, QString> nombres;
    cons1.Close();
    cons1.SQL = QStringList{QStringLiteral("select codigo, nombre from D0000012")};
    for (cons1.setActive(true); !cons1.Eof(); cons1.Next())
        nombres.insert(cons1.FieldByName(QStringLiteral("codigo")).AsInteger(),
                       cons1.FieldByName(QStringLiteral("nombre")).AsString());
    // cons1 is closed before returning, which leaves it free for the caller.
    cons1.Close();
    return nombres;
}

void Tgastos::cargo_nombres_por_codigo(ItemList &lista, TImpQuery &q, const QStringList &sql)
{
    // The name map is built on cons1 before q opens, so q may be cons or cons_contab without
    // clashing.
    const QHash<int, QString> nombres = nombres_por_codigo();
    lista.clear();
    q.Close();
    q.SQL = sql;
    for (q.setActive(true); !q.Eof(); q.Next())
        lista.add(nombres.value(q.Fields(0).AsInteger()));
}

void Tgastos::cargo_combo_cotizacion(ItemList &combo)
{
    cargo_nombres_por_codigo(
        combo, cons,
        {QStringLiteral("Select distinct concepto from DUA00141"),
         QStringLiteral("Where (tipoConcepto = %1 or tipoConcepto = %2)")
             .arg(ConceptTypes::kGastoOperativo | ConceptTypes::kFacturacion)
             .arg(ConceptTypes::kGastoOperativo),
         QStringLiteral("Order by concepto")});
}

void Tgastos::cargo_combo(ItemList &combo, bool activos, bool con_sistema)
{
    // codigo>0 leaves out any row with code 0. Example: activos set and con_sistema unset give
    // "Where codigo>0 and activo=1 and sistema <> 1 order by nombre".
    QStringList sql{QStringLiteral("select nombre from D0000012"), QStringLiteral("Where codigo>0")};
    if (activos)
        sql << QStringLiteral("and activo=1");
    if (!con_sistema)
        sql << QStringLiteral("and sistema <> 1");
    sql << QStringLiteral("order by nombre");
    cargo_nombres(combo, sql);
}

void Tgastos::cargo_combo_de_sistema(ItemList &combo)
{
    cargo_nombres(combo, {QStringLiteral("select * from D0000012"),
                          QStringLiteral("Where sistema = 1"), QStringLiteral("order by NOMBRE")});
}

void Tgastos::cargo_gastos_definidos(ItemList &combo, bool agregar_vacio)
{
    cargo_nombres(combo, {QStringLiteral("select nombre from D0000012 where sistema<>1"),
                          QStringLiteral("and venta=0"), QStringLiteral("order by nombre")});
    // The empty item is added after loading, so it comes first.
    if (agregar_vacio)
        combo.items.prepend(ListItem{});
}

void Tgastos::cargo_gastos_cliente(ItemList &lista)
{
    cargo_nombres(lista, {QStringLiteral("select nombre from D0000012 where grupo>0"),
                          QStringLiteral("order by nombre")});
}

void Tgastos::cargo_lista_venta(int empresa, ItemList &lista)
{
    lista.clear();
    // Only sale concepts (venta>0) that have the invoicing role for the company are listed.
    recorro_con_tipo(empresa,
                     {QStringLiteral("select * from D0000012"), QStringLiteral("Where venta>0"),
                      QStringLiteral("Order By Nombre")},
                     [&](int tipo_empresa) {
                         if (ConceptTypes::has(tipo_empresa, ConceptTypes::kFacturacion))
                             lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString());
                     });
}

void Tgastos::cargo_listbox_sin_sistema(ItemList &lista, int empresa, bool facturacion)
{
    lista.clear();
    recorro_con_tipo(empresa,
                     {QStringLiteral("Select * from D0000012"), QStringLiteral("where sistema=0"),
                      QStringLiteral("Order by Nombre")},
                     [&](int tipo_empresa) {
                         // Without facturacion, every concept with sistema=0 is listed whatever
                         // its role, a type of 0 included.
                         if (!facturacion ||
                             ConceptTypes::has(tipo_empresa, ConceptTypes::kFacturacion))
                             lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString());
                     });
}

void Tgastos::cargo_listbox(ItemList &lista, int empresa, bool facturacion, bool solicitudes,
                            bool con_monedas)
{
    lista.clear();
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("Select c.codigo,c.nombre,c.moneda,v.tipoconcepto"),
                           QStringLiteral("from D0000012 c"), QStringLiteral("left join DUA00141 v"),
                           QStringLiteral("on c.codigo=v.concepto"),
                           QStringLiteral("where v.empresa=%1").arg(empresa),
                           QStringLiteral("Order by c.Nombre")};
    for (cons.setActive(true); !cons.Eof(); cons.Next()) {
        // Without a company every row counts as having all roles; otherwise the type comes from
        // the joined DUA00141 row.
        const int tipo_empresa = empresa <= 0
                                     ? ConceptTypes::kTodos
                                     : cons.FieldByName(QStringLiteral("tipoconcepto")).AsInteger();
        // A type of 0 is always skipped; each of the other two tests applies only when its flag is
        // set.
        if (tipo_empresa == 0 ||
            (facturacion && !ConceptTypes::has(tipo_empresa, ConceptTypes::kFacturacion)) ||
            (solicitudes && !ConceptTypes::has(tipo_empresa, ConceptTypes::kGastoEmpresa |
                                                                 ConceptTypes::kGastoOperativo)))
            continue;
        QString texto = cons.FieldByName(QStringLiteral("nombre")).AsString();
        if (con_monedas)
            texto += currencySuffix(cons.FieldByName(QStringLiteral("moneda")).AsInteger());
        lista.add(texto);
    }
}

void Tgastos::cargo_filas_con_rol(int empresa, ItemList &lista, int roles)
{
    lista.clear();
    recorro_con_tipo(empresa, kTodosPorNombre, [&](int tipo_empresa) {
        if (!ConceptTypes::has(tipo_empresa, roles))
            return;
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString(),
                                   cons.FieldByName(QStringLiteral("codigo")).AsInteger());
        item.subItems = QStringList{QString(), QString(), QString()};
        item.imageIndex = 0;
    });
}

void Tgastos::recorro_con_tipo(int empresa, const QStringList &sql,
                               const std::function<void(int)> &fila)
{
    // The company's types are loaded once here, so each row's type is a look-up rather than a
    // query.
    const ConceptTypes tipos(db_, empresa);
    cons.Close();
    cons.SQL = sql;
    // The callback runs while cons is on the row, so it reads nombre and the other columns from
    // cons and must not run another statement on it. The statement must select codigo.
    for (cons.setActive(true); !cons.Eof(); cons.Next())
        fila(tipos.of(cons.FieldByName(QStringLiteral("codigo")).AsInteger()));
}

void Tgastos::cargo_lista(int empresa, ItemList &lista)
{
    cargo_filas_con_rol(empresa, lista, ConceptTypes::kFacturacion);
}

void Tgastos::cargo_lista_para_proves(int empresa, ItemList &lista)
{
    cargo_filas_con_rol(empresa, lista,
                        ConceptTypes::kGastoEmpresa | ConceptTypes::kGastoOperativo);
}

void Tgastos::cargo_lista_propiedad(int empresa, ItemList &lista)
{
    lista.clear();
    recorro_con_tipo(empresa, kTodosPorNombre, [&](int tipo_empresa) {
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString(),
                                   tipo_empresa);
        // imageIndex carries the concept code, which salvo_lista_propiedad reads back as the code
        // to save, so the two must stay in step.
        item.imageIndex = cons.FieldByName(QStringLiteral("codigo")).AsInteger();
        item.checked = tipo_empresa > 0;
    });
}

void Tgastos::salvo_lista_propiedad(int empresa, const ItemList &lista)
{
    for (const ListItem &item : lista.items) {
        // Example: a ticked item with data 0 saves kTodos, a ticked item with data 3 saves 3, and
        // an unticked item saves 0, which leaves it with no role.
        const int t = !item.checked ? 0 : (item.data == 0 ? ConceptTypes::kTodos : item.data);
        // Every item is written, ticked or not, and each one gets its own look-up and update.
        salvo_tipo_empresa(item.imageIndex, empresa, t);
    }
}

void Tgastos::cargo_combo_empresa(int empresa, ItemList &combo)
{
    // Lists concepts whose type for this company is exactly the company-expense bit, alone or with
    // invoicing; other combinations are left out.
    cargo_nombres_por_codigo(
        combo, cons,
        {QStringLiteral("Select concepto from DUA00141"),
         QStringLiteral("Where (tipoConcepto = %1 or tipoConcepto = %2)")
             .arg(ConceptTypes::kGastoEmpresa)
             .arg(ConceptTypes::kGastoEmpresa | ConceptTypes::kFacturacion),
         QStringLiteral("And Empresa = %1").arg(empresa)});
}

void Tgastos::cargo_combo_prov(ItemList &combo, int prov)
{
    // The codes come from CJ000019 on the accounting connection, while the names are looked up in
    // the concept table.
    cargo_nombres_por_codigo(combo, cons_contab,
                             {QStringLiteral("Select IdConcepto from CJ000019"),
                              QStringLiteral("Where IdProveedor = %1").arg(prov)});
}

void Tgastos::cargo_lvPorCuentaDeTerceros(ItemList &lista, bool activos)
{
    lista.clear();
    cons.Close();
    cons.SQL = QStringList{QStringLiteral("Select codigo,nombre,pagoterceros from D0000012"),
                           QStringLiteral("where codigo>0")};
    if (activos)
        cons.SQL << QStringLiteral("and activo=1");
    cons.SQL << QStringLiteral("Order by Nombre");
    for (cons.setActive(true); !cons.Eof(); cons.Next()) {
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("nombre")).AsString(),
                                   cons.FieldByName(QStringLiteral("codigo")).AsInteger());
        // The pagoterceros flag becomes the item's sub-item: "SI" for 1, "NO" otherwise.
        item.subItems << (isOne(cons.FieldByName(QStringLiteral("pagoterceros")))
                              ? QStringLiteral("SI")
                              : QStringLiteral("NO"));
    }
}

void Tgastos::reporte(int empresa, TPageBuffer &pag, bool facturacion, bool solicitables,
                      const QString &dir_plantillas)
{
    const QDir carpeta(dir_plantillas);
    // Both templates are read from the given folder; the row template is loaded once and reused
    // for every concept.
    pag.SourceFromFile(carpeta.filePath(QStringLiteral("conceptos.html")));
    TPageBuffer renglon;
    renglon.SourceFromFile(carpeta.filePath(QStringLiteral("conceptos.Reng.html")));
    QStringList lineas;
    recorro_con_tipo(empresa, kTodosPorNombre, [&](int tipo_empresa) {
        if (!enReporte(tipo_empresa, facturacion, solicitables))
            return;
        // Values are reset for each row so that nothing carries over from the previous concept.
        renglon.ResetVarVals();
        renglon.SetVarVal(QStringLiteral("fa"), QString());
        renglon.SetVarVal(QStringLiteral("concepto"),
                          cons.FieldByName(QStringLiteral("nombre")).AsString());
        // Each variable name must match a placeholder in the row template; marca shows a true flag
        // as X.
        const std::pair<const char *, bool> marcas[] = {
            {"empresa", ConceptTypes::has(tipo_empresa, ConceptTypes::kGastoEmpresa)},
            {"operativa", ConceptTypes::has(tipo_empresa, ConceptTypes::kGastoOperativo)},
            {"facturacion", ConceptTypes::has(tipo_empresa, ConceptTypes::kFacturacion)},
            {"iva", cons.FieldByName(QStringLiteral("LIQ_IVA")).AsInteger() > 0},
            {"cofis", cons.FieldByName(QStringLiteral("LIQ_COFIS")).AsInteger() > 0},
            {"LEY", cons.FieldByName(QStringLiteral("LIQ_LEY")).AsInteger() > 0},
            {"sistema", isOne(cons.FieldByName(QStringLiteral("sistema")))}};
        for (const auto &[variable, valor] : marcas)
            renglon.SetVarVal(QLatin1String(variable), marca(valor));
        lineas << renglon.Content().trimmed();
    });
    // Rows are joined with CRLF and placed into the page as reng_concepto.
    pag.SetVarVal(QStringLiteral("reng_concepto"), lineas.join(QStringLiteral("\r\n")));
}
