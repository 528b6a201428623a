// The report of a client's accepted quotations, from templates of the working folder.
#include "listado_coti_cliente.h"
#include "quotes_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writeTemplate(const QString &name, const char *text)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class QuotesClientListingTest : public QuotesTest
{
protected:
    void SetUp() override
    {
        QuotesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The starting directory is saved before switching, so TearDown can put it back. The
        // relative template names and the report's template lookup both depend on the temporary
        // folder being current.
        previous = QDir::currentPath();
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        // Three template levels are written: the client page, one row per quotation, and one row
        // per item. The markers <#cotizaciones> and <#rubros> receive the joined rows of the next
        // level down, as the expected pages below show.
        writeTemplate("Listado.Cliente.html", "<#cliente>:<#cotizaciones>");
        writeTemplate("Listado.Cliente.Cotizacion.html", "[<#nombre_cot>:<#rubros>]");
        writeTemplate("Listado.Cliente.Cotizacion.Rubro.html",
                      "(<#nom_rubro>|<#modo>|<#valor>|<#sign_moneda>|<#minimo>|<#maximo>)");
        // Sets the sign of currency 840 to "U$S", the text the expected item rows show in their
        // sign field.
        run({QStringLiteral("update D0000010 set signo = 'U$S' where codigo = 840")});
    }

    // The directory is restored before the base TearDown, so no later test runs inside a folder
    // that is about to be deleted.
    void TearDown() override
    {
        QDir::setCurrent(previous);
        QuotesTest::TearDown();
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_P(QuotesClientListingTest, AcceptedQuotationsByNameWithTheirItemsAndRules)
{
    // The client has two quotations in the listing. Quotation rows and item rows are joined by
    // "\r\n\r\n", and the page ends with "\r\n". An item without a rule (GASTOS PORTUARIOS) shows
    // an empty value and an empty sign.
    const QString page = ListadoCotiCliente(&db).genero(QStringLiteral("IMPORTADORA DEL ESTE S.A."))
                             ->Content();
    EXPECT_EQ(page,
              QStringLiteral(
                  "IMPORTADORA DEL ESTE S.A.:"
                  "[IMPORTADORA DEL ESTE - MARÍTIMA 2025:(HONORARIOS PROFESIONALES|"
                  "a) Monto establecido en el rubro|1.2500% sobre VALOR CIF|U$S|125.00|1250.00)]"
                  "\r\n\r\n"
                  "[IMPORTADORA DEL ESTE - MARÍTIMA 2026:(HONORARIOS PROFESIONALES|"
                  "a) Monto establecido en el rubro|Si VALOR CIF desde 0 hasta 10000, valor fijo "
                  "  130.0000<br>Si VALOR CIF desde 10000 hasta --,     1.3000% sobre VALOR CIF|"
                  "U$S|130.00|1300.00)\r\n\r\n"
                  "(GASTOS PORTUARIOS|c) Suma de gastos imputados|||0.00|0.00)]\r\n"));
}

TEST_P(QuotesClientListingTest, ClientsWithoutAcceptedQuotationsAndTypedTextsAreEscaped)
{
    // Quotation 12 is moved to a client whose name and quotation name contain markup, and is given
    // state 2, which puts it in that client's listing.
    run({QStringLiteral("update COTI0001 set cliente = 'A & <B>', estado = 2, nombre = '<i>x</i>' "
                        "where codigo = 12")});
    // This client has nothing left to list, so the page is only the name, the colon and the
    // closing "\r\n".
    EXPECT_EQ(ListadoCotiCliente(&db).genero(QStringLiteral("VIÑEDOS DE CANELONES S.R.L."))->Content(),
              QStringLiteral("VIÑEDOS DE CANELONES S.R.L.:\r\n"));
    const QString page = ListadoCotiCliente(&db).genero(QStringLiteral("A & <B>"))->Content();
    EXPECT_TRUE(page.startsWith(QStringLiteral("A &amp; &lt;B&gt;:[&lt;i&gt;x&lt;/i&gt;:(ALMACENAJE|")))
        << page.toStdString();
}

// The fixture runs once per engine.
QM_INSTANTIATE_FOR_ENGINES(QuotesClientListingTest);

}  // namespace
