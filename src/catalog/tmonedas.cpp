/*
 * Manages the currency table D0000010 through TCatalogo's query helpers. The constructor creates
 * and seeds the table when a probe select does not succeed. Name and code lookups first check the
 * registros cache and store what they find, while every other lookup queries the table each time.
 * inicializar empties that cache along with the current-currency fields.
 */
#include "tmonedas.h"

#include "item_list.h"

#include <array>

namespace {

const QString kMoneda = QStringLiteral("moneda");
const QString kCodigo = QStringLiteral("codigo");
const QString kSigno = QStringLiteral("signo");

// One seed row: the code and the name stored in moneda.
struct MonedaInicial
{
    int codigo;
    const char *nombre;
};

// The currencies of a table the program creates, in this order.
constexpr std::array<MonedaInicial, 25> kMonedasIniciales{{
    {32, "PESOS ARGENTINOS"},     {36, "DOLARES AUSTRALIANOS"}, {76, "REAL BRASILERO"},
    {124, "DOLARES CANADIENSES"}, {152, "PESO CHILENO"},        {156, "YUANES RENMIBI"},
    {208, "CORONAS DANESAS"},     {392, "YENS JAPONESES"},      {484, "PESO MEXICANO"},
    {554, "DOLARES NEOZELANDES"}, {578, "CORONAS NORUEGAS"},    {600, "GUARANI"},
    {710, "RAND SUDAFRICANO"},    {752, "CORONAS SUECAS"},      {756, "FRANCOS SUIZOS"},
    {826, "LIBRAS ESTERLINAS"},   {840, "DOLARES AMERICANOS"},  {858, "PESO URUGUAYO"},
    {862, "BOLIVAR"},             {902, "EURO"},                {170, "PESO COLOMBIANO"},
    {604, "NUEVO SOL PERUANO"},   {792, "LIRA TURCA"},          {356, "RUPIA INDIA"},
    {643, "RUBLO RUSO"},
}};

}  // namespace

Tmonedas::Tmonedas(DBConn *db) : TCatalogo(db)
{
    // creo_tabla runs only when funciona reports that this select does not succeed.
    if (!funciona({QStringLiteral("SELECT codigo"), QStringLiteral("FROM D0000010")}))
        creo_tabla();
}

void Tmonedas::creo_tabla()
{
    // Seven columns in this order; the INSERTs below fill them by position, so the two lists must
    // stay aligned.
    ejecuto({QStringLiteral("CREATE TABLE D0000010 ("), QStringLiteral("codigo integer,"),
             QStringLiteral("moneda varchar(240),"), QStringLiteral("signo varchar(3),"),
             QStringLiteral("cod_brou integer,"), QStringLiteral("mone_fact integer,"),
             QStringLiteral("cod_latu integer,"), QStringLiteral("codigo_dgi varchar(10))")});
    // The unique index rejects a second row with the same codigo.
    ejecuto({QStringLiteral("CREATE UNIQUE INDEX D0000010PX on D0000010 (codigo)")});
    const QString vacio = texto_sql(QString());
    for (const MonedaInicial &m : kMonedasIniciales)
        ejecuto({QStringLiteral("INSERT INTO D0000010 VALUES(%1,").arg(m.codigo, 3) +
                 texto_sql(QString::fromUtf8(m.nombre)) + QLatin1Char(',') + vacio +
                 QStringLiteral(",0,0,0,") + vacio + QLatin1Char(')')});
}

QStringList Tmonedas::seleccion(const QString &columnas, const QString &condicion) const
{
    // The condition is always required: por_codigo(858) gives "select … from D0000010 where
    // codigo=858".
    return {QStringLiteral("select ") + columnas + QStringLiteral(" from D0000010 where ") +
            condicion};
}

QString Tmonedas::texto_de(const QString &columna, const QString &condicion)
{
    // The column name serves both as the selected column and as the field texto reads back.
    return texto(seleccion(columna, condicion), columna);
}

int Tmonedas::entero_de(const QString &columna, const QString &condicion)
{
    return entero(seleccion(columna, condicion), columna);
}

QString Tmonedas::por_codigo(int codigo) const
{
    return QStringLiteral("codigo=") + QString::number(codigo);
}

QString Tmonedas::por_nombre(const QString &nombre) const
{
    // The name is quoted through citado, so a name containing quotes does not break the condition.
    return QStringLiteral("moneda=") + citado(nombre);
}

int Tmonedas::doy_codigo(const QString &nombre)
{
    // A cached 0 counts as not found, so the table is then queried.
    const int recordado = registros.doy_codigo(nombre);
    if (recordado != 0)
        return recordado;
    // cons is closed on both paths, including when abro returns false.
    if (!abro(seleccion(QStringLiteral("codigo, signo"), por_nombre(nombre)))) {
        cons.Close();
        return 0;
    }
    // Caches the name, code and signo together, so a later doy_nombre for this code can be served
    // from the cache.
    const TMoneda_Reg encontrada{nombre, cons.FieldByName(kCodigo).AsInteger(),
                                 cons.FieldByName(kSigno).AsString()};
    cons.Close();
    registros.add(encontrada);
    return encontrada.codigo;
}

