/*
 * Builds a three-tab properties dialog over a program object and a query shared with its caller.
 * The constructor reads only the program's name, so the object must already hold the program.
 * cargo_form then copies its other fields and group lists into the controls. The accept button of
 * the tabs runs aceptarClick, which validates the password lengths and lets salvo_programa write
 * the controls back into the shared object and save it. The two definition buttons work apart from
 * that: each builds a DefinicionSeguridad on the shared query and applies a definition to the
 * program's id, from the vendor's server or from a chosen file.
 */
#include "tseg_programa.h"

#include "controles_administracion.h"
#include "definicion_seguridad.h"
#include "installation_settings.h"
#include "item_list.h"
#include "lista_seguridad.h"
#include "mensajes.h"
#include "tprograma.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *creo_edit(const char *nombre, int ancho)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(nombre));
    edit->setFixedWidth(ancho);
    return edit;
}

// Leading blanks skipped, then the leading digits; 0 without digits.
int digitos_iniciales(const QString &texto)
{
    // The pattern accepts no sign, so "-5" gives 0, while "  12abc" gives 12. A run of digits too
    // large for an int makes toInt return 0.
    static const QRegularExpression kDigitos(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch encontrado = kDigitos.match(texto);
    return encontrado.hasMatch() ? encontrado.captured(1).toInt() : 0;
}

// The whole text as an integer (blanks around it allowed); 0 otherwise or when negative.
int entero_no_negativo(const QString &texto)
{
    bool es_entero = false;
    // Any trailing text makes toInt fail: " 30 " gives 30, "30s" gives 0 and "-4" gives 0.
    const int valor = texto.trimmed().toInt(&es_entero);
    return es_entero && valor > 0 ? valor : 0;
}

const QString kSinInformacion =
    QStringLiteral("No hay informacion para la seguridad de la aplicacion seleccionada");

// "- tareas: 5"; "sin cambios" for a section the file does not hold.
QString linea_de_seccion(const QString &nombre, const std::optional<qsizetype> &cantidad)
{
    // A section with a count, even 0, shows the number. An absent section gets the "sin cambios"
    // text instead.
    return QStringLiteral("- %1: %2").arg(
        nombre, cantidad ? QString::number(*cantidad)
                         : QStringLiteral("sin cambios (no figuran en el archivo)"));
}

QString resumen_importacion(const QString &ruta, const DefinicionSeguridad::Cantidades &cantidades)
{
    // The summary is one line for the path, one per section in a fixed order, and a closing line,
    // all joined with newlines.
    return QStringList{QStringLiteral("Se importó la definición de seguridad de %1:")
                           .arg(QDir::toNativeSeparators(ruta)),
                       linea_de_seccion(QStringLiteral("tareas"), cantidades.tareas),
                       linea_de_seccion(QStringLiteral("componentes"), cantidades.componentes),
                       linea_de_seccion(QStringLiteral("vínculos entre tareas y componentes"),
                                        cantidades.enlaces),
                       QStringLiteral("Los usuarios la tendrán la próxima vez que inicien el "
                                      "programa.")}
        .join(QLatin1Char('\n'));
}

}  // namespace

Tseg_programa::Tseg_programa(TPrograma &programa_compartido, TImpQuery &cons, QWidget *parent)
    : QDialog(parent), cons(cons), programa_(programa_compartido)
{
    setObjectName(QStringLiteral("seg_programa"));
    // The title is fixed here from the name the shared program holds now; a later cargo_form does
    // not change it.
    setWindowTitle(QStringLiteral("Propiedades de ") + programa_.Nombre);
    // The page builders run as arguments before creo_pestanas, so every control pointer is set
    // before the accept button is connected.
    connect(creo_pestanas(this, {
                           {creo_general(), QStringLiteral("General")},
                           {creo_miembro_de(), QStringLiteral("Miembro de")},
                           {creo_instancias(), QStringLiteral("Instancias")}}),
            &QPushButton::clicked, this, &Tseg_programa::aceptarClick);
    fijo_y_centrado(this);
}

QWidget *Tseg_programa::creo_general()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    auto *cabecera = new QHBoxLayout;
    icono_ = new QLabel;
    cabecera->addWidget(icono_);
    cabecera->addWidget(new QLabel(programa_.Nombre));
    cabecera->addStretch();
    layout->addLayout(cabecera);
    auto *datos = new QFormLayout;
    descripcion = creo_edit("descripcion", 300);
    descripcion->setMaxLength(200);
    datos->addRow(QStringLiteral("Descripcion:"), descripcion);
    layout->addLayout(datos);
    layout->addWidget(creo_autenticacion());
    layout->addWidget(creo_cambio_clave());
    layout->addLayout(creo_botones_definicion());
    return pagina;
}

