// Saves new general quotations one after another on an ODBC data source, as another workstation
// would: prints "ready" once connected, starts on the next line of its input, and prints
// "code<TAB>name" for each quotation saved.
//   quotation_saver ALIAS PREFIX COUNT
#include "dbconn.h"
#include "estacion_de_prueba.h"
#include "edatabaseerror.h"
#include "tcotizacion.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// A quotation of one billing item with one concept of one calculation line and one calculation
// line of its own.
void prepare(Tcotizacion &q, const QString &nombre, int n)
{
    q.inicializo();
    q.nombre = nombre;
    Trubro_facturacion &rubro = q.rubros.add().rubro;
    rubro.nombre_cliente = nombre;
    rubro.calculo.add().valor = n;
    Tlinea_rubro &concepto = rubro.conceptos.add();
    concepto.concepto = n;
    concepto.lineas.add().valor = n;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    DBConn db;
    if (const int fallo = conecto_estacion(args, "quotation_saver ALIAS PREFIX COUNT", db))
        return fallo;
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    const int count = args.at(3).toInt();
    try {
        Tcotizacion q(&db);
        for (int n = 1; n <= count; ++n) {
            prepare(q, QStringLiteral("%1 %2").arg(args.at(2)).arg(n), n);
            q.salvo();
            out << q.codigo << '\t' << q.nombre << '\n';
        }
    } catch (const EDatabaseError &error) {
        QTextStream(stderr) << "save failed: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
