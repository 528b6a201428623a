// Two workstations, one quotation: the other workstation is a process of its own. Whoever saves
// second is told and writes nothing; an answer recorded meanwhile is never written back stale;
// a quotation deleted meanwhile never comes back as a header without its items.
#include "conflicto_guardado.h"
#include "demo_codigos.h"
#include "odbc_test_environment.h"
#include "quotes_fixture.h"
#include "registro_respuesta.h"
#include "tcotizacion.h"

#include <QProcess>

namespace {

// The other workstation: it has loaded the quotation when started, and acts when told.
class OtraEstacion
{
public:
    OtraEstacion(const QString &alias, int codigo, const char *accion)
    {
        proceso_.setProcessEnvironment(OdbcTestEnvironment::instance().processEnvironment());
        proceso_.start(QStringLiteral(QM_QUOTATION_WRITER),
                       {alias, QString::number(codigo), QLatin1String(accion)});
        espero_linea();
    }

    // What came of its action.
    QString actua()
    {
        proceso_.write("\n");
        return espero_linea();
    }

private:
    QString espero_linea()
    {
        while (!proceso_.canReadLine()) {
            if (!proceso_.waitForReadyRead(60000)) {
                ADD_FAILURE() << proceso_.readAllStandardError().toStdString();
                return {};
            }
        }
        return QString::fromUtf8(proceso_.readLine()).trimmed();
    }

    QProcess proceso_;
};

class QuotesConcurrentEditTest : public SecuredQuotesTest
{
protected:
    // The stored name of the quotation's first item and its state.
    QString guardada(int codigo)
    {
        return firstValue(QStringLiteral("select nombre_cliente from COTI0003 where CodCoti=%1 "
                                         "and Orden=1").arg(codigo))
               + QLatin1Char('|')
               + firstValue(QStringLiteral("select estado from COTI0001 where codigo=%1").arg(codigo));
    }

    void cambio_primer_rubro(Tcotizacion &coti)
    {
        coti.rubros.getItem(0).rubro.nombre_cliente = QStringLiteral("CAMBIO DE ESTA ESTACION");
    }
};

TEST_P(QuotesConcurrentEditTest, TheSecondToSaveAnEditIsToldInEitherOrder)
{
    // This workstation loads, the other saves, this one saves.
    {
        Tcotizacion coti(&db);
        ASSERT_TRUE(coti.cargo(kEnArmado));
        EXPECT_EQ(OtraEstacion(alias, kEnArmado, "edit").actua(), "saved");
        cambio_primer_rubro(coti);
        try {
            coti.salvo();
            ADD_FAILURE() << "a save over another workstation's changes went through";
        } catch (const ConflictoGuardado &conflicto) {
            EXPECT_EQ(conflicto.motivo(), ConflictoGuardado::Motivo::Cambiada);
            EXPECT_EQ(conflicto.funcionario(), 2);
        }
        EXPECT_EQ(guardada(kEnArmado), "CAMBIO DE OTRA ESTACION|0");
        // The user chose to save over them.
        coti.salvo(true);
        EXPECT_EQ(guardada(kEnArmado), "CAMBIO DE ESTA ESTACION|0");
    }
    // The other loads first; this one saves; the other is told.
    OtraEstacion otra(alias, kEnArmado, "edit");
    Tcotizacion coti(&db);
    ASSERT_TRUE(coti.cargo(kEnArmado));
    coti.rubros.getItem(0).rubro.nombre_cliente = QStringLiteral("PRIMERO EN GUARDAR");
    coti.salvo();
    EXPECT_EQ(otra.actua(), "conflict");
    EXPECT_EQ(guardada(kEnArmado), "PRIMERO EN GUARDAR|0");
}

TEST_P(QuotesConcurrentEditTest, AnAnswerRecordedMeanwhileIsNeverWrittenBackStale)
{
    Tcotizacion coti(&db);
    ASSERT_TRUE(coti.cargo(kPendiente));
    RegistroRespuesta::Respuesta respuesta;
    respuesta.codigo = kPendiente;
    respuesta.usuario = kAsosa;
    ASSERT_TRUE(RegistroRespuesta(&db, &db).registro(respuesta).registrada);
    cambio_primer_rubro(coti);

    try {
        coti.salvo();
        ADD_FAILURE() << "the editor's stale copy went over the answer";
    } catch (const ConflictoGuardado &conflicto) {
        EXPECT_EQ(conflicto.estado(), Tcotizacion::ACEPTADA);
    }
    coti.salvo(true);  // saved over: the items are the editor's, the state the answer's

    EXPECT_EQ(guardada(kPendiente), "CAMBIO DE ESTA ESTACION|2");
}

TEST_P(QuotesConcurrentEditTest, AQuotationDeletedMeanwhileIsNotBroughtBackHalf)
{
    Tcotizacion coti(&db);
    ASSERT_TRUE(coti.cargo(kEnArmado));
    EXPECT_EQ(OtraEstacion(alias, kEnArmado, "delete").actua(), "deleted");

    try {
        coti.salvo(true);  // not even over its changes
        ADD_FAILURE() << "a deleted quotation was saved in place";
    } catch (const ConflictoGuardado &conflicto) {
        EXPECT_EQ(conflicto.motivo(), ConflictoGuardado::Motivo::Eliminada);
    }
    EXPECT_EQ(coti.codigo, kEnArmado);
    for (const char *tabla : {"COTI0001 where codigo", "COTI0003 where CodCoti", "COTI0004 where CodCoti"})
        EXPECT_EQ(countRows(QStringLiteral("from %1=%2").arg(QLatin1String(tabla)).arg(kEnArmado)), 0)
            << tabla;
}

QM_INSTANTIATE_FOR_ENGINES(QuotesConcurrentEditTest);

}  // namespace
