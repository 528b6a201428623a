// Every kind of document rendered to PDF from the demo quotations and read back with poppler.
#include "cotizaciones_globales.h"
#include "generador_pdf.h"
#include "globales.h"
#include "genero_reporte.h"
#include "listado_coti_cliente.h"
#include "margenes_pagina.h"
#include "pdf_leido.h"
#include "quotes_fixture.h"
#include "settings_location.h"
#include "../ui/puesto_con_locale.h"
#include "tcoti_cliente.h"
#include "tcotizacion.h"
#include "tpagebuffer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <stdexcept>


namespace {

// The template folder under the tree named by QM_SOURCE_DIR; when the variable is unset the path
// becomes /templates.
QString plantillas()
{
    return qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/templates");
}

// The texts of the cells that hold a name or an amount in the document, as a reader sees them.
QStringList nombres_e_importes(const QString &html)
{
    // Matches only td cells of class nombre or n with no nested tags; static so the pattern is
    // compiled once, and each capture is decoded from entities and its whitespace collapsed to
    // compare with the PDF's text.
    static const QRegularExpression kCelda(
        QStringLiteral("<td class=\"(?:nombre|n)\">([^<]+)</td>"));
    QStringList textos;
    for (const QRegularExpressionMatch &celda : kCelda.globalMatch(html))
        textos << QTextDocumentFragment::fromHtml(celda.captured(1)).toPlainText().simplified();
    return textos;
}

PdfLeido pdf_de(const TPageBuffer &pagina)
{
    // Saves the page as an .HTML document, renders that file to PDF and parses the resulting
    // bytes.
    return PdfLeido::de_bytes(GeneradorPdf().pdf_de(pagina.SaveContent(QStringLiteral(".HTML"))));
}

// Every name and amount of the document is in its PDF, on A4 pages.
void espero_todo_en_el_pdf(const TPageBuffer &pagina)
{
    // The texts come from the substituted HTML before rendering, so any name or amount lost on the
    // way to the PDF shows up.
    const QStringList textos = nombres_e_importes(pagina.Content());
    const PdfLeido pdf = pdf_de(pagina);
    EXPECT_TRUE(pdf.tamano().endsWith(QStringLiteral("(A4)"))) << pdf.tamano().toStdString();
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(textos.isEmpty());
    for (const QString &texto : textos)
        EXPECT_TRUE(pdf.contiene(texto)) << texto.toStdString();
}

constexpr int kCienRubros = 100;

// Tops the quotation up to kCienRubros items, starting after those it already has; each new item
// gets a distinct name and distinct minimum and maximum amounts.
void armo_cien_rubros(Tcotizacion &coti)
{
    for (int i = coti.rubros.count(); i < kCienRubros; ++i) {
        Trubro_facturacion &rubro = coti.rubros.add().rubro;
        rubro.nombre_cliente = QStringLiteral("RUBRO %1 FIN").arg(i);
        rubro.minimo = 1000 + i;
        rubro.maximo = 5000 + i;
    }
}

// The top line of the items' header row, as laid out on the page.
const QRegularExpression kCabeceraRubros(
    QStringLiteral("Rubro +Liquidación +Moneda +Mínimo +Máximo +Valor +Abre +IVA"));

}  // namespace

using PdfDocumentsTest = QuotesTest;

