// Managers' answers recorded on the demo quotations of SQLite and PostgreSQL: the log entry and
// the state together, once, and nothing at all when the answer cannot be taken.
#include "demo_codigos.h"
#include "item_list.h"
#include "quotes_fixture.h"
#include "registro_respuesta.h"
#include "tautorizaciones.h"

#include <QDateTime>

#include <latch>
#include <thread>

namespace {

using Decision = RegistroRespuesta::Decision;

// The fixed moment of every answer: stored dates read 202612140905 and shown ones 14/12/2026
// 09:05.
const TDateTime kCuando =
    TDateTime::fromDateTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5)));

class QuotesAnswerTest : public SecuredQuotesTest
{
protected:
    void SetUp() override
    {
        SecuredQuotesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
    }

    // Records one answer at kCuando through a new RegistroRespuesta, which gets the fixture's
    // connection for both of its arguments.
    RegistroRespuesta::Resultado responde(int codigo, int usuario, Decision decision,
                                          const QString &motivo = {},
                                          const QString &comentario = {})
    {
        RegistroRespuesta registro(&db, &db);
        return registro.registro({codigo, usuario, decision, motivo, comentario, kCuando});
    }

    // The quotation's state and its log, as stored.
    QStringList stored(int codigo)
    {
        // The first row is the quotation's estado. Each later row is one COTI0002 entry in grupo
        // order with its fields joined by '|', so comparing the whole list catches any change to
        // the state or the log.
        QStringList rows{firstValue(QStringLiteral("select estado from COTI0001 where codigo=%1")
                                        .arg(codigo))};
        auto q = query();
        q->SQL << QStringLiteral("select * from COTI0002 where CodCoti=%1 order by grupo").arg(codigo);
        q->setActive(true);
        for (; !q->Eof(); q->Next()) {
            QStringList fields;
            for (const char *name : {"grupo", "estado", "usuario", "tipo", "fecha", "observacion"})
                fields << q->FieldByName(QString::fromLatin1(name)).AsString();
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The log as the log window shows it.
    QStringList logWindow(int codigo)
    {
        // Goes through Tautorizaciones and its list, so the rows are the text and columns the
        // window receives.
        Tautorizaciones log(&db);
        log.cargo(codigo);
        ItemList lista;
        log.cargo_lista(lista);
        QStringList rows;
        for (int i = 0; i < lista.count(); ++i)
            rows << (QStringList{lista.at(i).text} + lista.at(i).subItems).join(QLatin1Char('|'));
        return rows;
    }
};

TEST_P(QuotesAnswerTest, AcceptanceAndRejectionAreStoredAsTheFamilyReadsThem)
{
    // A comment full of quotes, SQL and markup; it must come back unchanged from both the table
    // and the window.
    const QString hostile = QStringLiteral("'); delete from COTI0002; -- <b>\"ok\"</b> \\");
    // Empty while the quotation still awaits an answer.
    EXPECT_EQ(RegistroRespuesta(&db, &db).sin_respuesta_pendiente(kPendiente), QString());

    EXPECT_TRUE(responde(kPendiente, kCpereira, Decision::Aceptar, {}, hostile).registrada);
    EXPECT_TRUE(responde(kOtraPendiente, kAsosa, Decision::Rechazar, QStringLiteral("PLAZO"),
                         QStringLiteral("Pedir 30 días"))
                    .registrada);

    EXPECT_EQ(RegistroRespuesta(&db, &db).sin_respuesta_pendiente(kPendiente),
              "La cotización 4 ya fue respondida: ACEPTADA por cpereira el 14/12/2026 09:05.");
    // Acceptance sets the state to 2 and appends a grupo 2 entry with the answering user, A, the
    // fixed moment and the comment as given.
    EXPECT_EQ(stored(kPendiente), (QStringList{"2", "1|2|2|A|202611201010|",
                                               "2|2|3|A|202612140905|" + hostile}));
    // Rejection sets the state to 3, and the stored text is the PLAZO reason written out, then " -
    // " and the comment.
    EXPECT_EQ(stored(kOtraPendiente),
              (QStringList{"3", "1|2|1|A|202612051200|",
                           "2|3|4|R|202612140905|PLAZO DE PAGO NO ACEPTADO - Pedir 30 días"}));
    EXPECT_EQ(logWindow(kPendiente).last(),
              "Gerencia|cpereira|Autorizado|14/12/2026 09:05|" + hostile);
    EXPECT_EQ(logWindow(kOtraPendiente).last(),
              "Gerencia|asosa|Rechazado|14/12/2026 09:05|"
              "PLAZO DE PAGO NO ACEPTADO - Pedir 30 días");
}

TEST_P(QuotesAnswerTest, AnAnswerThatCannotBeTakenChangesNothingAndSaysWhy)
{
    // The quotation is answered once up front, so the "second answer" case meets an already
    // answered one.
    ASSERT_TRUE(responde(kPendiente, kCpereira, Decision::Aceptar).registrada);
    struct Case
    {
        const char *name;
        int codigo;
        int usuario;
        QString motivo;
        QString expected;
    };
    // A missing user gets the same message as a non-manager, and an unknown reason code is echoed
    // back inside quotes.
    const Case cases[] = {
        {"second answer", kPendiente, kAsosa, {},
         "La cotización 4 ya fue respondida: ACEPTADA por cpereira el 14/12/2026 09:05."},
        {"not a manager", kOtraPendiente, kMrodriguez, {},
         "El usuario no es miembro de \"Gerencia\": no puede responder pedidos de aprobación."},
        {"no such user", kOtraPendiente, 999, {},
         "El usuario no es miembro de \"Gerencia\": no puede responder pedidos de aprobación."},
        {"being prepared", kEnArmado, kAsosa, {},
         "La cotización 3 no está pendiente de respuesta (estado EN ARMADO)."},
        {"no such quotation", 999, kAsosa, {}, "La cotización 999 no existe."},
        {"unknown reason", kOtraPendiente, kAsosa, QStringLiteral("' or ''='"),
         "No existe el código de no aceptación \"' or ''='\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshot before the attempt; an unchanged snapshot afterwards shows nothing was partly
        // written.
        const QStringList before = stored(c.codigo);
        const RegistroRespuesta::Resultado resultado =
            responde(c.codigo, c.usuario, Decision::Rechazar, c.motivo);
        EXPECT_FALSE(resultado.registrada);
        EXPECT_EQ(resultado.motivo, c.expected);
        EXPECT_EQ(stored(c.codigo), before);
    }
}

TEST_P(QuotesAnswerTest, APendingStateWithoutItsRequestInTheLogIsLeftAsItWas)
{
    // Removes the pending request from the log while the state stays pending.
    run({QStringLiteral("delete from COTI0002 where CodCoti=%1 and grupo=2").arg(kOtraPendiente)});
    const QStringList before = stored(kOtraPendiente);

    const RegistroRespuesta::Resultado resultado =
        responde(kOtraPendiente, kAsosa, Decision::Aceptar);

    EXPECT_FALSE(resultado.registrada);
    EXPECT_EQ(resultado.motivo, "La cotización 6 no tiene en su log un pedido de aprobación de "
                                "\"Gerencia\" sin responder.");
    EXPECT_EQ(stored(kOtraPendiente), before);
}

// Each manager answers on a connection of their own at the same moment.
TEST_P(QuotesAnswerTest, OfTwoManagersAnsweringAtOnceExactlyOneIsRecorded)
{
    // Both threads connect first, then meet here, so their registro calls start together.
    std::latch start(2);
    RegistroRespuesta::Resultado results[2];
    const auto answer = [&](int slot, int usuario, Decision decision) {
        DBConn own;
        // A copy of the fixture's parameters gives each thread its own connection under a distinct
        // name.
        TDBParameters own_parameters = parameters;
        if (!own.Connect(own_parameters, QStringLiteral("manager%1").arg(slot)))
            return;
        RegistroRespuesta registro(&own, &own);
        start.arrive_and_wait();
        results[slot] = registro.registro({kPendiente, usuario, decision, {}, {}, kCuando});
    };
    std::thread first(answer, 0, kCpereira, Decision::Aceptar);
    std::thread second(answer, 1, kAsosa, Decision::Rechazar);
    first.join();
    second.join();

    // The flags must differ, so exactly one answer is taken. Slot 0 is the acceptance, so its flag
    // tells which state and log row to expect.
    ASSERT_NE(results[0].registrada, results[1].registrada)
        << results[0].motivo.toStdString() << " / " << results[1].motivo.toStdString();
    const bool acceptedWon = results[0].registrada;
    // The loser is told the quotation was already answered.
    EXPECT_TRUE(results[acceptedWon ? 1 : 0].motivo.startsWith("La cotización 4 ya fue respondida"));
    EXPECT_EQ(stored(kPendiente),
              (QStringList{acceptedWon ? "2" : "3", "1|2|2|A|202611201010|",
                           acceptedWon ? "2|2|3|A|202612140905|" : "2|3|4|R|202612140905|"}));
}

QM_INSTANTIATE_FOR_ENGINES(QuotesAnswerTest);

}  // namespace
