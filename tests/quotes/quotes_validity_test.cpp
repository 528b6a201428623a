// The validity period of quotations: its texts, how it is stored and read back on SQLite and
// PostgreSQL, and how the quotation lists show it.
#include "cotizaciones_globales.h"
#include "item_list.h"
#include "quotes_fixture.h"
#include "tcoti_cliente.h"
#include "vigencia.h"

namespace {

// Builds a whole day with no time part, so an expected value made here equals a computed one only
// if that code dropped any time of day.
TDateTime dia(int year, int month, int day)
{
    return TDateTime::fromDate(QDate(year, month, day));
}

// A default TDateTime, which the cases treat as no day at all: that end leaves the period text,
// and with both missing the state is "--".
TDateTime sin_dia()
{
    return TDateTime();
}

TEST(VigenciaTest, TextsOfThePeriod)
{
    // The fixed day every state is judged against; the end day is inclusive, so a period ending on
    // this day is still in force and one ending the day before is VENCIDA.
    const TDateTime hoy = dia(2026, 6, 15);
    const struct
    {
        const char *caso;
        TDateTime desde, hasta;
        const char *estado, *periodo;
    } casos[] = {
        {"current", dia(2026, 1, 1), dia(2026, 12, 31), "hasta 31/12/2026",
         "del 01/01/2026 al 31/12/2026"},
        {"last day today", dia(2026, 1, 1), hoy, "hasta 15/06/2026", "del 01/01/2026 al 15/06/2026"},
        {"ended yesterday", dia(2026, 1, 1), dia(2026, 6, 14), "VENCIDA",
         "del 01/01/2026 al 14/06/2026"},
        {"starts tomorrow", dia(2026, 6, 16), dia(2026, 12, 31), "desde 16/06/2026",
         "del 16/06/2026 al 31/12/2026"},
        {"start and no end", dia(2026, 1, 1), sin_dia(), "sin vencimiento", "desde 01/01/2026"},
        {"end and no start", sin_dia(), dia(2026, 1, 1), "VENCIDA", "hasta 01/01/2026"},
        {"none", sin_dia(), sin_dia(), "--", ""},
        {"days up to 9 January 1900 are none", dia(1900, 1, 9), dia(1900, 1, 1), "--", ""},
        {"10 January 1900 is a day", dia(1900, 1, 10), sin_dia(), "sin vencimiento",
         "desde 10/01/1900"},
        {"a time of day does not count", TDateTime(dia(2026, 6, 15).serial() + 0.5),
         TDateTime(hoy.serial() + 0.25), "hasta 15/06/2026", "del 15/06/2026 al 15/06/2026"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const Vigencia vigencia(caso.desde, caso.hasta);
        // The state is asked at three quarters into the reference day, so a late time of day must
        // still count as that day; in the last case the ends carry 0.5 and 0.25 of a day and still
        // compare as the same day.
        EXPECT_EQ(vigencia.estado(TDateTime(hoy.serial() + 0.75)), QString::fromUtf8(caso.estado));
        EXPECT_EQ(vigencia.periodo(), QString::fromUtf8(caso.periodo));
    }
}

TEST(VigenciaTest, ANewQuotationIsValidFromTodayForTheDaysGiven)
{
    // The 0.4 time part of the start must be dropped, and the end is 30 days on, past a month and
    // a year boundary, so the count is in calendar days.
    const Vigencia vigencia = Vigencia::nueva(TDateTime(dia(2026, 12, 20).serial() + 0.4), 30);
    EXPECT_EQ(vigencia.desde(), dia(2026, 12, 20));
    EXPECT_EQ(vigencia.hasta(), dia(2027, 1, 19));
}

// Parameterised over database engines by the instantiation at the end, so every test here runs on
// each one against the fixture's demo quotations.
class QuotesValidityTest : public QuotesTest
{
protected:
    // Reads the raw column text of one quotation straight from COTI0001, not through the quotation
    // class, so the stored form itself is checked; only fixed column names and codes from the
    // tests are formatted into the query.
    QString guardada(int codigo, const char *columna)
    {
        return firstValue(QStringLiteral("select %1 from COTI0001 where codigo = %2")
                              .arg(QLatin1String(columna))
                              .arg(codigo));
    }

    // The state of the validity the list shows for each quotation, by code: the first
    // sub-item of the general list, the second (after the name) of the particular one.
    static QMap<int, QString> vigencias(const ItemList &lista, int sub_item)
    {
        QMap<int, QString> textos;
        // QMap::insert replaces, so if a code appeared twice the last item's text would win; at()
        // needs the item to have that many sub-items.
        for (const ListItem &item : lista.items)
            textos.insert(item.data, item.subItems.at(sub_item));
        return textos;
    }
};

TEST_P(QuotesValidityTest, IsStoredAsYyyymmddTextAndReadBack)
{
    const struct
    {
        const char *caso;
        TDateTime desde, hasta;
        const char *guardado_desde, *guardado_hasta;
    } casos[] = {
        {"a period", dia(2026, 1, 1), dia(2026, 12, 31), "20260101", "20261231"},
        {"none", sin_dia(), sin_dia(), "18991230", "18991230"},
    };
    // The "none" case must store a fixed eight-digit text rather than nothing, and reading that
    // back must give the default TDateTime again, so an empty period survives a save.
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Resets the shared quotation before each case, so fields from the previous case do not
        // carry into this save; salvo sets the code read next.
        CotiCliente->inicializo();
        CotiCliente->nombre = QString::fromUtf8(caso.caso);
        CotiCliente->cliente = QStringLiteral("IMPORTADORA DEL ESTE S.A.");
        CotiCliente->vigencia_desde = caso.desde;
        CotiCliente->vigencia_hasta = caso.hasta;
        CotiCliente->salvo();
        const int codigo = CotiCliente->codigo;
        EXPECT_EQ(guardada(codigo, "vigencia_desde"), QString::fromUtf8(caso.guardado_desde));
        EXPECT_EQ(guardada(codigo, "vigencia_hasta"), QString::fromUtf8(caso.guardado_hasta));
        // A fresh object on the same connection, so the values compared come from the database and
        // not from CotiCliente's memory.
        Tcoti_cliente leida(&db);
        ASSERT_TRUE(leida.cargo(codigo));
        EXPECT_EQ(leida.vigencia_desde, caso.desde);
        EXPECT_EQ(leida.vigencia_hasta, caso.hasta);
    }
}

TEST_P(QuotesValidityTest, ColumnsLeftEmptyByOtherProgramsReadAsNoValidity)
{
    // NULL in one column and empty text in the other, two forms salvo does not write; both must
    // load as zero and the list must show "--".
    run({QStringLiteral("update COTI0001 set vigencia_desde=NULL, vigencia_hasta='' where codigo=9")});
    ASSERT_TRUE(CotiCliente->cargo(9));
    EXPECT_TRUE(CotiCliente->vigencia_desde.isZero());
    EXPECT_TRUE(CotiCliente->vigencia_hasta.isZero());
    ItemList lista;
    // Filtered by the fixture's client so that quotation 9 is in the list; its state is sub-item
    // 1, after the name.
    CotiCliente->cargo_lista(lista, -1, 0, 0, 0, -1, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    EXPECT_EQ(vigencias(lista, 1).value(9), QStringLiteral("--"));
}

TEST_P(QuotesValidityTest, ListsShowTheStateOfEachValidity)
{
    // The real current date, because the lists judge each state against today rather than a given
    // day.
    const QDate hoy = QDate::currentDate();
    auto yyyymmdd = [&hoy](int dias) {
        return hoy.addDays(dias).toString(QStringLiteral("yyyyMMdd"));
    };
    // Each pair puts one quotation in the general list and one in the particular one: 1 and 9
    // ended yesterday, 2 and 13 run from today for ten days, 7 and 10 start tomorrow; 3 and 11
    // keep their stored values.
    run({QStringLiteral("update COTI0001 set vigencia_desde='%1', vigencia_hasta='%2' where "
                        "codigo in (1, 9)")
             .arg(yyyymmdd(-30), yyyymmdd(-1)),
         QStringLiteral("update COTI0001 set vigencia_desde='%1', vigencia_hasta='%2' where "
                        "codigo in (2, 13)")
             .arg(yyyymmdd(0), yyyymmdd(10)),
         QStringLiteral("update COTI0001 set vigencia_desde='%1', vigencia_hasta='%2' where "
                        "codigo in (7, 10)")
             .arg(yyyymmdd(1), yyyymmdd(10))});
    const QString hasta = QStringLiteral("hasta ") + hoy.addDays(10).toString("dd/MM/yyyy");
    const QString desde = QStringLiteral("desde ") + hoy.addDays(1).toString("dd/MM/yyyy");

    ItemList generales;
    Cotizacion->cargo_lista(generales, -1, 0, 0, 0, -1);
    const QMap<int, QString> general = vigencias(generales, 0);
    EXPECT_EQ(general.value(1), QStringLiteral("VENCIDA"));
    EXPECT_EQ(general.value(2), hasta);
    EXPECT_EQ(general.value(7), desde);
    EXPECT_EQ(general.value(3), QStringLiteral("--"));

    ItemList particulares;
    // An empty client string, unlike the filtered call in the test above, yet quotations 9 to 13
    // are still expected in the result.
    CotiCliente->cargo_lista(particulares, -1, 0, 0, 0, -1, QString());
    const QMap<int, QString> particular = vigencias(particulares, 1);
    EXPECT_EQ(particular.value(9), QStringLiteral("VENCIDA"));
    EXPECT_EQ(particular.value(13), hasta);
    EXPECT_EQ(particular.value(10), desde);
    EXPECT_EQ(particular.value(11), QStringLiteral("--"));
}

QM_INSTANTIATE_FOR_ENGINES(QuotesValidityTest);

}  // namespace