TEST_P(PdfDocumentsTest, QuotationDocumentsAndTheClientListingKeepEveryNameAmountAndClient)
{
    for (const int cod : demoCodes(false)) {
        SCOPED_TRACE(cod);
        // Each demo quotation is loaded by its code, rendered and checked.
        ASSERT_TRUE(Cotizacion->cargo(cod));
        espero_todo_en_el_pdf(*Cotizacion->genero_coti(plantillas()));
    }
    QString cliente_con_aceptadas;
    for (const int cod : demoCodes(true)) {
        SCOPED_TRACE(cod);
        ASSERT_TRUE(CotiCliente->cargo(cod));
        const std::unique_ptr<TPageBuffer> pagina = CotiCliente->genero_coti_cli(plantillas());
        espero_todo_en_el_pdf(*pagina);
        EXPECT_TRUE(pdf_de(*pagina).contiene(CotiCliente->cliente));
        // The last client seen with an accepted quotation is kept for the listing below, and the
        // assert after the loop requires one.
        if (CotiCliente->estado == Tcotizacion::ACEPTADA)
            cliente_con_aceptadas = CotiCliente->cliente;
    }
    ASSERT_FALSE(cliente_con_aceptadas.isEmpty());
    const QString anterior = QDir::currentPath();
    // The listing is generated with the template folder as the current folder; no assertion sits
    // between the two calls, so a failed check cannot leave the folder changed.
    QDir::setCurrent(plantillas());
    const std::unique_ptr<TPageBuffer> listado =
        ListadoCotiCliente(DbCoti).genero(cliente_con_aceptadas);
    QDir::setCurrent(anterior);
    espero_todo_en_el_pdf(*listado);
    EXPECT_TRUE(pdf_de(*listado).contiene(cliente_con_aceptadas));
}

TEST_P(PdfDocumentsTest, HundredItemsRepeatTheHeaderOnEveryPageWithinTheTemplatesMargins)
{
    ASSERT_TRUE(Cotizacion->cargo(demoCodes(false).first()));
    // The first demo quotation is topped up to 100 items so its table spans at least three pages.
    armo_cien_rubros(*Cotizacion);
    const std::unique_ptr<TPageBuffer> pagina = Cotizacion->genero_coti(plantillas());
    const PdfLeido pdf = pdf_de(*pagina);

    ASSERT_GE(pdf.paginas().size(), 3);
    for (int i = 0; i < pdf.paginas().size(); ++i)
        EXPECT_TRUE(pdf.paginas().at(i).contains(kCabeceraRubros)) << "page " << i + 1;
    for (int i = 0; i < kCienRubros; ++i) {
        const QString nombre = Cotizacion->rubros.getItem(i).rubro.nombre_cliente;
        EXPECT_TRUE(pdf.contiene(nombre)) << nombre.toStdString();
    }
    // The template's left margin is 12 mm: 34 points.
    EXPECT_NEAR(pdf.margen_izquierdo(), 12 * 72 / 25.4, 2);
    // Only the items with concepts head a table of concepts.
    int cabeceras_conceptos = 0;
    // Counts every occurrence of the concept table's heading word across the pages' text.
    for (const QString &texto : pdf.paginas())
        cabeceras_conceptos += texto.count(QStringLiteral("Anticipa"));
    int con_conceptos = 0;
    // One heading expected per item that has at least one concept.
    for (int i = 0; i < Cotizacion->rubros.count(); ++i)
        con_conceptos += Cotizacion->rubros.getItem(i).rubro.conceptos.count() > 0 ? 1 : 0;
    EXPECT_EQ(cabeceras_conceptos, con_conceptos);
}

TEST_P(PdfDocumentsTest, TheListingReportIsReadBackWithItsRows)
{
    // A two-column report of every demo code with its name: the code as the row's first cell and
    // the name as its sub-item.
    ReportSection seccion;
    seccion.columns = {{QStringLiteral("Código")}, {QStringLiteral("Nombre")}};
    for (const int cod : demoCodes(false))
        seccion.list.add(QString::number(cod)).subItems << Cotizacion->doy_nombre(cod);
    const QString html = genero_reporte(QStringLiteral("Listado"), QStringLiteral("Cotizaciones"),
                                        {seccion}, false);
    const PdfLeido pdf = PdfLeido::de_bytes(GeneradorPdf().pdf_de(html));
    EXPECT_TRUE(pdf.tamano().endsWith(QStringLiteral("(A4)")));
    for (const int cod : demoCodes(false))
        EXPECT_TRUE(pdf.contiene(Cotizacion->doy_nombre(cod))) << cod;
}

