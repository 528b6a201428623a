/*
 * Renders quotation documents from HTML templates and checks the resulting text.
 * QuotesDocumentsTest writes four templates for each prefix (page, item, concept, calculation
 * line) into a temporary folder. Each template prints its variables as name=value inside brackets,
 * so a test can build a Tcoti_cliente in memory, render it through CotiDocumento and search for
 * substrings. Further tests cover the RTF field filler, the mailed approval and extension pages
 * with their signed answer links configured by an installation ini file, and the shipped templates
 * under QM_SOURCE_DIR. QuotesClientDocumentTest reuses the fixture with client-facing templates
 * and deletes the ini file after each test.
 */
#include "coti_documento.h"
#include "coti_rtf.h"
#include "cotizaciones_globales.h"
#include "identidad_oficina.h"
#include "paginas_correo.h"
#include "../ui/puesto_con_locale.h"
#include "quotes_fixture.h"
#include "resumen_cotizacion.h"
#include "settings_location.h"
#include "tcoti_cliente.h"
#include "tno_aceptacion.h"
#include "token_respuesta.h"
#include "tpagebuffer.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The installation's secret of the answer links in the tests.
const QString kSecreto = QStringLiteral("secreto-de-los-enlaces-de-la-prueba-32-bytes-o-mas");

// Concepts and magnitudes of the tests, beside the demo ones.
constexpr int kFlete = 901;         // no VAT
// SetUp inserts this concept with indfact 3. An item that holds it shows iva=X in the mode-2 case.
constexpr int kTasa = 902;          // VAT class 3 (basic rate)
// SetUp stores kRaroTexto as this concept's catalogue name, so it shows whether catalogue names
// are escaped.
constexpr int kRaro = 903;          // a name that needs escaping
// SetUp never inserts this code, so looking it up finds nothing and the document must cope with a
// missing name.
constexpr int kSinCatalogo = 999;   // not in the catalogue
// The templates render these demo magnitudes as VALOR CIF and VALOR FOB in condition and base
// texts.
constexpr int kValorCif = 1;        // demo magnitudes
constexpr int kValorFob = 2;
// SetUp inserts this magnitude into COTIVARIABLES with kRaroTexto as its condition text.
constexpr int kMagnitudRara = 90;
// SetUp gives this currency the sign "<&>", which must come out as "&lt;&amp;&gt;".
constexpr int kMonedaRara = 32;     // its sign needs escaping

const QString kRaroTexto = QStringLiteral("<b>O'Neil & \"Sons\"</b>");
// kRaroTexto after HTML escaping: <, >, & and the double quote become entities and the apostrophe
// stays. Counting this string counts the escaped spots.
const QString kRaroHtml = QStringLiteral("&lt;b&gt;O'Neil &amp; &quot;Sons&quot;&lt;/b&gt;");

// Templates that show every variable of their level as name=value, each level in its own
// brackets so that a value can be found in the nested rows.
const QString kPagina = QStringLiteral(
    "P[cliente=<#cliente>|nombre_coti=<#nombre_coti>|tipo_oper=<#tipo_oper>|oper=<#oper>|"
    "suboper=<#suboper>|aduana=<#aduana>|via=<#via>|observa=<#observa>|vigencia=<#vigencia>|"
    "coti_padre=<#coti_padre>|"
    "plazo=<#plazo>|liq_impuestos=<#liq_impuestos>|rubros=<#rubros>]");
// The item level. Its <#conceptos> marker receives the concept rows.
const QString kRubro = QStringLiteral(
    "R[nom_rubro=<#nom_rubro>|modo=<#modo>|sign_moneda=<#sign_moneda>|minimo=<#minimo>|"
    "maximo=<#maximo>|valor=<#valor>|abr=<#abr>|iva=<#iva>|cofis=<#cofis>|observac=<#observac>|"
    "conceptos=<#conceptos>]");
// The concept level. Its <#lineas_calculo> marker receives the calculation-line rows.
const QString kConcepto = QStringLiteral(
    "C[nom_concepto=<#nom_concepto>|s_moneda=<#s_moneda>|monto=<#monto>|sim=<#sim>|sep=<#sep>|"
    "ant=<#ant>|liq_imp=<#liq_imp>|sobre=<#sobre>|lineas_calculo=<#lineas_calculo>]");
// The calculation-line level, the innermost one.
const QString kCalculo = QStringLiteral(
    "L[condicion=<#condicion>|desde=<#desde>|hasta=<#hasta>|tipo_aplica=<#tipo_aplica>|"
    "valor=<#valor>|es_sobre=<#es_sobre>|sobre=<#sobre>]");

// Two rows as the documents join them: each row's line, then the joining line break.
QString dos_filas(const QString &a, const QString &b)
{
    // Rows are expected joined by "\r\n\r\n" with nothing after the last one, so a single row
    // needs no separator.
    return a + QStringLiteral("\r\n\r\n") + b;
}

