// Another workstation acting on a stored quotation: loads it, prints "ready", waits for a line
// of its input, then acts and prints what came of it ("saved", "conflict", "deleted").
//   quotation_writer ALIAS CODE edit|delete
// "edit" renames the quotation's first billing item to "CAMBIO DE OTRA ESTACION" and saves.
#include "conflicto_guardado.h"
#include "dbconn.h"
#include "estacion_de_prueba.h"
#include "tcotizacion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    DBConn db;
    if (const int fallo = conecto_estacion(args, "quotation_writer ALIAS CODE edit|delete", db))
        return fallo;
    const int codigo = args.at(2).toInt();
    Tcotizacion coti(&db);
    if (!coti.cargo(codigo))
        return 1;
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    if (args.at(3) == QLatin1String("delete")) {
        coti.elimino(codigo);
        out << "deleted" << Qt::endl;
        return 0;
    }
    coti.rubros.getItem(0).rubro.nombre_cliente = QStringLiteral("CAMBIO DE OTRA ESTACION");
    coti.funcionario = 2;
    try {
        coti.salvo();
        out << "saved" << Qt::endl;
    } catch (const ConflictoGuardado &) {
        out << "conflict" << Qt::endl;
    }
    return 0;
}