// What a client files: the quotation's code, date and validity, the office that makes it, the
// amounts as the office writes them and a place to sign the acceptance.
TEST_P(PdfDocumentsTest, DemoDocumentsCarryTheOfficeCodeValidityAmountsAndAcceptance)
{
    // The expected amounts below use a dot for thousands and a comma for decimals, as written
    // under this locale.
    const PuestoConLocale puesto("es_UY");  // the office in Montevideo
    QTemporaryDir carpeta;
    // A small generated PNG serves as the office logo; the page must embed it and the PDF must
    // hold exactly one image.
    QImage logo(240, 60, QImage::Format_RGB32);
    logo.fill(QColor(0x1f, 0x3a, 0x5f));
    QPainter(&logo).fillRect(20, 15, 60, 30, Qt::white);
    const QString ruta_logo = carpeta.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(ruta_logo));
    // The installation settings file goes in the system settings folder, made first if missing,
    // and is removed after the checks.
    QDir().mkpath(SettingsLocation::systemDirectory());
    const QString instalacion = SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    QFile ini(instalacion);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Each Oficina key fills one office detail shown on both documents, and the logo key takes the
    // encoded file path.
    ini.write("[Instalacion]\nOficinaNombre=Despachos del Plata\n"
              "OficinaDireccion=Rinc\xc3\xb3n 487, oficina 301, Montevideo\n"
              "OficinaCuit=21 456789 0012\nOficinaTelefono=+598 2915 0000\n"
              "OficinaCorreo=cotizaciones@despachosdelplata.example\nOficinaLogo=" +
              QFile::encodeName(ruta_logo) + "\n");
    ini.close();

    // Quotation 1 and client quotation 9 are the demo records whose dates, validity and amounts
    // are listed below.
    ASSERT_TRUE(Cotizacion->cargo(1));
    ASSERT_TRUE(CotiCliente->cargo(9));
    // Each document is paired with the texts only it must show; the office details and acceptance
    // lines in comunes are required of both.
    const struct
    {
        std::unique_ptr<TPageBuffer> pagina;
        QStringList textos;
    } documentos[] = {
        {Cotizacion->genero_coti(plantillas()),
         {QStringLiteral("N.º 1 · 15/12/2025"), QStringLiteral("del 01/01/2026 al 31/12/2026"),
          QStringLiteral("1.500,00"),
          QStringLiteral("Si VALOR CIF desde 10.000,00 en adelante: 1,5 % sobre VALOR CIF")}},
        {CotiCliente->genero_coti_cli(plantillas()),
         {QStringLiteral("N.º 9 · 12/01/2026"), QStringLiteral("del 15/01/2026 al 31/12/2026"),
          QStringLiteral("1.300,00"), QStringLiteral("IMPORTADORA DEL ESTE S.A."),
          QStringLiteral("Si VALOR CIF desde 10.000,00 en adelante: 1,3 % sobre VALOR CIF")}},
    };
    for (const auto &documento : documentos) {
        SCOPED_TRACE(documento.textos.first().toStdString());
        const QString html = documento.pagina->Content();
        // The logo is embedded in the HTML as a base64 PNG data URI, not linked by path.
        EXPECT_TRUE(html.contains(QStringLiteral("<img class=\"logo\" src=\"data:image/png;base64,")));
        EXPECT_FALSE(html.contains(QStringLiteral("9999999999")));
        const PdfLeido pdf = pdf_de(*documento.pagina);
        const QStringList comunes{QStringLiteral("Despachos del Plata"),
                                  QStringLiteral("Rincón 487, oficina 301, Montevideo"),
                                  QStringLiteral("CUIT 21 456789 0012"),
                                  QStringLiteral("cotizaciones@despachosdelplata.example"),
                                  QStringLiteral("Aceptación del cliente: presto conformidad"),
                                  QStringLiteral("Firma"),
                                  QStringLiteral("Aclaración")};
        // comunes + documento.textos joins the two lists, so every text is checked in every
        // document.
        for (const QString &texto : comunes + documento.textos)
            EXPECT_TRUE(pdf.contiene(texto)) << texto.toStdString();
        EXPECT_FALSE(pdf.contiene(QStringLiteral("9999999999")));
        EXPECT_EQ(pdf.imagenes(), 1);  // the logo
    }
    QFile::remove(instalacion);
}

