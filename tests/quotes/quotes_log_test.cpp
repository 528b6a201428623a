// The approval log, the non-acceptance codes and the derived-quotation lists on SQLite and
// PostgreSQL, over the quotation database laid out with its demo rows.
#include "database_setup.h"
#include "engine_fixture.h"
#include "item_list.h"
#include "tautorizaciones.h"
#include "tlista_cotis.h"
#include "tno_aceptacion.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace {

class QuotesLogTest : public EngineTest
{
protected:
    // Only the quotation database is laid out, with its demo rows, so each test starts from the
    // demo log and non-acceptance codes.
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatabaseSetup(db, QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR"))).run("coti", true);
    }

    QStringList storedLog(int codCoti)
    {
        QStringList lines;
        auto q = query();
        // Rows come in grupo order and in a fixed column list, so expectations don't depend on the
        // table's column order.
        q->SQL << QStringLiteral("select * from COTI0002 where CodCoti=") + QString::number(codCoti)
               << QStringLiteral("order by grupo");
        q->setActive(true);
        for (; !q->Eof(); q->Next()) {
            QStringList fields;
            for (const char *name : {"grupo", "estado", "usuario", "tipo", "fecha", "observacion"})
                fields << q->FieldByName(QString::fromLatin1(name)).AsString();
            lines << fields.join(QLatin1Char('|'));
        }
        return lines;
    }
};