// The two ways of loading the security definition, side by side.
QHBoxLayout *Tseg_programa::creo_botones_definicion()
{
    auto *fila = new QHBoxLayout;
    // Each button is added to the row in call order, so "Actualizar" stays to the left of
    // "Importar".
    const auto boton = [this, fila](const QString &texto, const char *nombre,
                                    void (Tseg_programa::*accion)()) {
        auto *creado = new QPushButton(texto);
        creado->setObjectName(QLatin1String(nombre));
        connect(creado, &QPushButton::clicked, this, accion);
        fila->addWidget(creado);
    };
    boton(QStringLiteral("Actualizar"), "btnActualizar", &Tseg_programa::actualizarClick);
    boton(QStringLiteral("Importar archivo…"), "btnImportar", &Tseg_programa::importarClick);
    fila->addStretch();
    return fila;
}

QWidget *Tseg_programa::creo_autenticacion()
{
    auto *marco = new QWidget;
    auto *layout = new QVBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    autentica = new QCheckBox(QStringLiteral("Requiere Autenticacion de Usuario"));
    autentica->setObjectName(QStringLiteral("autentica"));
    layout->addWidget(autentica);
    auto *fila = new QHBoxLayout;
    segundos = creo_edit("segundos", 50);
    fila->addWidget(new QLabel(QStringLiteral("Validar nuevamente a los")));
    fila->addWidget(segundos);
    fila->addWidget(new QLabel(QStringLiteral("segundos de inactividad")));
    fila->addStretch();
    layout->addLayout(fila);
    return marco;
}

QWidget *Tseg_programa::creo_cambio_clave()
{
    auto *grupo = new QGroupBox(QStringLiteral("Cambio de Contraseña "));
    auto *layout = new QFormLayout(grupo);
    chkCambioPass = new QCheckBox(QStringLiteral("Solicitar cambio de contraseña"));
    chkCambioPass->setObjectName(QStringLiteral("chkCambioPass"));
    layout->addRow(chkCambioPass);
    auto *dias = new QHBoxLayout;
    txtCantidadDias = creo_edit("txtCantidadDias", 50);
    dias->addWidget(txtCantidadDias);
    dias->addWidget(new QLabel(QStringLiteral("días")));
    dias->addStretch();
    layout->addRow(QStringLiteral("Cada: "), dias);
    txtMinPass = creo_edit("txtMinPass", 50);
    txtMaxPass = creo_edit("txtMaxPass", 50);
    layout->addRow(QStringLiteral("Minimo de caracteres de contraseña: "), txtMinPass);
    layout->addRow(QStringLiteral("Maximo de caracteres de contraseña: "), txtMaxPass);
    return grupo;
}

QWidget *Tseg_programa::creo_miembro_de()
{
    grupos_programa = creo_lista_ordenada(QStringLiteral("grupos_programa"),
                                          QStringLiteral("Grupos"), 170);
    grupos = creo_lista_ordenada(QStringLiteral("grupos"), QStringLiteral("Grupos"), 170);
    return creo_par_de_listas(grupos_programa, QStringLiteral("Grupos a los que Pertenece"),
                              grupos, QStringLiteral("Grupos Disponibles"));
}

QWidget *Tseg_programa::creo_instancias()
{
    instancias = new ListaSeguridad(QStringLiteral("instancias"),
                                    {{QStringLiteral("Nombre"), 250},
                                     {QStringLiteral("Propiedad"), 123}},
                                    false);
    return instancias;
}

void Tseg_programa::cargo_form()
{
    descripcion->setText(programa_.descripcion);
    // The icon is taken from the file at the program's path, drawn at 32 by 32 pixels.
    icono_->setPixmap(icono_de_archivo(programa_.path).pixmap(32, 32));
    autentica->setChecked(programa_.autenticar);
    // The seconds are padded to width 3, so 5 shows as "  5". entero_no_negativo trims the blanks
    // back off when saving.
    segundos->setText(QStringLiteral("%1").arg(programa_.segundos, 3));
    ItemList dentro;
    ItemList fuera;
    // This splits the groups into those holding the program and the rest. Each set is shown in its
    // own list with image 1.
    programa_.Cargo_grupo_programas(programa_.ID, dentro, fuera);
    grupos_programa->lleno(dentro, 1, icono_seguridad(1));
    grupos->lleno(fuera, 1, icono_seguridad(1));
    chkCambioPass->setChecked(programa_.cambiarPass);
    txtCantidadDias->setText(QString::number(programa_.cantidadDias));
    txtMinPass->setText(QString::number(programa_.minPass));
    txtMaxPass->setText(QString::number(programa_.maxPass));
}

