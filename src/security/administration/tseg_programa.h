#pragma once

#include "thttpsclient.h"

#include <QDialog>

class ListaSeguridad;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TImpQuery;
class TPrograma;

// The properties of the program loaded in the shared program object: login and password
// policy, enabled groups, and the loading of its security definition, from the vendor's server
// or from a file.
class Tseg_programa : public QDialog
{
    Q_OBJECT

public:
    Tseg_programa(TPrograma &programa_compartido, TImpQuery &cons, QWidget *parent = nullptr);

    void cargo_form();
    // Fetches the family's security definition and applies this program's part of it.
    void actualizarClick();
    // Asks for a file holding the same definition and applies this program's part of it.
    void importarClick();

    TImpQuery &cons;
    THttpsClient Pag;

    QLineEdit *descripcion = nullptr;
    QCheckBox *autentica = nullptr;
    QLineEdit *segundos = nullptr;
    QCheckBox *chkCambioPass = nullptr;
    QLineEdit *txtCantidadDias = nullptr;
    QLineEdit *txtMinPass = nullptr;
    QLineEdit *txtMaxPass = nullptr;
    ListaSeguridad *grupos_programa = nullptr;
    ListaSeguridad *grupos = nullptr;
    QTreeWidget *instancias = nullptr;

private:
    QWidget *creo_general();
    QWidget *creo_autenticacion();
    QWidget *creo_cambio_clave();
    QHBoxLayout *creo_botones_definicion();
    QWidget *creo_miembro_de();
    QWidget *creo_instancias();
    void aceptarClick();
    void salvo_programa();

    TPrograma &programa_;
    QLabel *icono_ = nullptr;
};