TDateTime at(int year, int month, int day, int hour, int minute)
{
    // Dates are local date and time to the minute, the precision the twelve-character stored text
    // keeps.
    return TDateTime::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

TEST_P(QuotesLogTest, SavedLogReadsBackWithItsDatesAsTwelveCharacterTexts)
{
    Tautorizaciones log(&db);
    // Apostrophes in the observation must survive saving. A zero TDateTime stores as the text
    // 189912300000, and user -1 and an empty type stay as given.
    log.agrego_item(1, 2, 7, "A", "Enviada por 'Ana'", at(2026, 12, 13, 15, 45));
    log.agrego_item(2, 1, -1, "", "", TDateTime());
    log.salvo(50);

    EXPECT_EQ(storedLog(50), (QStringList{"1|2|7|A|202612131545|Enviada por 'Ana'",
                                          "2|1|-1||189912300000|"}));

    Tautorizaciones loaded(&db);
    loaded.cargo(50);
    ASSERT_EQ(loaded.count(), 2);
    // The entries are told apart by grupo, so the check doesn't rely on load order.
    const int first = loaded.getItem(0).grupo == 1 ? 0 : 1;
    const Tautorizacion &requester = loaded.getItem(first);
    EXPECT_EQ(requester.estado, 2);
    EXPECT_EQ(requester.usuario, 7);
    EXPECT_EQ(requester.tipo, "A");
    EXPECT_EQ(requester.fecha, at(2026, 12, 13, 15, 45));
    EXPECT_EQ(requester.observaciones, "Enviada por 'Ana'");
    const Tautorizacion &approver = loaded.getItem(1 - first);
    EXPECT_EQ(approver.usuario, -1);
    EXPECT_TRUE(approver.fecha.isZero());
    EXPECT_TRUE(approver.tipo.isEmpty());
}

TEST_P(QuotesLogTest, StoredDateTextsReadAsDatesOrZero)
{
    struct Case
    {
        const char *stored;
        TDateTime expected;
    };
    const std::vector<Case> cases = {{"202612131545", at(2026, 12, 13, 15, 45)},
                                     {"20261213", at(2026, 12, 13, 0, 0)},
                                     {"189912300000", TDateTime()},
                                     {"202613450000", TDateTime()},
                                     {"texto", TDateTime()}};
    Tautorizaciones log(&db);
    for (const Case &c : cases) {
        // Each case replaces quotation 60's single row and reloads into the same object, so a
        // count of 1 also shows that cargo drops earlier entries. An eight-character text reads as
        // midnight. The zero-date text, month 13 and a non-date text all read as zero.
        run({"delete from COTI0002 where CodCoti=60",
             QStringLiteral("insert into COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, "
                            "observacion) values (60, 1, 2, 1, 'A', '%1', '')")
                 .arg(QString::fromLatin1(c.stored))});
        log.cargo(60);
        ASSERT_EQ(log.count(), 1) << c.stored;
        EXPECT_EQ(log.getItem(0).fecha, c.expected) << c.stored;
    }
}

TEST_P(QuotesLogTest, LoadingReplacesTheEntriesByTheDemoLog)
{
    Tautorizaciones log(&db);
    // The preset grupo 99 entry must be gone after demo quotation 4's two rows load.
    log.add().grupo = 99;
    log.cargo(4);
    ASSERT_EQ(log.count(), 2);
    const int approver = log.getItem(0).grupo == 2 ? 0 : 1;
    EXPECT_EQ(log.getItem(approver).estado, 1);
    EXPECT_EQ(log.getItem(approver).usuario, -1);
    EXPECT_TRUE(log.getItem(approver).fecha.isZero());
    EXPECT_EQ(log.getItem(1 - approver).fecha, at(2026, 11, 20, 10, 10));
}

TEST_P(QuotesLogTest, SaveReplacesThePreviousLogOfThatQuotationOnly)
{
    Tautorizaciones log(&db);
    log.agrego_item(1, 2, 1, "A", "", at(2026, 1, 2, 3, 4));
    log.agrego_item(2, 1, -1, "", "", TDateTime());
    // Each save replaces every earlier row of quotation 4, and an empty log leaves none. Quotation
    // 5's two demo rows stay throughout.
    log.salvo(4);
    EXPECT_EQ(storedLog(4), (QStringList{"1|2|1|A|202601020304|", "2|1|-1||189912300000|"}));

    log.clear();
    log.agrego_item(3, 2, 5, "M", "otra", at(2026, 5, 6, 7, 8));
    log.salvo(4);
    EXPECT_EQ(storedLog(4), QStringList{"3|2|5|M|202605060708|otra"});

    log.clear();
    log.salvo(4);
    EXPECT_TRUE(storedLog(4).isEmpty());
    EXPECT_EQ(storedLog(5).size(), 2);
}

TEST_P(QuotesLogTest, FailedSaveKeepsThePreviousLog)
{
    // Each engine gets a rule that rejects grupo -99, so the second insert fails after the first
    // succeeded. Quotation 5's rows must be unchanged afterward, so the delete and both inserts
    // are undone together.
    run({isPostgres() ? QStringLiteral("alter table COTI0002 add constraint grupo_valido "
                                       "check (grupo <> -99)")
                      : QStringLiteral("create trigger grupo_valido before insert on COTI0002 "
                                       "when new.grupo = -99 begin select raise(abort, "
                                       "'grupo no valido'); end")});
    const QStringList before = storedLog(5);
    Tautorizaciones log(&db);
    log.agrego_item(1, 2, 1, "A", "", at(2026, 1, 2, 3, 4));
    log.agrego_item(-99, 1, -1, "", "", TDateTime());
    EXPECT_ANY_THROW(log.salvo(5));
    EXPECT_EQ(storedLog(5), before);
}

TEST_P(QuotesLogTest, LogWindowShowsNamesActionsAndDates)
{
    // Names come from these security tables, and the list shows entries in the order they were
    // added. Types A, R and M read Autorizado, Rechazado and Modificado, and other types give an
    // empty action. User -1 gives an empty name, and a zero date shows as 30/12/1899 00:00.
    run({"create table SEG_GRUPOS (id integer, nombre varchar(60))",
         "create table SEG_USUARIOS (id integer, usuario varchar(60))",
         "insert into SEG_GRUPOS values (1, 'Cotizadores')",
         "insert into SEG_GRUPOS values (2, 'Gerencia')",
         "insert into SEG_USUARIOS values (7, 'mrodriguez')"});
    Tautorizaciones log(&db);
    log.agrego_item(1, 2, 7, "A", "Enviada", at(2026, 12, 13, 9, 5));
    log.agrego_item(2, 1, -1, "", "", TDateTime());
    log.agrego_item(2, 3, 7, "R", "", at(2026, 12, 14, 18, 30));
    log.agrego_item(2, 2, 7, "M", "", at(2026, 12, 15, 0, 0));
    log.agrego_item(2, 2, 7, "X", "", at(2026, 12, 15, 0, 0));
    ItemList lista;
    log.cargo_lista(lista);

    QStringList filas;
    for (const ListItem &item : lista.items)
        filas << (QStringList{item.text} + item.subItems).join(QLatin1Char('|'));
    EXPECT_EQ(filas, (QStringList{"Cotizadores|mrodriguez|Autorizado|13/12/2026 09:05|Enviada",
                                  "Gerencia|||30/12/1899 00:00|",
                                  "Gerencia|mrodriguez|Rechazado|14/12/2026 18:30|",
                                  "Gerencia|mrodriguez|Modificado|15/12/2026 00:00|",
                                  "Gerencia|mrodriguez||15/12/2026 00:00|"}));
}

TEST_P(QuotesLogTest, CodeLoadsAndSavesByItsCode)
{
    Tno_aceptacion code(&db);
    // cargo returns whether the code exists and keeps the previous code on a miss. salvo updates
    // an existing code and adds a new one.
    EXPECT_TRUE(code.cargo("PLAZO"));
    EXPECT_EQ(code.nombre, "PLAZO DE PAGO NO ACEPTADO");

    EXPECT_FALSE(code.cargo("NINGUNO"));
    EXPECT_EQ(code.codigo, "PLAZO");

    code.nombre = "PLAZO DE PAGO DEMASIADO CORTO";
    code.salvo();
    code.codigo = "DOCUMENTOS";
    code.nombre = "FALTA DOCUMENTACIÓN";
    code.salvo();

    Tno_aceptacion loaded(&db);
    ASSERT_TRUE(loaded.cargo("PLAZO"));
    EXPECT_EQ(loaded.nombre, "PLAZO DE PAGO DEMASIADO CORTO");
    ASSERT_TRUE(loaded.cargo("DOCUMENTOS"));
    EXPECT_EQ(loaded.nombre, "FALTA DOCUMENTACIÓN");
    EXPECT_EQ(countRows("from COTI0006"), 6);
}

TEST_P(QuotesLogTest, OptionListIsOrderedByNameWithTextsEscaped)
{
    // The table is emptied so that only these three codes appear.
    run({"delete from COTI0006"});
    Tno_aceptacion code(&db);
    for (const auto &[codigo, nombre] :
         std::vector<std::pair<QString, QString>>{{"A1", "ZONA NO CUBIERTA"},
                                                  {"Z9", "ACEPTÓ OTRA"},
                                                  {"Q\"<1", "PRECIO \"ALTO\" <50% & 'OTRO'"}}) {
        code.codigo = codigo;
        code.nombre = nombre;
        code.salvo();
    }
    ASSERT_TRUE(code.cargo("Q\"<1"));
    EXPECT_EQ(code.nombre, "PRECIO \"ALTO\" <50% & 'OTRO'");

    QString html = "previo";
    // The html text is replaced, not appended to. Options come in name order, with double quotes,
    // < and & escaped in both value and text, and apostrophes left as they are.
    code.cargo_combo_html(html);
    EXPECT_EQ(html, "<OPTION VALUE=\"Z9\">ACEPTÓ OTRA</OPTION>"
                    "<OPTION VALUE=\"Q&quot;&lt;1\">PRECIO &quot;ALTO&quot; &lt;50% &amp; "
                    "'OTRO'</OPTION>"
                    "<OPTION VALUE=\"A1\">ZONA NO CUBIERTA</OPTION>");
}

TEST_P(QuotesLogTest, ClientListsHoldTheParticularQuotationsOfAParent)
{
    struct Case
    {
        int padre;
        std::vector<int> codes;
    };
    // Codes are sorted before comparing because list order isn't checked. Parent 3 has no
    // particular quotations, while parent 0 still matches one.
    const std::vector<Case> cases = {
        {1, {9}}, {7, {13}}, {2, {10, 14}}, {8, {12}}, {0, {11}}, {3, {}}};
    Tlista_cotis lista(&db);
    for (const Case &c : cases) {
        // Each call replaces the list's previous contents, which the empty result for parent 3
        // after the other parents shows.
        lista.cargo_clientes_con_padre(c.padre);
        std::vector<int> codes;
        for (int i = 0; i < lista.count(); ++i)
            codes.push_back(lista.getitem(i).cod);
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, c.codes) << "padre " << c.padre;
    }

    lista.cargo_clientes_con_padre(8);
    ASSERT_EQ(lista.count(), 1);
    EXPECT_EQ(lista.getitem(0).nombre, "VIÑEDOS DE CANELONES - ALMACENAJE");
    EXPECT_EQ(lista.getitem(0).usuario, 1);
    EXPECT_EQ(lista.getitem(0).cliente, "VIÑEDOS DE CANELONES S.R.L.");
}

}  // namespace

QM_INSTANTIATE_FOR_ENGINES(QuotesLogTest);