void Tseg_programa::aceptarClick()
{
    // The values are parsed into the shared object before the check, so after an error the object
    // keeps them even though nothing is saved.
    programa_.minPass = digitos_iniciales(txtMinPass->text());
    programa_.maxPass = digitos_iniciales(txtMaxPass->text());
    // A 0 on either side means no limit and skips the comparison. A minimum of 8 with a maximum of
    // 6 is refused; a minimum of 8 with a maximum of 0 is accepted.
    if (programa_.minPass > 0 && programa_.maxPass > 0 && programa_.maxPass < programa_.minPass) {
        mensaje_error(QStringLiteral("El minimo de caracteres no puede superar el maximo"));
        return;
    }
    salvo_programa();
    accept();
}

void Tseg_programa::salvo_programa()
{
    programa_.autenticar = autentica->isChecked();
    programa_.descripcion = descripcion->text();
    programa_.segundos = entero_no_negativo(segundos->text());
    // Groups are rebuilt from the left list's ids, in list order.
    programa_.Grupos.clear();
    for (int id : grupos_programa->ids())
        programa_.Grupos.add().id = id;
    programa_.cambiarPass = chkCambioPass->isChecked();
    // With the option off, the day count is stored as 0 whatever the edit holds.
    programa_.cantidadDias = programa_.cambiarPass ? digitos_iniciales(txtCantidadDias->text()) : 0;
    programa_.Salvo();
}

// Only the vendor's configured server is asked, the download shown and cancellable; a failed or
// cancelled request, an error answer or a text that is not XML changes nothing, without a word.
// A definition that is XML but cannot be applied changes nothing either, and says why.
void Tseg_programa::actualizarClick()
{
    // The progress display is started before Get, so it shows during the download.
    Pag.showProgress(QStringLiteral("Descargando la definición de seguridad"));
    Pag.Get(InstallationSettings::vendorWebServer() + QStringLiteral("/seguridad/security.xml"));
    // A status of 200 with an empty body is treated like a failure.
    if (Pag.httpRes != 200 || Pag.Ss.isEmpty())
        return;
    DefinicionSeguridad definicion(cons);
    switch (definicion.aplico(Pag.Ss, programa_.ID)) {
    case DefinicionSeguridad::Resultado::SinPrograma:
        mensaje_informacion(kSinInformacion);
        break;
    case DefinicionSeguridad::Resultado::NoEsXml:
        // NoEsXml is reported only when era_xml says the text did parse as XML. That keeps a
        // non-XML answer silent, while a definition that cannot be applied shows
        // definicion.error().
        if (definicion.era_xml())
            mensaje_error(QStringLiteral("No se pudo aplicar la definición de seguridad "
                                         "descargada: ") + definicion.error());
        break;
    case DefinicionSeguridad::Resultado::Aplicada:
        // An applied download shows no message, unlike the import.
        break;
    }
}

// The same definition from a file, for an office that cannot reach the vendor's server.
void Tseg_programa::importarClick()
{
    const QString ruta = QFileDialog::getOpenFileName(
        this, QStringLiteral("Importar la definición de seguridad"), QString(),
        QStringLiteral("Definición de seguridad (*.xml);;Todos los archivos (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    // An empty path means the dialog was cancelled, and nothing is applied.
    if (ruta.isEmpty())
        return;
    DefinicionSeguridad definicion(cons);
    // Every outcome of the import is reported, including success with the count of each section.
    switch (definicion.aplico_archivo(ruta, programa_.ID)) {
    case DefinicionSeguridad::Resultado::SinPrograma:
        mensaje_informacion(kSinInformacion);
        break;
    case DefinicionSeguridad::Resultado::NoEsXml:
        mensaje_error(QStringLiteral("No se pudo importar %1: %2")
                          .arg(QDir::toNativeSeparators(ruta), definicion.error()));
        break;
    case DefinicionSeguridad::Resultado::Aplicada:
        mensaje_informacion(resumen_importacion(ruta, definicion.cantidades()));
        break;
    }
}
