// The demo closes the approval loop by itself: a request sent from the program reaches the demo's
// mail catcher as files, the "Aceptar" link of a manager's copy leads to the demo's answer
// service, and the posted answer makes the quotation accepted, usable as a parent, and mails
// its author.
#include "cotizaciones_globales.h"
#include "curl_session.h"
#include "dbconn.h"
#include "globales.h"
#include "item_list.h"
#include "objetos_globales.h"
#include "pedido_aprobacion.h"
#include "tcotizacion.h"
#include "tenvio.h"
#include "tdbparameters.h"
#include "timpquery.h"
#include "tsecurity_user.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

constexpr int kCoti = 3;  // a demo general quotation being prepared, by Lucía Fernández
// Bound for every wait: process start, the ports, mail files and service shutdown.
constexpr int kWaitMilliseconds = 15000;

QString sourceDir() { return qEnvironmentVariable("QM_SOURCE_DIR"); }
QString binaryDir() { return qEnvironmentVariable("QM_BINARY_DIR"); }

bool listens(int port)
{
    // Probes whether something accepts TCP connections on the loopback port. The socket is closed
    // on every call, so repeated polling opens no lasting descriptors.
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(descriptor);
    return connected;
}

class DemoLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.isValid());
        QProcess setup;
        // The setup tool fills the temporary folder with the demo data, settings and templates. It
        // is given two minutes and must exit with 0.
        setup.start(binaryDir() + QStringLiteral("/tools/qm-demo-setup"),
                    {QStringLiteral("--dir"), demo.path(), QStringLiteral("--source"), sourceDir()});
        ASSERT_TRUE(setup.waitForFinished(120000));
        ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
        // These must be set before connectDatabases, so the aliases and settings resolve to the
        // demo's copies.
        qputenv("ODBCINI", QFile::encodeName(demo.filePath(QStringLiteral("odbc.ini"))));
        qputenv("QUORVANTA_ROOT", QFile::encodeName(demo.filePath(QStringLiteral("settings"))));
        startServices();
        connectDatabases();
    }

    void TearDown() override
    {
        // DbCoti points at the member `coti`, so it is cleared before the globals and the
        // connections go away.
        DbCoti = nullptr;
        globales.reset();
        services.terminate();
        services.waitForFinished(kWaitMilliseconds);
    }

    void startServices()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QM_BUILD_DIR"), binaryDir());
        environment.insert(QStringLiteral("QM_DEMO_DIR"), demo.path());
        services.setProcessEnvironment(environment);
        // Forwarded channels put the services' output in the test log.
        services.setProcessChannelMode(QProcess::ForwardedChannels);
        services.start(sourceDir() + QStringLiteral("/scripts/demo-services.sh"), {});
        ASSERT_TRUE(services.waitForStarted(kWaitMilliseconds));
        QDeadlineTimer deadline(kWaitMilliseconds);
        // Polls every 50 ms until both ports accept or the deadline passes.
        while (!(listens(8025) && listens(8089)) && !deadline.hasExpired())
            QThread::msleep(50);
        ASSERT_TRUE(listens(8025) && listens(8089)) << "the demo's mail catcher and answer service";
    }

    void connectDatabases()
    {
        for (auto [db, alias] : {std::pair{&coti, "COTI"}, {&dua, "DUA"}, {&aduana, "ADUANA"}}) {
            TDBParameters parameters;
            parameters.Alias = QLatin1String(alias);
            ASSERT_TRUE(db->Connect(parameters, {})) << db->lastError().toStdString();
        }
        globales = std::make_unique<ObjetosGlobales>();
        // The connections are passed to the global objects in this order. DbCoti is then pointed
        // at the quotation connection.
        globales->creo(&coti, &dua, &dua, &aduana);
        DbCoti = &coti;
    }

    // Sends the approval request as the demo's quoting user, pressing "Enviar" for every manager.
    bool sendRequest()
    {
        TSecurityUser usuario;
        usuario.setId(1);
        usuario.setLongName(QStringLiteral("Martín Rodríguez"));
        usuario.setMail(QStringLiteral("martin.rodriguez@despachosdelplata.example"));
        // envio opens a modal TEnvio and blocks in its loop. The zero-delay timer fires inside
        // that loop and presses "Enviar"; without it the call would never return.
        QTimer::singleShot(0, [] {
            auto *ventana = qobject_cast<TEnvio *>(QApplication::activeModalWidget());
            ASSERT_NE(ventana, nullptr);
            ventana->btnEnviarClick();
        });
        return PedidoAprobacion(usuario, demo.filePath(QStringLiteral("templates"))).envio(kCoti, false);
    }

    // The mail catcher's files named *<pattern>, once there are count of them.
    QStringList caughtMail(const QString &pattern, int count)
    {
        const QDir folder(demo.filePath(QStringLiteral("correo")));
        QDeadlineTimer deadline(kWaitMilliseconds);
        QStringList files;
        // The folder is re-listed every 50 ms until count files exist or time runs out. The result
        // is sorted by name and may hold fewer than count files, so callers assert the size.
        while ((files = folder.entryList({QLatin1Char('*') + pattern}, QDir::Files, QDir::Name)).size() < count
               && !deadline.hasExpired())
            QThread::msleep(50);
        for (QString &file : files)
            file = folder.filePath(file);
        return files;
    }

    static QString read(const QString &path)
    {
        QFile file(path);
        // A failed open is reported with its path, and an empty text is returned.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    static QString perform(CurlSession::Request request)
    {
        QByteArray body;
        // Any status other than 200 fails, and the body is printed.
        EXPECT_EQ(CurlSession().perform(request, body), 200) << body.toStdString();
        return QString::fromUtf8(body);
    }

    QString stateOfQuotation()
    {
        TImpQuery q(&coti, true);
        q.SQL = QStringList{QStringLiteral("select estado from COTI0001 where codigo = %1").arg(kCoti)};
        q.setActive(true);
        return q.Fields(0).AsString();
    }

    QTemporaryDir demo;
    QProcess services;
    DBConn coti, dua, aduana;
    std::unique_ptr<ObjetosGlobales> globales;
};