// Settings and names that hold markup are shown as text; a logo that is not there is no image.
TEST_P(PdfDocumentsTest, HostileOfficeSettingsAndNamesAreShownAsTextWithoutABrokenLogo)
{
    QDir().mkpath(SettingsLocation::systemDirectory());
    const QString instalacion = SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    QFile ini(instalacion);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Markup in the office name and CUIT, and a logo path that does not exist; the quotation's
    // name gets markup too.
    ini.write("[Instalacion]\nOficinaNombre=<script>alert(1)</script> Plata\n"
              "OficinaCuit=<b>21</b>\nOficinaLogo=/no/existe/logo.png\n");
    ini.close();
    ASSERT_TRUE(Cotizacion->cargo(1));
    Cotizacion->nombre = QStringLiteral("<img src=x onerror=alert(2)> TARIFA");

    const std::unique_ptr<TPageBuffer> pagina = Cotizacion->genero_coti(plantillas());
    const PdfLeido pdf = pdf_de(*pagina);
    QFile::remove(instalacion);

    // No <img> anywhere in the HTML: the missing logo gives no image tag and the one in the name
    // is escaped.
    EXPECT_FALSE(pagina->Content().contains(QStringLiteral("<img")));
    // The PDF shows the markup as literal text, so it was escaped rather than interpreted.
    for (const QString &texto : {QStringLiteral("<script>alert(1)</script> Plata"),
                                 QStringLiteral("CUIT <b>21</b>"),
                                 QStringLiteral("<img src=x onerror=alert(2)> TARIFA")})
        EXPECT_TRUE(pdf.contiene(texto)) << texto.toStdString();
    EXPECT_EQ(pdf.imagenes(), 0);
}

// Only the SQLite engine is run, and engineName names the instance.
INSTANTIATE_TEST_SUITE_P(SQLite, PdfDocumentsTest, ::testing::Values(Engine::SQLite), engineName);

// Hostile and broken inputs: nothing half-written, a reason in Spanish, a bounded wait.
class GeneradorPdfTest : public ::testing::Test
{
protected:
    // Writes contenido to a file in the temporary folder and returns its path; a failed open is
    // recorded as a test failure, but the path is still returned.
    QString escribo(const QString &nombre, const QByteArray &contenido) const
    {
        const QString ruta = carpeta.filePath(nombre);
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
        return ruta;
    }

    // Runs accion and returns the message of the runtime_error it throws, or an empty string when
    // it throws nothing; other exception types propagate.
    static QString error_de(const std::function<void()> &accion)
    {
        try {
            accion();
        } catch (const std::runtime_error &error) {
            return QString::fromStdString(error.what());
        }
        return QString();
    }

    QTemporaryDir carpeta;
    // carpeta is declared before documento, so the folder already exists when this initializer
    // writes doc.html into it.
    QString documento = escribo(QStringLiteral("doc.html"), "<html><body>Hola</body></html>");
};

TEST_F(GeneradorPdfTest, AFolderThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    // A plain file stands where the destination's folder should be, so the PDF cannot be created.
    const QString no_carpeta = escribo(QStringLiteral("archivo"), "no es una carpeta");
    const QString destino = no_carpeta + QStringLiteral("/doc.pdf");

    const QString error = error_de([&] { GeneradorPdf().genero(documento, destino); });

    EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo grabar el PDF ") + destino))
        << error.toStdString();
    // Only the two files the test wrote remain, hidden ones included: no partial or temporary PDF
    // was left.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("archivo"), QStringLiteral("doc.html")}));
}

