#include "tfrm_activar_seguridad.h"

#include "dialogo_comun.h"
#include "installation_settings.h"
#include "mensajes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *creo_fila(QWidget *padre, const char *nombre, const char *etiqueta, int arriba)
{
    auto *texto = new QLabel(QString::fromUtf8(etiqueta), padre);
    texto->move(16, arriba + 3);
    texto->adjustSize();
    auto *campo = new QLineEdit(padre);
    campo->setObjectName(QLatin1String(nombre));
    campo->setGeometry(88, arriba, 160, 21);
    return campo;
}

QPushButton *creo_boton(QWidget *padre, const char *nombre, const char *texto, int izquierda)
{
    auto *boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setGeometry(izquierda, 84, 80, 25);
    return boton;
}

}  // namespace

Tfrm_activar_seguridad::Tfrm_activar_seguridad(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_activar_seguridad"));
    setWindowTitle(QStringLiteral("Activacion de la Seguridad del Sistema"));
    fijo_y_centro_dialogo(this, 270, 124);
    creo_controles();
}

void Tfrm_activar_seguridad::creo_controles()
{
    usuario = creo_fila(this, "usuario", "Usuario:", 16);
    password = creo_fila(this, "password", "Password:", 44);
    campo_de_clave(password);
    connect(creo_boton(this, "btnActivar", "Activar", 40), &QPushButton::clicked, this,
            [this] { pido_estado(true); });
    connect(creo_boton(this, "btnDesactivar", "Desactivar", 140), &QPushButton::clicked, this,
            [this] { pido_estado(false); });
}

void Tfrm_activar_seguridad::pido_estado(bool estado)
{
    activar = estado;
    if (credenciales_validas())
        accept();
    else
        mensaje_error(QStringLiteral("Usuario/Password invalidos"));
}

// Exact comparisons: case matters.
bool Tfrm_activar_seguridad::credenciales_validas() const
{
    const QString usuario_habilitado = InstallationSettings::value(
        QStringLiteral("SecuritySwitchUser"), QStringLiteral("administrador"));
    const QString codigo_de_acceso = InstallationSettings::value(
        QStringLiteral("SecuritySwitchCode"), QStringLiteral("pumalerto"));
    return usuario->text() == usuario_habilitado && password->text() == codigo_de_acceso;
}