QString lee(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT: a missing file fails the test but yields an empty string, and the
    // caller's checks still run.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

void escribe(const QString &path, const QString &text)
{
    QFile file(path);
    // Truncate means a shorter rewrite leaves no tail of the earlier content. The ASSERT returns
    // only from this helper.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.toUtf8());
}

Trubro_facturacion &agrego_rubro(Tcotizacion &coti, int modo)
{
    // Each new item gets the name HONORARIOS and currency 858, whose sign SetUp sets to '$'. The
    // reference stays valid only until the next add on the same list.
    Trubro_facturacion &r = coti.rubros.add().rubro;
    r.nombre_cliente = QStringLiteral("HONORARIOS");
    r.modo_liquidacion = modo;
    r.moneda = 858;
    return r;
}

Tlinea_rubro &agrego_concepto(Trubro_facturacion &rubro, int concepto)
{
    // Each new concept gets currency 840 ('U$S') and maximo 35. The expected rows show that maximo
    // as monto=35.00.
    Tlinea_rubro &c = rubro.conceptos.add();
    c.concepto = concepto;
    c.moneda = 840;
    c.maximo = 35;
    return c;
}

// One row of the variables table: the document kind, how to fill the quotation, and the substrings
// the rendered page must contain.
struct Caso
{
    const char *nombre;
    // True renders through CotiDocumento::particular, false through general.
    bool particular;
    std::function<void(Tcoti_cliente &)> armo;
    // Every string must be contained in the output, in any order. A case lists only what it is
    // about.
    QStringList esperado;
};

std::vector<Caso> casos()
{
    // General cases expect the particular-only markers (cliente, coti_padre, plazo, liq_impuestos,
    // liq_imp, sobre) left as raw "<#...>". This shows the general page fills only its own
    // variables.
    return {
        {"header names and a general page leaves the particular variables alone", false,
         [](Tcoti_cliente &c) {
             // Codes 1, 1, 1 and 2 resolve to DUA, IMPORTACIÓN DEFINITIVA, MONTEVIDEO and AÉREO in
             // the expected page. The page has no sub-operation, so suboper stays empty.
             c.nombre = QStringLiteral("TARIFA 2026");
             c.tipo_oper = 1;
             c.operativa = 1;
             c.receptoria = 1;
             c.transporte = 2;
             c.observacion = QStringLiteral("Por contenedor");
         },
         {QStringLiteral("P[cliente=<#cliente>|nombre_coti=TARIFA 2026|tipo_oper=DUA|"
                         "oper=IMPORTACIÓN DEFINITIVA|suboper=|aduana=MONTEVIDEO|via=AÉREO|"
                         "observa=Por contenedor|vigencia=|coti_padre=<#coti_padre>|plazo=<#plazo>|"
                         "liq_impuestos=<#liq_impuestos>|rubros=]")}},
        {"the validity period, whole or open at one end", false,
         [](Tcoti_cliente &c) {
             // With both ends set, the period reads "del 01/01/2026 al 31/12/2026". With only a
             // start it reads "desde 01/03/2026", as the next case shows.
             c.vigencia_desde = TDateTime::fromDate(QDate(2026, 1, 1));
             c.vigencia_hasta = TDateTime::fromDate(QDate(2026, 12, 31));
         },
         {QStringLiteral("|vigencia=del 01/01/2026 al 31/12/2026|")}},
        {"a particular quotation with a validity start only", true,
         [](Tcoti_cliente &c) { c.vigencia_desde = TDateTime::fromDate(QDate(2026, 3, 1)); },
         {QStringLiteral("|vigencia=desde 01/03/2026|")}},
        {"office 0 and transport 0 are every office and transport", false,
         [](Tcoti_cliente &c) {
             // Zero means every office and every transport, rendered as "-- Todas --".
             c.receptoria = 0;
             c.transporte = 0;
         },
         {QStringLiteral("|aduana=-- Todas --|via=-- Todas --|")}},
        {"mode 2 item, two concepts, the second VAT class 3, no calculation lines", false,
         [](Tcoti_cliente &c) {
             // Mode 2 renders as "c) Suma de gastos imputados". Unset minimo and maximo show 0.00.
             // The item shows iva=X because one of its concepts has VAT class 3.
             Trubro_facturacion &r = agrego_rubro(c, 2);
             agrego_concepto(r, kFlete);
             agrego_concepto(r, kTasa);
         },
         {QStringLiteral("R[nom_rubro=HONORARIOS|modo=c) Suma de gastos imputados|"
                         "sign_moneda=$|minimo=0.00|maximo=0.00|valor=|abr=No|iva=X|cofis=|"
                         "observac=|conceptos=")
              + dos_filas(QStringLiteral("C[nom_concepto=FLETE PROPIO|s_moneda=U$S|monto=35.00|"
                                         "sim=|sep=|ant=No|liq_imp=<#liq_imp>|sobre=<#sobre>|"
                                         "lineas_calculo=]"),
                          QStringLiteral("C[nom_concepto=TASA PORTUARIA|s_moneda=U$S|"
                                         "monto=35.00|sim=|sep=|ant=No|liq_imp=<#liq_imp>|"
                                         "sobre=<#sobre>|lineas_calculo=]"))
              + QStringLiteral("]")}},
        {"a concept missing from the catalogue has no name and no VAT", false,
         [](Tcoti_cliente &c) {
             // Mode 0 renders as "a) Monto establecido en el rubro". The missing concept leaves
             // the item's iva empty even though the other concept exists.
             Trubro_facturacion &r = agrego_rubro(c, 0);
             agrego_concepto(r, kFlete);
             agrego_concepto(r, kSinCatalogo);
         },
         {QStringLiteral("modo=a) Monto establecido en el rubro|"),
          QStringLiteral("|iva=|"), QStringLiteral("C[nom_concepto=|s_moneda=U$S|")}},
        {"item amounts, flags and the sentences of two calculation lines", false,
         [](Tcoti_cliente &c) {
             // Tlinea_calculo is filled as {condition magnitude, from, to, type, value, base
             // magnitude}. Here {0,0,0,0,100,0} renders "valor fijo   100.0000".
             // {CIF,0,10000,2,1.5,FOB} renders "Si VALOR CIF desde 0 hasta 10000,     1.5000%
             // sobre VALOR FOB". The two sentences are joined by <br>.
             Trubro_facturacion &r = agrego_rubro(c, 1);
             r.minimo = 1234.5;
             r.maximo = 1000000;
             // abrir_conceptos true shows abr=Si.
             r.abrir_conceptos = true;
             r.observaciones = QStringLiteral("Según CIF");
             r.calculo.add(Tlinea_calculo{0, 0, 0, 0, 100, 0});
             r.calculo.add(Tlinea_calculo{kValorCif, 0, 10000, 2, 1.5, kValorFob});
         },
         {QStringLiteral("|minimo=1234.50|maximo=1000000.00|valor=valor fijo   100.0000<br>"
                         "Si VALOR CIF desde 0 hasta 10000,     1.5000% sobre VALOR FOB|abr=Si|"
                         "iva=|cofis=|observac=Según CIF|conceptos=]")}},
        {"always and separate marks, advance, calculation lines of type 0 and 2", false,
         [](Tcoti_cliente &c) {
             // siempre gives sim=X and anticipa gives ant=Si, while sep stays empty. The type-0
             // line gives "Valor Fijo" and drops its FOB base (es_sobre and sobre stay empty). The
             // type-2 line gives "Porcentual … sobre VALOR FOB".
             Tlinea_rubro &l = agrego_concepto(agrego_rubro(c, 2), kFlete);
             l.siempre = true;
             l.anticipa = true;
             l.lineas.add(Tlinea_calculo{0, 0, 0, 0, 12.5, kValorFob});
             // A "to" of 9999999999 prints as is in these name=value templates. The client
             // templates further down render it as an open upper end.
             l.lineas.add(Tlinea_calculo{kValorCif, 1000, 9999999999.0, 2, 0.75, kValorFob});
         },
         {QStringLiteral("|sim=X|sep=|ant=Si|"),
          QStringLiteral("lineas_calculo=")
              + dos_filas(QStringLiteral("L[condicion=|desde=0.00|hasta=0.00|"
                                         "tipo_aplica=Valor Fijo|valor=12.5000|es_sobre=|"
                                         "sobre=]"),
                          QStringLiteral("L[condicion=VALOR CIF|desde=1000.00|"
                                         "hasta=9999999999.00|tipo_aplica=Porcentual|"
                                         "valor=0.7500|es_sobre=sobre|sobre=VALOR FOB]"))
              + QStringLiteral("]")}},
        {"particular without parent, commission settled", true,
         [](Tcoti_cliente &c) {
             // padre 0 leaves coti_padre empty. liq_comision true shows liq_impuestos=Si.
             c.cliente = QStringLiteral("IMPORTADORA DEL ESTE S.A.");
             c.padre = 0;
             c.plazo_pago = 30;
             c.liq_comision = true;
         },
         {QStringLiteral("P[cliente=IMPORTADORA DEL ESTE S.A.|"),
          QStringLiteral("|coti_padre=|plazo=30|liq_impuestos=Si|rubros=]")}},
        {"particular with parent; taxes settled on the total or not at all", true,
         [](Tcoti_cliente &c) {
             // padre 1 resolves to the demo quotation's name. sobre_que_liq_impuestos 1 reads
             // "Total". A type-1 line is "Valor Fijo Aplicado" and keeps its base
             // (es_sobre=sobre). The second concept, without tax settlement, shows liq_imp=No and
             // an empty sobre.
             c.padre = 1;
             c.liq_comision = false;
             Trubro_facturacion &r = agrego_rubro(c, 2);
             Tlinea_rubro &con_impuestos = agrego_concepto(r, kFlete);
             con_impuestos.liq_impuestos = true;
             con_impuestos.sobre_que_liq_impuestos = 1;
             con_impuestos.lineas.add(Tlinea_calculo{0, 0, 0, 1, 3, kValorFob});
             agrego_concepto(r, kTasa).sobre_que_liq_impuestos = 0;
         },
         {QStringLiteral("|coti_padre=IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026|plazo=0|"
                         "liq_impuestos=No|"),
          QStringLiteral("|liq_imp=Si|sobre=Total|lineas_calculo=L[condicion=|desde=0.00|"
                         "hasta=0.00|tipo_aplica=Valor Fijo Aplicado|valor=3.0000|"
                         "es_sobre=sobre|sobre=VALOR FOB]]"),
          QStringLiteral("|liq_imp=No|sobre=|lineas_calculo=]")}},
    };
}

// Every marker "<#name>" of a text.
QSet<QString> marcadores(const QString &text)
{
    // Built once. \w+ matches letters, digits and underscores only. A set collapses repeated
    // markers, so a name used twice counts once.
    static const QRegularExpression marker(QStringLiteral("<#(\\w+)>"));
    QSet<QString> names;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

}  // namespace

class QuotesDocumentsTest : public QuotesTest
{
protected:
    void SetUp() override
    {
        // The base SetUp can skip the test or fail fatally; nothing below should run then.
        QuotesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(carpeta.isValid());
        // Adds the tests' concepts and magnitude and sets the three currency signs the expected
        // strings rely on. kRaroTexto is inserted through sql() because it contains an apostrophe.
        run({QStringLiteral("insert into D0000012 (codigo, nombre, indfact) values (%1, 'FLETE PROPIO', 0)")
                 .arg(kFlete),
             QStringLiteral("insert into D0000012 (codigo, nombre, indfact) values (%1, 'TASA PORTUARIA', 3)")
                 .arg(kTasa),
             QStringLiteral("insert into D0000012 (codigo, nombre, indfact) values (%1, %2, 0)")
                 .arg(kRaro)
                 .arg(sql(kRaroTexto)),
             QStringLiteral("insert into COTIVARIABLES (codigo, condicion, tipo) values (%1, %2, 'DUA')")
                 .arg(kMagnitudRara)
                 .arg(sql(kRaroTexto)),
             QStringLiteral("update D0000010 set signo='$' where codigo=858"),
             QStringLiteral("update D0000010 set signo='U$S' where codigo=840"),
             QStringLiteral("update D0000010 set signo='<&>' where codigo=%1").arg(kMonedaRara)});
        // Both prefixes get the same templates, so either document kind finds a complete set in
        // the folder.
        for (const QString &prefijo : {QStringLiteral("CotiEmpresa"), QStringLiteral("CotiParticular")}) {
            escribe(plantilla(prefijo + QStringLiteral(".html")), kPagina);
            escribe(plantilla(prefijo + QStringLiteral(".Rubro.html")), kRubro);
            escribe(plantilla(prefijo + QStringLiteral(".Concepto.html")), kConcepto);
            escribe(plantilla(prefijo + QStringLiteral(".Calculo.html")), kCalculo);
        }
    }

    static QString sql(const QString &text)
    {
        // Wraps the text in single quotes and doubles every embedded one: O'Neil becomes
        // 'O''Neil'. The copy is needed because replace changes the string in place.
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''"))
               + QLatin1Char('\'');
    }

    QString plantilla(const QString &nombre) const { return carpeta.filePath(nombre); }

    QString documento(const Tcoti_cliente &coti, bool particular)
    {
        // A new CotiDocumento reads the templates from the temporary folder on each call, so
        // templates rewritten by a test take effect on the next render.
        CotiDocumento doc(carpeta.path());
        return (particular ? doc.particular(coti) : doc.general(coti))->Content();
    }

    static QString plantillas_reales()
    {
        // If QM_SOURCE_DIR is unset this yields "/templates", and the shipped-template tests then
        // find no files.
        return QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + QStringLiteral("/templates");
    }

    QTemporaryDir carpeta;
};

TEST_P(QuotesDocumentsTest, DocumentVariablesFollowTheQuotation)
{
    // SCOPED_TRACE tags each failure with the case's name. The cases share one fixture and
    // database, and each builds its own quotation.
    for (const Caso &caso : casos()) {
        SCOPED_TRACE(caso.nombre);
        Tcoti_cliente coti(&db);
        caso.armo(coti);
        const QString content = documento(coti, caso.particular);
        for (const QString &esperado : caso.esperado)
            EXPECT_TRUE(content.contains(esperado))
                << "expected: " << esperado.toStdString() << "\nin: " << content.toStdString();
    }
}

TEST_P(QuotesDocumentsTest, TypedTextsAndCatalogueNamesAreEscapedWhileRowsStayHtml)
{
    // Parent 9100 is stored with the raw name, so coti_padre must be escaped when the document
    // looks it up.
    run({QStringLiteral("insert into COTI0001 (codigo, nombre) values (9100, %1)").arg(sql(kRaroTexto))});
    Tcoti_cliente coti(&db);
    coti.nombre = kRaroTexto;
    coti.observacion = kRaroTexto;
    coti.cliente = kRaroTexto;
    coti.padre = 9100;
    Trubro_facturacion &rubro = agrego_rubro(coti, 2);
    rubro.nombre_cliente = kRaroTexto;
    rubro.observaciones = kRaroTexto;
    rubro.moneda = kMonedaRara;
    // One line has the odd magnitude as condition and one has it as base ("por"). The concept's
    // line has it in both places. This covers every spot where a magnitude name reaches the page.
    rubro.calculo.add(Tlinea_calculo{kMagnitudRara, 0, 10, 0, 1, 0});
    rubro.calculo.add(Tlinea_calculo{0, 0, 0, 1, 2, kMagnitudRara});
    agrego_concepto(rubro, kRaro).lineas.add(Tlinea_calculo{kMagnitudRara, 0, 5, 2, 1, kMagnitudRara});

    const QString content = documento(coti, true);

    // No raw copy may survive anywhere, including inside the sentences built from magnitude names.
    EXPECT_FALSE(content.contains(kRaroTexto)) << content.toStdString();
    // cliente, nombre_coti, observa, coti_padre, nom_rubro, two sentences, observac,
    // nom_concepto, condicion and sobre of the calculation line.
    EXPECT_EQ(content.count(kRaroHtml), 11) << content.toStdString();
    // A type-1 line renders its value, then "por", then the base magnitude name, escaped.
    EXPECT_TRUE(content.contains(QStringLiteral("2.0000 por ") + kRaroHtml));
    EXPECT_TRUE(content.contains(QStringLiteral("|sign_moneda=&lt;&amp;&gt;|")));
    // The <br> between calculation sentences stays markup, so only inserted values are escaped,
    // not the rows' own HTML.
    EXPECT_TRUE(content.contains(QStringLiteral("<br>")));
    // The item row enters <#rubros> unescaped.
    EXPECT_TRUE(content.contains(QStringLiteral("|rubros=R[nom_rubro=")));
}

TEST_P(QuotesDocumentsTest, RtfFieldsAreFilledByNameWithoutRegardToCaseAndBlanks)
{
    // Field names match without regard to case and surrounding blanks. An empty value, like an
    // unknown name, removes the field.
    const CotiRtf rtf({{QStringLiteral("nombre"), QStringLiteral("TARIFA")},
                       {QStringLiteral("Cliente"), QStringLiteral("ACME {SA} \\ Ñandú")},
                       {QStringLiteral("fecha"), QString()}});
    const struct
    {
        const char *linea;
        const char *esperada;
    } lineas[] = {
        {"{\\b [nombre]}", "{\\b TARIFA}"},
        {"[NOMBRE]-[ Nombre ]-[nombre   ]", "TARIFA-TARIFA-TARIFA"},
        {"[cliente]", "ACME \\{SA\\} \\\\ \\u209?and\\u250?"},
        {"a[desconocido]b[fecha]c", "abc"},
        {"[ ] [] [dos palabras]", "[ ] [] [dos palabras]"},
    };
    QString plantilla_rtf;
    QString esperada;
    for (const auto &l : lineas) {
        // The template uses CRLF line ends. The expected output has LF only, so the check also
        // fixes how lines are rewritten.
        plantilla_rtf += QString::fromUtf8(l.linea) + QStringLiteral("\r\n");
        esperada += QString::fromUtf8(l.esperada) + QLatin1Char('\n');
    }
    escribe(plantilla(QStringLiteral("plantilla.rtf")), plantilla_rtf);
    const QString salida = plantilla(QStringLiteral("salida.rtf"));
    // The output starts with other content, so the first check proves that imprime replaces it.
    escribe(salida, QStringLiteral("contenido anterior"));

    ASSERT_TRUE(rtf.imprime(plantilla(QStringLiteral("plantilla.rtf")), salida));
    EXPECT_EQ(lee(salida), esperada);

    // A missing template returns false, yet the output file still exists and is empty.
    EXPECT_FALSE(rtf.imprime(plantilla(QStringLiteral("no_existe.rtf")), salida));
    EXPECT_TRUE(QFile::exists(salida));
    EXPECT_EQ(lee(salida), QString());
}

TEST_P(QuotesDocumentsTest, MailedPagesCarryTheirVariables)
{
    escribe(plantilla(QStringLiteral("mail.html")),
            QStringLiteral("cod=<#cod>|observa=<#observa>|usuario=<#usuario>|"
                           "opciones=<#NoAceptacion>|url=<#url_respuesta>|"
                           "si=<#url_aceptar>|no=<#url_rechazar>"));
    const QString opciones = QStringLiteral("<option value=\"01\">PRECIO</option>");
    const QString fecha = QStringLiteral("202612131015");
    const QString instalacion = SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    QDir().mkpath(SettingsLocation::systemDirectory());
    // Without a links secret in the installation file the page is refused with invalid_argument.
    EXPECT_THROW(PaginasCorreo::pedido_aprobacion(carpeta.path(), 14, 3, opciones, fecha),
                 std::invalid_argument)
        << "no page without the secret of the links";
    escribe(instalacion, QStringLiteral("[Instalacion]\nRespuestasSecreto=%1\n").arg(kSecreto));

    const QString pedido = PaginasCorreo::pedido_aprobacion(carpeta.path(), 14, 3, opciones, fecha);
    // The generated page's name starts with GES and ends with ".HTML".
    EXPECT_TRUE(QFileInfo(pedido).fileName().startsWith(QStringLiteral("GES")));
    EXPECT_TRUE(pedido.endsWith(QStringLiteral(".HTML")));
    const QString pagina = lee(pedido);
    EXPECT_TRUE(pagina.contains(QStringLiteral("cod=14|observa=|usuario=3|opciones=") + opciones
                                + QStringLiteral("|url=https://www.quorvanta.com/cotizaciones/respuesta|")));
    // Both links carry the same token (\1) and differ only in d=A or d=R. The & between parameters
    // is written as &amp;.
    const auto enlace = QRegularExpression(QStringLiteral(
        "\\|si=https://www\\.quorvanta\\.com/cotizaciones/respuesta\\?t=([A-Za-z0-9_.-]+)&amp;d=A\\|"
        "no=https://www\\.quorvanta\\.com/cotizaciones/respuesta\\?t=\\1&amp;d=R")).match(pagina);
    ASSERT_TRUE(enlace.hasMatch()) << pagina.toStdString();
    TokenRespuesta::Datos datos;
    // A verifier built with the same secret and 30 accepts the token at the current time. The
    // token carries the quotation code, the user and the request stamp that were passed in.
    EXPECT_EQ(TokenRespuesta(kSecreto.toUtf8(), 30)
                  .verifico(enlace.captured(1), QDateTime::currentSecsSinceEpoch(), datos),
              TokenRespuesta::Falla::Ninguna);
    EXPECT_EQ(datos.codigo, 14);
    EXPECT_EQ(datos.usuario, 3);
    EXPECT_EQ(datos.pedido, fecha);

    // A configured answer URL that already has a query gets the token appended with "&amp;"
    // instead of "?".
    escribe(instalacion, QStringLiteral("[Instalacion]\nRespuestasSecreto=%1\n"
                                        "ApprovalAnswerUrl=https://intranet/resp?a=1&b=2\n")
                             .arg(kSecreto));
    const QString otra = lee(PaginasCorreo::pedido_aprobacion(carpeta.path(), 14, 3, opciones, fecha));
    EXPECT_TRUE(otra.contains(QStringLiteral("|url=https://intranet/resp?a=1&amp;b=2|")));
    EXPECT_TRUE(otra.contains(QStringLiteral("|si=https://intranet/resp?a=1&amp;b=2&amp;t=")));
    QFile::remove(instalacion);

    escribe(plantilla(QStringLiteral("noti.html")),
            QStringLiteral("n=<#Nombre>|c=<#Cliente>|p=<#Padre>"));
    const QString anterior = QDir::currentPath();
    // aviso_extension takes no folder and finds noti.html in the current directory, so the folder
    // is made current around the call and the previous one restored.
    QDir::setCurrent(carpeta.path());
    const QString aviso = PaginasCorreo::aviso_extension(QStringLiteral("ACME 2026"), kRaroTexto,
                                                         QStringLiteral("TARIFA & CIA"));
    QDir::setCurrent(anterior);
    EXPECT_TRUE(lee(aviso).contains(QStringLiteral("n=ACME 2026|c=") + kRaroHtml
                                    + QStringLiteral("|p=TARIFA &amp; CIA")));
}

TEST_P(QuotesDocumentsTest, EveryDemoQuotationAndMailedPageFillsTheShippedTemplates)
{
    const QString dir = plantillas_reales();
    // Each demo quotation rendered with the shipped templates must leave no marker unfilled and
    // must show its escaped name and period.
    for (const int cod : demoCodes(false)) {
        SCOPED_TRACE(cod);
        ASSERT_TRUE(Cotizacion->cargo(cod));
        const QString content = Cotizacion->genero_coti(dir)->Content();
        EXPECT_TRUE(marcadores(content).isEmpty()) << content.toStdString();
        EXPECT_TRUE(content.contains(Cotizacion->nombre.toHtmlEscaped()));
        EXPECT_TRUE(content.contains(QStringLiteral("Despachos Aduaneros")));
        EXPECT_TRUE(content.contains(Cotizacion->vigencia().periodo()));
    }
    for (const int cod : demoCodes(true)) {
        SCOPED_TRACE(cod);
        ASSERT_TRUE(CotiCliente->cargo(cod));
        const QString content = CotiCliente->genero_coti_cli(dir)->Content();
        EXPECT_TRUE(marcadores(content).isEmpty()) << content.toStdString();
        EXPECT_TRUE(content.contains(CotiCliente->cliente.toHtmlEscaped()));
        EXPECT_TRUE(content.contains(CotiCliente->vigencia().periodo()));
    }
    QString opciones;
    // Fills the no-acceptance options so the <#NoAceptacion> marker is replaced. The ini file is
    // written only for the duration of the call.
    NoAceptacion->cargo_combo_html(opciones);
    const QString instalacion = SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    QDir().mkpath(SettingsLocation::systemDirectory());
    escribe(instalacion, QStringLiteral("[Instalacion]\nRespuestasSecreto=%1\n").arg(kSecreto));
    const QString pedido =
        lee(PaginasCorreo::pedido_aprobacion(dir, 1, 2, opciones, QStringLiteral("202612131015")));
    QFile::remove(instalacion);
    EXPECT_TRUE(marcadores(pedido).isEmpty()) << pedido.toStdString();
    EXPECT_TRUE(pedido.contains(QStringLiteral("/cotizaciones/respuesta?t=")));
    EXPECT_TRUE(pedido.contains(QStringLiteral("&amp;d=A\"")));
    EXPECT_TRUE(pedido.contains(QStringLiteral("&amp;d=R\"")));
}

TEST_P(QuotesDocumentsTest, ShippedTemplatesUseOnlyTheirVariables)
{
    // Only the listed variables may appear in each shipped template, and every template must use
    // at least one.
    const QStringList oficina{"oficina_nombre", "oficina_direccion", "oficina_cuit",
                              "oficina_telefono", "oficina_correo", "oficina_logo"};
    const QStringList pagina = QStringList{"nombre_coti", "tipo_oper", "oper", "suboper", "aduana",
                                           "via", "observa", "vigencia", "rubros", "codigo",
                                           "fecha", "vigencia_desde", "vigencia_hasta",
                                           "vigencia_texto"} +
                               oficina;
    const QStringList rubro{"nom_rubro", "modo", "sign_moneda", "minimo", "maximo", "valor",
                            "abr", "iva", "cofis", "observac", "conceptos", "minimo_texto",
                            "maximo_texto", "valor_texto", "fila_conceptos"};
    const QStringList concepto{"nom_concepto", "s_moneda", "monto", "sim", "sep", "ant",
                               "lineas_calculo", "monto_texto"};
    const QStringList calculo{"condicion", "desde", "hasta", "tipo_aplica", "valor", "es_sobre",
                              "sobre", "desde_texto", "hasta_texto", "rango_texto", "valor_texto"};
    const QStringList listado_rubro{"nom_rubro", "modo", "valor", "sign_moneda", "minimo", "maximo"};
    const QList<QPair<QString, QStringList>> plantillas{
        {"CotiEmpresa.html", pagina},
        {"CotiEmpresa.Rubro.html", rubro},
        {"CotiEmpresa.Concepto.html", concepto},
        {"CotiEmpresa.Calculo.html", calculo},
        {"CotiParticular.html", pagina + QStringList{"cliente", "coti_padre", "plazo", "liq_impuestos"}},
        {"CotiParticular.Rubro.html", rubro},
        {"CotiParticular.Concepto.html", concepto + QStringList{"liq_imp", "sobre"}},
        {"CotiParticular.Calculo.html", calculo},
        {"Listado.Cliente.html", {"cliente", "cotizaciones"}},
        {"Listado.Cliente.Cotizacion.html", {"nombre_cot", "rubros"}},
        {"Listado.Cliente.Cotizacion.Rubro.html", listado_rubro},
        {"mail.html", {"cod", "observa", "usuario", "NoAceptacion", "url_respuesta", "url_aceptar",
                       "url_rechazar", "resumen", "oficina_nombre"}},
        {"noti.html", {"Nombre", "Cliente", "Padre", "oficina_nombre"}},
    };
    for (const auto &[archivo, variables] : plantillas) {
        SCOPED_TRACE(archivo.toStdString());
        const QSet<QString> usadas = marcadores(lee(plantillas_reales() + QLatin1Char('/') + archivo));
        EXPECT_FALSE(usadas.isEmpty());
        for (const QString &usada : usadas)
            EXPECT_TRUE(variables.contains(usada)) << usada.toStdString();
    }
}

QM_INSTANTIATE_FOR_ENGINES(QuotesDocumentsTest);

namespace {

// The variables our own templates show the client, each level in its own brackets.
const QString kPaginaCliente = QStringLiteral(
    "P[codigo=<#codigo>|fecha=<#fecha>|desde=<#vigencia_desde>|hasta=<#vigencia_hasta>|"
    "vigencia=<#vigencia_texto>|rubros=<#rubros>]");
// Client-facing variables use the locale-formatted *_texto forms instead of the raw numbers.
const QString kRubroCliente = QStringLiteral(
    "R[min=<#minimo_texto>|max=<#maximo_texto>|valor=<#valor_texto>|conceptos=<#conceptos>]");
const QString kConceptoCliente = QStringLiteral("C[monto=<#monto_texto>|lineas=<#lineas_calculo>]");
const QString kCalculoCliente = QStringLiteral(
    "L[desde=<#desde_texto>|hasta=<#hasta_texto>|rango=<#rango_texto>|valor=<#valor_texto>]");
const QString kPaginaOficina = QStringLiteral(
    "P[nombre=<#oficina_nombre>|direccion=<#oficina_direccion>|cuit=<#oficina_cuit>|"
    "tel=<#oficina_telefono>|correo=<#oficina_correo>|logo=<#oficina_logo>]");

// The smallest PNG image: one pixel.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

// The expected row shows 35000 yen as "35.000", with no decimal part.
constexpr int kYen = 392;     // no decimals
// Amounts in this currency show three decimals: 12.5 becomes "12,500" and -3 becomes "-3,000".
constexpr int kDinar = 414;   // Kuwaiti dinar: three decimals

TDateTime dia(int anio, int mes, int d)
{
    return TDateTime::fromDate(QDate(anio, mes, d));
}

}  // namespace

class QuotesClientDocumentTest : public QuotesDocumentsTest
{
protected:
    void TearDown() override
    {
        // The ini file is removed after every test, so office settings, logo and secret never
        // carry into the next one.
        QFile::remove(instalacion());
        QuotesDocumentsTest::TearDown();
    }

    // Lower levels default to empty templates, so a test about the page alone gets empty rows.
    void plantillas(const QString &pagina, const QString &rubro = QString(),
                    const QString &concepto = QString(), const QString &calculo = QString())
    {
        for (const QString &prefijo : {QStringLiteral("CotiEmpresa"), QStringLiteral("CotiParticular")}) {
            escribe(plantilla(prefijo + QStringLiteral(".html")), pagina);
            escribe(plantilla(prefijo + QStringLiteral(".Rubro.html")), rubro);
            escribe(plantilla(prefijo + QStringLiteral(".Concepto.html")), concepto);
            escribe(plantilla(prefijo + QStringLiteral(".Calculo.html")), calculo);
        }
    }

    static QString instalacion()
    {
        return SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    }

    // The installation's file as an administrator writes it by hand.
    static void instalacion_escrita(const QString &lineas)
    {
        // The ini file is rewritten whole each time, so settings from an earlier call within the
        // same test do not persist.
        QDir().mkpath(SettingsLocation::systemDirectory());
        escribe(instalacion(), QStringLiteral("[Instalacion]\n") + lineas);
    }
};

TEST_P(QuotesClientDocumentTest, CodeDateValidityAndAmountsAsTheClientReadsThem)
{
    // Under es_UY the thousands separator is '.' and the decimal separator is ','. So 1234.5 reads
    // "1.234,50" and 1000000 reads "1.000.000,00".
    const PuestoConLocale puesto("es_UY");  // the office in Montevideo
    plantillas(kPaginaCliente, kRubroCliente, kConceptoCliente, kCalculoCliente);
    Tcoti_cliente coti(&db);
    coti.codigo = 42;
    coti.fecha = dia(2025, 12, 15);
    coti.vigencia_desde = dia(2026, 1, 1);
    coti.vigencia_hasta = dia(2026, 12, 31);
    Trubro_facturacion &pesos = agrego_rubro(coti, 0);
    pesos.minimo = 1234.5;
    pesos.maximo = 1000000;
    pesos.calculo.add(Tlinea_calculo{0, 0, 0, 0, 150, 0});
    // A "to" of 9999999999 renders as "en adelante" instead of a number. The percentage 1.5
    // becomes "1,5 %".
    pesos.calculo.add(Tlinea_calculo{kValorCif, 10000, 9999999999.0, 2, 1.5, kValorFob});
    Tlinea_rubro &yenes = agrego_concepto(pesos, kFlete);
    yenes.moneda = kYen;
    yenes.maximo = 35000;
    yenes.lineas.add(Tlinea_calculo{kValorCif, 0, 1000, 1, 12, kValorFob});
    // A type-2 line without a condition leaves its range empty and shows only "0,125 %".
    yenes.lineas.add(Tlinea_calculo{0, 0, 0, 2, 0.125, kValorFob});
    Trubro_facturacion &dinares = agrego_rubro(coti, 0);
    dinares.moneda = kDinar;
    dinares.minimo = 12.5;
    dinares.maximo = -3;

    for (const bool particular : {false, true}) {
        SCOPED_TRACE(particular);
        const QString content = documento(coti, particular);
        for (const QString &esperado :
             {QStringLiteral("P[codigo=42|fecha=15/12/2025|desde=01/01/2026|hasta=31/12/2026|"
                             "vigencia=del 01/01/2026 al 31/12/2026|rubros="),
              QStringLiteral("R[min=1.234,50|max=1.000.000,00|valor=valor fijo 150,00<br>Si VALOR "
                             "CIF desde 10.000,00 en adelante: 1,5 % sobre VALOR FOB|conceptos="),
              QStringLiteral("C[monto=35.000|lineas=") +
                  dos_filas(QStringLiteral("L[desde=0|hasta=1.000|rango=desde 0 hasta 1.000|valor=12]"),
                            QStringLiteral("L[desde=|hasta=|rango=|valor=0,125 %]")),
              QStringLiteral("R[min=12,500|max=-3,000|valor=|conceptos=]")})
            EXPECT_TRUE(content.contains(esperado))
                << "expected: " << esperado.toStdString() << "\nin: " << content.toStdString();
    }

    // An unsaved quotation has no code or date, and a missing end reads "sin vencimiento".
    Tcoti_cliente nueva(&db);  // not yet saved, valid from a day on
    nueva.vigencia_desde = dia(2026, 3, 1);
    EXPECT_TRUE(documento(nueva, true).startsWith(
        QStringLiteral("P[codigo=|fecha=|desde=01/03/2026|hasta=sin vencimiento|"
                       "vigencia=desde 01/03/2026, sin vencimiento|rubros=]")));
    EXPECT_TRUE(documento(Tcoti_cliente(&db), false).startsWith(
        QStringLiteral("P[codigo=|fecha=|desde=|hasta=sin vencimiento|vigencia=sin vencimiento|")));
}

TEST_P(QuotesClientDocumentTest, TheOfficeComesFromTheInstallationEscaped)
{
    plantillas(kPaginaOficina);
    const Tcoti_cliente coti(&db);
    // When the installation names no office, the name is "Despachos Aduaneros" and the other
    // fields are empty.
    EXPECT_TRUE(documento(coti, false).startsWith(
        QStringLiteral("P[nombre=Despachos Aduaneros|direccion=|cuit=|tel=|correo=|logo=]")))
        << "an installation that names no office";

    instalacion_escrita(QStringLiteral(
        "OficinaNombre=<script>alert('x')</script> & Cia\n"
        "OficinaDireccion=Av. 18 de Julio 1234, piso 2, Montevideo\n"
        "OficinaCuit=21 123456 0018\n"
        "OficinaTelefono=<img src=x onerror=alert(1)>\n"
        "OficinaCorreo=\"<b>cotizaciones@despachos.example</b>\"\n"));
    const QString content = documento(coti, true);
    // Each office field is HTML-escaped on its way to the page. Plain text such as the address
    // passes unchanged.
    EXPECT_TRUE(content.startsWith(QStringLiteral(
        "P[nombre=&lt;script&gt;alert('x')&lt;/script&gt; &amp; Cia|"
        "direccion=Av. 18 de Julio 1234, piso 2, Montevideo|cuit=21 123456 0018|"
        "tel=&lt;img src=x onerror=alert(1)&gt;|"
        "correo=&lt;b&gt;cotizaciones@despachos.example&lt;/b&gt;|logo=]")))
        << content.toStdString();
}

TEST_P(QuotesClientDocumentTest, OnlyAReadableImageWithinTheBoundBecomesTheLogo)
{
    plantillas(kPaginaOficina);
    QByteArray en_el_limite = kPng;
    // The PNG padded with zero bytes up to kLogoMaximo is still accepted. One byte more exceeds
    // the bound.
    en_el_limite.resize(IdentidadOficina::kLogoMaximo, '\0');
    QByteArray pasado = en_el_limite + QByteArray(1, '\0');
    const QString fifo = plantilla(QStringLiteral("logo-fifo.png"));
    // A named pipe with mode 0600, used as a logo path that is not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto archivo = [this](const char *nombre, const QByteArray &datos) {
        QFile f(plantilla(QLatin1String(nombre)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return f.fileName();
    };
    const QString enorme = archivo("enorme.png", kPng);
    // 1 << 30 bytes, far over the bound, made without writing the data.
    ASSERT_TRUE(QFile::resize(enorme, qint64(1) << 30));  // sparse: nothing written
    const QString img_png = QStringLiteral("<img class=\"logo\" src=\"data:image/png;base64,");
    const struct
    {
        QString ruta;
        QString logo;  // the start of oficina_logo
    } casos[] = {
        {archivo("logo.png", kPng), img_png + QString::fromLatin1(kPng.toBase64()) +
                                        QStringLiteral("\" alt=\"Despachos del Plata &amp; Cia\">]")},
        {archivo("logo.jpeg", QByteArray("\xff\xd8\xff\xe0JFIF", 8)),
         QStringLiteral("<img class=\"logo\" src=\"data:image/jpeg;base64,")},
        {archivo("limite.png", en_el_limite), img_png},
        {archivo("pasado.png", pasado), QStringLiteral("]")},
        {enorme, QStringLiteral("]")},
        {archivo("logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" onload=\"alert(1)\"/>"),
         QStringLiteral("]")},
        {archivo("vacio.png", QByteArray()), QStringLiteral("]")},
        {plantilla(QStringLiteral("no-existe.png")), QStringLiteral("]")},
        {carpeta.path(), QStringLiteral("]")},
        {fifo, QStringLiteral("]")},
        {QStringLiteral("/dev/zero"), QStringLiteral("]")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ruta.toStdString());
        // Every case rewrites the installation file with a different logo path. A rejected logo
        // leaves oficina_logo empty, so the page continues straight to "]".
        instalacion_escrita(QStringLiteral("OficinaNombre=Despachos del Plata & Cia\nOficinaLogo=") +
                            caso.ruta + QLatin1Char('\n'));
        const QString content = documento(Tcoti_cliente(&db), false);
        const QString inicio = QStringLiteral("P[nombre=Despachos del Plata &amp; Cia|direccion=|"
                                              "cuit=|tel=|correo=|logo=");
        EXPECT_TRUE(content.startsWith(inicio + caso.logo)) << content.left(200).toStdString();
    }
}

TEST_P(QuotesClientDocumentTest, TheApprovalRequestSummarisesTheQuotationEscaped)
{
    const PuestoConLocale puesto("es_UY");  // the office in Montevideo
    escribe(plantilla(QStringLiteral("mail.html")),
            QStringLiteral("cod=<#cod>|oficina=<#oficina_nombre>|resumen=<#resumen>|fin"));
    instalacion_escrita(QStringLiteral("RespuestasSecreto=%1\nOficinaNombre=Despachos del Plata\n")
                            .arg(kSecreto));
    Tcoti_cliente coti(&db);
    coti.nombre = QStringLiteral("<script>alert(1)</script>");
    coti.cliente = kRaroTexto;
    coti.vigencia_desde = dia(2026, 3, 1);
    Trubro_facturacion &rubro = agrego_rubro(coti, 0);
    rubro.minimo = 1234.5;
    rubro.maximo = 25000;
    rubro.calculo.add(Tlinea_calculo{kValorCif, 10000, 9999999999.0, 2, 1.5, kValorFob});
    Trubro_facturacion &raro = agrego_rubro(coti, 2);
    raro.nombre_cliente = kRaroTexto;
    raro.moneda = kMonedaRara;

    // The summary comes from ResumenCotizacion and is handed in whole. The options argument is
    // left empty for this page.
    const QString pagina = lee(PaginasCorreo::pedido_aprobacion(
        carpeta.path(), 14, 3, QString(), QStringLiteral("202612131015"),
        ResumenCotizacion().particular(coti)));

    EXPECT_TRUE(pagina.contains(QStringLiteral("cod=14|oficina=Despachos del Plata|resumen=<table")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<script")));
    EXPECT_FALSE(pagina.contains(kRaroTexto));
    for (const QString &esperado :
         {QStringLiteral(">&lt;script&gt;alert(1)&lt;/script&gt;</td>"),
          QStringLiteral(">Cliente</td><td>") + kRaroHtml + QStringLiteral("</td>"),
          QStringLiteral(">desde 01/03/2026, sin vencimiento</td>"),
          QStringLiteral(">HONORARIOS</td>"), QStringLiteral(">$</td>"),
          QStringLiteral(">1.234,50</td>"), QStringLiteral(">25.000,00</td>"),
          QStringLiteral(">Si VALOR CIF desde 10.000,00 en adelante: 1,5 % sobre VALOR FOB</td>"),
          QStringLiteral(">") + kRaroHtml + QStringLiteral("</td>"),
          QStringLiteral(">&lt;&amp;&gt;</td>")})
        EXPECT_TRUE(pagina.contains(esperado)) << esperado.toStdString() << "\n" << pagina.toStdString();
    // The page ends with the template's text followed by "\r\n".
    EXPECT_TRUE(pagina.endsWith(QStringLiteral("</table>|fin\r\n")));

    Tcoti_cliente general(&db);
    // A general summary has no client row, and a quotation without items reads "Sin rubros de
    // facturación.".
    const QString resumen = ResumenCotizacion().general(general);
    EXPECT_FALSE(resumen.contains(QStringLiteral(">Cliente<")));
    EXPECT_TRUE(resumen.contains(QStringLiteral(">sin vencimiento</td>")));
    EXPECT_TRUE(resumen.contains(QStringLiteral("Sin rubros de facturación.")));
}

// The fixture runs once per engine, like the rest of the file.
QM_INSTANTIATE_FOR_ENGINES(QuotesClientDocumentTest);