TEST_F(GeneradorPdfTest, AFailedRenderingLeavesThePreviousPdfWhole)
{
    // An existing PDF stands at the destination; rendering a missing document must fail without
    // touching it.
    const QString destino = escribo(QStringLiteral("anterior.pdf"), "%PDF anterior");
    const QString faltante = carpeta.filePath(QStringLiteral("no-existe.html"));

    const QString error = error_de([&] { GeneradorPdf().genero(faltante, destino); });

    EXPECT_EQ(error, QStringLiteral("No se puede leer el documento %1 para generar el PDF.")
                         .arg(faltante));
    QFile anterior(destino);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("%PDF anterior"));
}

// A document far larger than the engine can lay out and print in the time it is given.
TEST_F(GeneradorPdfTest, AnEngineThatDoesNotFinishInTimeIsAbandoned)
{
    QByteArray filas;
    // 20000 rows make a document that cannot be laid out within the 50 ms given below.
    for (int i = 0; i < 20000; ++i)
        filas += "<tr><td>RUBRO " + QByteArray::number(i) + "</td><td>100.00</td></tr>";
    const QString grande = escribo(QStringLiteral("grande.html"),
                                   "<html><body><table>" + filas + "</table></body></html>");
    const QString destino = carpeta.filePath(QStringLiteral("grande.pdf"));

    // The timeout goes to the constructor, and the message states it in seconds, 50 ms as 0.05.
    const QString error = error_de(
        [&] { GeneradorPdf(std::chrono::milliseconds(50)).genero(grande, destino); });

    EXPECT_EQ(error, QStringLiteral("El PDF de %1 no se terminó de generar en 0.05 segundos.")
                         .arg(grande));
    // The abandoned rendering leaves no file at the destination.
    EXPECT_FALSE(QFile::exists(destino));
}

TEST(MargenesPaginaTest, TheFirstPageRuleGivesTheMarginsAsCssSpreadsThem)
{
    // Margins in mm follow the CSS shorthand: one value for all sides, two for vertical then
    // horizontal, three for top, sides and bottom, four for top, right, bottom, left; 72pt, 1in
    // and 96px are each 25.4 mm and 1cm is 10 mm. A unitless or negative value, five values, or no
    // @page margin gives the default.
    const struct
    {
        const char *html;
        QMarginsF margenes;  // left, top, right, bottom in mm
    } casos[] = {
        {"@page { size: A4 portrait; margin: 15mm 12mm 18mm 12mm; }", {12, 15, 12, 18}},
        {"@page{margin:1cm}", {10, 10, 10, 10}},
        {"@page { margin: 10mm 20mm }", {20, 10, 20, 10}},
        {"@page { margin: 0 72pt 1in }", {25.4, 0, 25.4, 25.4}},
        {"@PAGE { MARGIN: 96PX; }", {25.4, 25.4, 25.4, 25.4}},
        {"body { margin: 3mm } @page { size: A4 }", MargenesPagina::kPorDefecto},
        {"@page { margin: 5 }", MargenesPagina::kPorDefecto},
        {"@page { margin: -5mm }", MargenesPagina::kPorDefecto},
        {"@page { margin: 1mm 2mm 3mm 4mm 5mm }", MargenesPagina::kPorDefecto},
        {"", MargenesPagina::kPorDefecto},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.html);
        // Each side is compared within 0.01 mm.
        const QMarginsF m = MargenesPagina::de_html(QString::fromUtf8(caso.html));
        EXPECT_NEAR(m.left(), caso.margenes.left(), 0.01);
        EXPECT_NEAR(m.top(), caso.margenes.top(), 0.01);
        EXPECT_NEAR(m.right(), caso.margenes.right(), 0.01);
        EXPECT_NEAR(m.bottom(), caso.margenes.bottom(), 0.01);
    }
}
