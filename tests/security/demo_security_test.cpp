/*
 * Checks what DemoSecurity::prepare leaves in the database: the security switch row, program 5
 * registered at the given path with two group grants, and user 0. It then logs each demo user in
 * through UserCredentials. Each user must validate to its position in DemoSecurity::usuarios,
 * counting from 1, and must not have the plain password stored. Each user's mail must match, and
 * only users outside group 3 may log into program 5.
 */
#include "../data/engine_fixture.h"
#include "demo_security.h"
#include "recording_message_sink.h"
#include "stored_password.h"
#include "timpquery.h"
#include "tsecurity_database.h"
#include "tsecure_imp.h"
#include "tsecurity_user.h"
#include "user_credentials.h"

#include <gtest/gtest.h>

namespace {

const QString kProgramPath = QStringLiteral("/opt/quorvanta/cotizaciones");

// The demo's security data: every demo user logs in with the listed password, and only the
// members of "Cotizadores" and "Gerencia" may use the program.
class DemoSecurityTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DemoSecurity::prepare(alias, kProgramPath);
    }
};

TEST_P(DemoSecurityTest, SwitchOnAndProgramRegisteredAtItsPath)
{
    EXPECT_EQ(firstValue(QStringLiteral("select activa from secure_imp")), "1");
    EXPECT_EQ(firstValue(QStringLiteral("select alias from secure_imp")), alias);
    EXPECT_EQ(firstValue(QStringLiteral("select act from secure_imp")), "6");
    EXPECT_EQ(countRows(QStringLiteral("from SEG_SISTEMAS where id=5 and nombre='COTIZACIONES' "
                                       "and control=1 and path='%1'")
                            .arg(kProgramPath)),
              1);
    // Two grant rows for program 5, one per group allowed to use it.
    EXPECT_EQ(countRows(QStringLiteral("from SEG_GRUPO_PROG where id_programa=5")), 2);
    EXPECT_EQ(countRows(QStringLiteral("from SEG_USUARIOS where id=0")), 1);
}

TEST_P(DemoSecurityTest, DemoUsersLogInAndOnlyTheGrantedGroupsUseTheProgram)
{
    RecordingMessageSink messages;
    TSecureImp interruptor(&db);
    TSecurityDatabase base(&db, interruptor);
    TImpQuery cons(&db);
    UserCredentials credentials(cons, base);
    // Ids are counted in the order of DemoSecurity::usuarios, so that list must stay in the order
    // in which prepare assigns ids.
    int id = 0;
    for (const DemoSecurity::Usuario &usuario : DemoSecurity::usuarios) {
        SCOPED_TRACE(usuario.login);
        ++id;
        EXPECT_EQ(credentials.valido_usuario(QString::fromUtf8(usuario.login),
                                             QString::fromUtf8(usuario.password)),
                  id);
        // The stored password must differ from the typed one.
        EXPECT_NE(firstValue(QStringLiteral("select passwrd from SEG_USUARIOS where id=%1").arg(id)),
                  QString::fromUtf8(usuario.password));
        TSecurityUser user;
        credentials.leo_usuario(id, user, 5);
        EXPECT_EQ(user.Mail(), QString::fromUtf8(usuario.mail));
        EXPECT_EQ(credentials.loguea_usuario(user, 5), usuario.grupo != 3);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

QM_INSTANTIATE_FOR_ENGINES(DemoSecurityTest);

}  // namespace