TEST_F(DemoLoopTest, AnsweredFromTheMailedLinkTheQuotationIsAcceptedAndItsAuthorTold)
{
    ASSERT_TRUE(sendRequest());
    const QStringList requests = caughtMail(QStringLiteral("despachosdelplata.example.html"), 2);
    ASSERT_EQ(requests.size(), 2) << "one request per manager";
    // State "1" after sending, then "2" once the answer is posted.
    EXPECT_EQ(stateOfQuotation(), QStringLiteral("1"));

    // Uses one manager's copy; any of the copies would carry its own link.
    const QString page = read(requests.filter(QStringLiteral("carlos.pereira")).value(0));
    // Captures the href of the link whose text is "Aceptar".
    const auto link = QRegularExpression(QStringLiteral("href=\"([^\"]+)\"[^>]*>Aceptar<")).match(page);
    ASSERT_TRUE(link.hasMatch()) << page.toStdString();
    CurlSession::Request get;
    // Converting from HTML decodes entities such as &amp; inside the href.
    get.url = QTextDocumentFragment::fromHtml(link.captured(1)).toPlainText();
    ASSERT_TRUE(get.url.startsWith(QStringLiteral("http://127.0.0.1:8089/respuesta?t="))) << get.url.toStdString();
    const QString form = perform(get);
    const auto token = QRegularExpression(QStringLiteral("name=\"t\" value=\"([^\"]+)\"")).match(form);
    // Both the token and the anti-forgery field from the form must be posted back with the
    // decision.
    const auto antiForgery = QRegularExpression(QStringLiteral("name=\"f\" value=\"([^\"]+)\"")).match(form);
    ASSERT_TRUE(token.hasMatch() && antiForgery.hasMatch()) << form.toStdString();

    CurlSession::Request post;
    post.url = QStringLiteral("http://127.0.0.1:8089/respuesta");
    post.method = CurlSession::Method::Post;
    post.headers = {QStringLiteral("Content-Type: application/x-www-form-urlencoded")};
    post.body = "t=" + QUrl::toPercentEncoding(token.captured(1)) + "&f=" +
                QUrl::toPercentEncoding(antiForgery.captured(1)) + "&decision=A&comentario=ok";
    EXPECT_TRUE(perform(post).contains(QStringLiteral("ACEPTADA")));
    EXPECT_EQ(stateOfQuotation(), QStringLiteral("2"));

    Tcotizacion cotizacion(&coti);
    ASSERT_TRUE(cotizacion.cargo(kCoti));
    ItemList padres;
    // The accepted quotation must now appear among the candidate parents for its own operation
    // type, operativa, office and transport.
    cotizacion.cargo_combo_padre(padres, cotizacion.tipo_oper, cotizacion.operativa,
                                 cotizacion.receptoria, cotizacion.transporte);
    EXPECT_TRUE(std::any_of(padres.items.begin(), padres.items.end(),
                            [&](const ListItem &padre) { return padre.text == cotizacion.nombre; }))
        << "offered as a parent";

    // Three files: the two requests plus the author's notice, which sorts last by file name.
    const QStringList mail = caughtMail(QStringLiteral(".eml"), 3);
    ASSERT_EQ(mail.size(), 3) << "the author's notice after the two requests";
    EXPECT_TRUE(mail.last().endsWith(QStringLiteral("lucia.fernandez@despachosdelplata.example.eml")));
    EXPECT_TRUE(read(mail.last()).contains(QStringLiteral("ACEPTADA")));
}

}  // namespace