QString Tmonedas::doy_nombre(int codigo)
{
    const QString recordado = registros.doy_nombre(codigo);
    if (!recordado.isEmpty())
        return recordado;
    if (!abro(seleccion(kMoneda, por_codigo(codigo)))) {
        cons.Close();
        return {};
    }
    // signo is not selected here, so the cached entry holds an empty signo.
    const TMoneda_Reg encontrada{cons.FieldByName(kMoneda).AsString(), codigo, {}};
    cons.Close();
    registros.add(encontrada);
    return encontrada.nombre;
}

QString Tmonedas::doy_signo_codigo(int cod)
{
    // Uncached: every call queries the table.
    return texto_de(kSigno, por_codigo(cod));
}

QString Tmonedas::doy_signo(const QString &nombre)
{
    return texto_de(kSigno, por_nombre(nombre));
}

void Tmonedas::cargo_monedas_fact(ItemList &combo)
{
    combo.clear();
    agrego_items(combo,
                 {QStringLiteral("select moneda,codigo from D0000010"),
                  QStringLiteral("where Mone_fact=") + QString::number(1)},
                 kMoneda, {kCodigo});
}

void Tmonedas::cargo_combo(ItemList &combo)
{
    combo.clear();
    agrego_items(combo,
                 {QStringLiteral("select moneda, codigo from D0000010"),
                  QStringLiteral("order by moneda ")},
                 kMoneda, {kCodigo});
    // Called after the list is filled, so it sees every currency.
    selecciono_unico(combo);
}

void Tmonedas::cargo_combo_latu(ItemList &combo)
{
    combo.clear();
    agrego_items(combo,
                 {QStringLiteral("select moneda,codigo from D0000010"),
                  QStringLiteral("where cod_latu>0")},
                 kMoneda, {kCodigo});
}

QString Tmonedas::doy_nombre_latu(int codigo)
{
    // Matches on cod_latu, not on codigo.
    return texto_de(kMoneda, QStringLiteral("cod_latu=") + QString::number(codigo));
}

int Tmonedas::doy_codigo_latu(const QString &nom)
{
    return entero_de(QStringLiteral("cod_latu"), por_nombre(nom));
}

int Tmonedas::doy_codigo_brou(const QString &nom)
{
    return entero_de(QStringLiteral("cod_brou"), por_nombre(nom));
}

int Tmonedas::doy_codigo_latu_por_cod(int cod)
{
    return entero_de(QStringLiteral("cod_latu"), por_codigo(cod));
}

QString Tmonedas::doy_codigo_dgi(int codigo)
{
    return texto_de(QStringLiteral("codigo_dgi"), por_codigo(codigo));
}

QString Tmonedas::doy_codigo_dna(int codigo)
{
    return texto_de(QStringLiteral("cod_dna"), por_codigo(codigo));
}

QString Tmonedas::doy_codigo_externo(int codigo)
{
    return texto_de(QStringLiteral("CodExterno"), por_codigo(codigo));
}

int Tmonedas::doy_codigo_segun_externo(const QString &externo)
{
    return entero_de(kCodigo, QStringLiteral("CodExterno=") + citado(externo));
}

int Tmonedas::doy_codigo_porexterno(const QString &cod_externo)
{
    // Same result as doy_codigo_segun_externo.
    return doy_codigo_segun_externo(cod_externo);
}

void Tmonedas::set_codigo_externo(int codigo, const QString &cod_externo)
{
    ejecuto({QStringLiteral("Update D0000010"), QStringLiteral("set CodExterno=") + citado(cod_externo),
             QStringLiteral("Where codigo=") + QString::number(codigo)});
}

void Tmonedas::seteoMonedaFact(int codMoneda, bool esFacturacion)
{
    ejecuto({QStringLiteral("Update D0000010"),
             esFacturacion ? QStringLiteral("set mone_fact = 1") : QStringLiteral("set mone_fact = 0"),
             QStringLiteral("Where codigo = ") + QString::number(codMoneda)});
}

void Tmonedas::listoCodigoDescripcion(ItemList &lista)
{
    // The list is not cleared first, so rows are appended to whatever it already holds.
    agrego_filas(lista,
                 {QStringLiteral("select codigo, moneda from D0000010"),
                  QStringLiteral("order by moneda")},
                 kCodigo, kMoneda);
}

void Tmonedas::cargoListaMonedasCheck(ItemList &lista)
{
    // The list is not cleared first. Each item carries its codigo and is checked only when
    // mone_fact is 1.
    recorro({QStringLiteral("select codigo, moneda, mone_fact from D0000010")},
            [&](const TImpQuery &q) {
                lista.add(q.FieldByName(kMoneda).AsString(), q.FieldByName(kCodigo).AsInteger())
                    .checked = q.FieldByName(QStringLiteral("mone_fact")).AsInteger() == 1;
            });
}

void Tmonedas::cargo_stringGrig_arbitrajes(ItemList &lista)
{
    // Grid rows are written by position, so the grid holds exactly these names afterwards.
    lista.clear();
    agrego_items(lista,
                 {QStringLiteral("select moneda from D0000010 where codigo <> ") +
                  QString::number(kDolar) + QStringLiteral(" order by moneda")},
                 kMoneda);
}

void Tmonedas::inicializar()
{
    // Emptying the cache makes the next doy_codigo or doy_nombre call read from the table again.
    registros.clear();
    codigo = 0;
    moneda.clear();
    signo.clear();
}
