/*
 * Reads and writes the non-acceptance reasons in COTI0006 through one shared query, cons.
 * abro_codigo leaves cons open on the code's row, which cargo reads; salvo uses it only to test
 * whether the row exists before writing. lista_motivos reads every code with its name, and
 * cargo_combo_html renders that list as HTML options. Every method that opens cons closes it
 * before returning, so calls can follow one another.
 */
#include "tno_aceptacion.h"

namespace {

const QString kCodigo = QStringLiteral("codigo");
const QString kNombre = QStringLiteral("nombre");

}  // namespace

Tno_aceptacion::Tno_aceptacion(DBConn *dbName) : cons(dbName) {}

bool Tno_aceptacion::abro_codigo(const QString &cod)
{
    cons.setSQL({QStringLiteral("Select * from COTI0006"), whereCodigo(cod)});
    cons.setActive(true);
    return !cons.Eof();
}

QString Tno_aceptacion::whereCodigo(const QString &cod) const
{
    // The code goes through StrQuoted, so the key is compared as quoted text.
    return QStringLiteral("Where codigo=") + cons.StrQuoted(cod);
}

bool Tno_aceptacion::cargo(const QString &cod)
{
    const bool existe = abro_codigo(cod);
    if (existe) {
        codigo = cons.FieldByName(kCodigo).AsString();
        nombre = cons.FieldByName(kNombre).AsString();
    }
    cons.Close();
    return existe;
}

void Tno_aceptacion::salvo()
{
    const bool existe = abro_codigo(codigo);
    // cons is closed before it is reused for the insert and the update.
    cons.Close();
    if (!existe) {
        // Only the key column is inserted. The update that follows sets the name on both a new row
        // and an existing one, so the name is written in one place.
        cons.setSQL({QStringLiteral("Insert into COTI0006 (codigo)"),
                     QStringLiteral(" values(") + cons.StrQuoted(codigo) + QStringLiteral(")")});
        cons.ExecSQL();
    }
    cons.setSQL({QStringLiteral("Update COTI0006 set "),
                 QStringLiteral("nombre=") + cons.StrQuoted(nombre), whereCodigo(codigo)});
    cons.ExecSQL();
}

void Tno_aceptacion::cargo_combo_html(QString &s)
{
    s.clear();
    for (const auto &[cod, nom] : lista_motivos()) {
        s += QStringLiteral("<OPTION VALUE=\"") + cod.toHtmlEscaped() + QStringLiteral("\">") +
             nom.toHtmlEscaped() + QStringLiteral("</OPTION>");
    }
}

QList<QPair<QString, QString>> Tno_aceptacion::lista_motivos()
{
    QList<QPair<QString, QString>> motivos;
    cons.setSQL({QStringLiteral("Select * from COTI0006"), QStringLiteral("Order by Nombre")});
    cons.setActive(true);
    for (; !cons.Eof(); cons.Next())
        motivos.append({cons.FieldByName(kCodigo).AsString(), cons.FieldByName(kNombre).AsString()});
    cons.Close();
    return motivos;
}
