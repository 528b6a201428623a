/*
 * Helpers that build the shared parts of the security administration dialogs: icons by image
 * number, a fixed-size centred modal dialog, sorted lists, a pair of lists joined by drag and by
 * move buttons, and tabbed pages with default and closing buttons. creo_pestanas gives the dialog
 * its layout, which fijo_y_centrado needs afterwards, so a dialog calls them in that order.
 */
#include "controles_administracion.h"

#include "lista_seguridad.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

QIcon icono_seguridad(int imagen)
{
    static const QStyle::StandardPixmap kImagenes[] = {
        QStyle::SP_DriveNetIcon, QStyle::SP_DirHomeIcon, QStyle::SP_FileIcon,
        QStyle::SP_ComputerIcon};
    // Numbers outside 0..3 give an empty icon.
    if (imagen < 0 || imagen >= static_cast<int>(std::size(kImagenes)))
        return {};
    return QApplication::style()->standardIcon(kImagenes[imagen]);
}

QIcon icono_de_archivo(const QString &camino)
{
    const QFileInfo archivo(camino);
    // An empty path, or one that is not a regular file, gets the program image 3.
    if (camino.isEmpty() || !archivo.isFile())
        return icono_seguridad(3);
    return QFileIconProvider().icon(archivo);
}

QString clave_no_confirmada()
{
    return QStringLiteral("La contraseña no se confirmo correctamente. Asegurese que la "
                          "Contraseña y la confirmacion sean identicas");
}

void fijo_y_centrado(QDialog *dialogo)
{
    dialogo->setModal(true);
    // The dialog must already have a layout; SetFixedSize ties the dialog's size to the layout's
    // size hint.
    dialogo->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The size is settled before centring; otherwise the centre would be computed from the old
    // size.
    dialogo->adjustSize();
    // Without a primary screen the dialog keeps its position.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen()) {
        dialogo->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialogo->size(),
                                          pantalla->availableGeometry())
                          .topLeft());
    }
}

ListaSeguridad *creo_lista_ordenada(const QString &nombre, const QString &columna, int ancho)
{
    auto *lista = new ListaSeguridad(nombre, {{columna, ancho}}, true);
    // The minimum is ten pixels beyond the column, so a width of 170 gives 180.
    lista->setMinimumWidth(ancho + 10);
    return lista;
}

namespace {

QWidget *con_titulo(const QString &titulo, QWidget *control)
{
    auto *marco = new QWidget;
    auto *columna = new QVBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(new QLabel(titulo));
    columna->addWidget(control);
    return marco;
}

QPushButton *creo_boton_de_paso(QWidget *padre, const QString &nombre, const QString &texto,
                                const QString &ayuda)
{
    auto *boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setToolTip(ayuda);
    return boton;
}

// Between the two lists: the buttons that move the selected row from one to the other, as a
// drag does.
QBoxLayout *creo_botones_de_paso(QWidget *par, ListaSeguridad &dentro, ListaSeguridad &fuera)
{
    // Button names come from the inner list's name; for example, a list named usuarios_grupo
    // yields agregar_usuarios_grupo and quitar_usuarios_grupo.
    QPushButton *agregar = creo_boton_de_paso(par, QStringLiteral("agregar_") + dentro.objectName(),
                                              QStringLiteral("< Agregar"),
                                              QStringLiteral("Pasa la fila elegida a la izquierda"));
    QPushButton *quitar = creo_boton_de_paso(par, QStringLiteral("quitar_") + dentro.objectName(),
                                             QStringLiteral("Quitar >"),
                                             QStringLiteral("Pasa la fila elegida a la derecha"));
    // The lambdas keep references to both lists, so both must live as long as the buttons.
    // recibo_de does nothing when the source has no selected row.
    QObject::connect(agregar, &QPushButton::clicked, &dentro, [&dentro, &fuera] { dentro.recibo_de(fuera); });
    QObject::connect(quitar, &QPushButton::clicked, &fuera, [&dentro, &fuera] { fuera.recibo_de(dentro); });
    auto *columna = new QVBoxLayout;
    columna->addStretch();
    columna->addWidget(agregar);
    columna->addWidget(quitar);
    columna->addStretch();
    return columna;
}

}  // namespace

QWidget *creo_par_de_listas(ListaSeguridad *dentro, const QString &titulo_dentro,
                            ListaSeguridad *fuera, const QString &titulo_fuera)
{
    // Each list accepts drags only from the other's object name, so both names must be set and
    // different before this call.
    dentro->emparejo_con(fuera->objectName());
    fuera->emparejo_con(dentro->objectName());
    auto *par = new QWidget;
    auto *fila = new QHBoxLayout(par);
    // con_titulo places each list in its own frame, which sits inside the pair.
    fila->addWidget(con_titulo(titulo_dentro, dentro));
    fila->addLayout(creo_botones_de_paso(par, *dentro, *fuera));
    fila->addWidget(con_titulo(titulo_fuera, fuera));
    return par;
}

QPushButton *creo_botones(QDialog *dialogo, QBoxLayout *layout, const QString &por_defecto,
                          const QString &cierre)
{
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    auto *principal = new QPushButton(por_defecto, dialogo);
    // Object names are "btn" plus the caption, for example btnAceptar.
    principal->setObjectName(QStringLiteral("btn") + por_defecto);
    principal->setDefault(true);
    auto *cerrar = new QPushButton(cierre, dialogo);
    cerrar->setObjectName(QStringLiteral("btn") + cierre);
    // Only the closing button is connected here; the caller connects the returned default button.
    QObject::connect(cerrar, &QPushButton::clicked, dialogo, &QDialog::reject);
    fila->addWidget(principal);
    fila->addWidget(cerrar);
    layout->addLayout(fila);
    return principal;
}

QPushButton *creo_pestanas(QDialog *dialogo, const QList<std::pair<QWidget *, QString>> &paginas)
{
    // The dialog gets its top-level layout here, so it must not have one yet.
    auto *layout = new QVBoxLayout(dialogo);
    auto *pestanas = new QTabWidget;
    for (const auto &[pagina, titulo] : paginas)
        pestanas->addTab(pagina, titulo);
    layout->addWidget(pestanas);
    return creo_botones(dialogo, layout, QStringLiteral("Aceptar"), QStringLiteral("Cancelar"));
}
