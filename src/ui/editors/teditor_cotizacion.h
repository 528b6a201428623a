#pragma once

#include "controles_formulario.h"
#include "item_list.h"
#include "nombres_recordados.h"
#include "preferencia_usuario.h"
#include "tdatetime.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidget;
class Tcotizacion;
class CotiDocumento;
class Trubro_facturacion;
class VistaPrevia;

// What the general and the particular quotation editors show differently.
struct AspectoEditor
{
    QString titulo;
    QList<Columna> columnas;     // of the billing item list
    QString texto_reporte;       // the report button
    QString pregunta_eliminar;   // asked before removing a billing item
    const char *nombre_aceptar;  // object name of the OK button
};

// The part both quotation editors share: the header fields with the operation cascade, the
// billing item list with its editor, the log and the checks of "Aceptar". The editor works on
// a shared quotation object; nothing reaches the database before the window saves it.
class TEditorCotizacion : public QDialog
{
    Q_OBJECT

public:
    ~TEditorCotizacion() override;

    bool alta = false;

    QLineEdit *nombre;
    QComboBox *tipo_oper;
    QComboBox *operativa;
    QComboBox *sub_operativa;
    QComboBox *receptoria;
    QComboBox *transporte;
    QLineEdit *fecha;
    QLineEdit *vigencia_desde;
    QLineEdit *vigencia_hasta;
    QLineEdit *observacion;
    QGroupBox *Lin;
    QTreeWidget *lista;
    QMenu *pop;
    QPushButton *SpeedButton1;
    QPushButton *ver_log;
    QPushButton *BitBtn2;
    // "Vista previa": shows or hides the pane with the quotation's document as it is being edited.
    QPushButton *btnVistaPrevia;
    VistaPrevia *vista_previa;

    // Appends one row per billing item of the quotation being edited.
    void cargo_lista_rubros();

    void tipo_operChange();
    void operativaChange();
    void sub_operativaChange();
    void receptoriaChange();
    void transporteChange();
    void nombreExit();
    void observacionExit();
    void AgregarRubro1Click();
    void Modificar1Click();
    void listaDblClick();
    void EliminarRubro1Click();
    void ver_logClick();
    virtual void SpeedButton1Click() = 0;

protected:
    TEditorCotizacion(const AspectoEditor &aspecto, int id_usuario, QWidget *parent);

    virtual Tcotizacion &cotizacion() const = 0;
    virtual bool es_particular() const = 0;
    // Shows the quotation being edited in the window's fields and lists.
    virtual void cargo_form() = 0;
    // False, after saying why, when no billing item may be added yet.
    virtual bool puedo_agregar_rubro() { return true; }
    // The operation type, operation, customs office or transport changed.
    virtual void filtro_cambiado() {}
    // The HTML of the quotation's document made from the window's current values, for the
    // preview; neither the shared quotation nor the stored one changes.
    virtual QString documento_en_edicion() const = 0;

    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // The window: header fields on top, the billing items, then the buttons; the preview pane
    // at the side, widening the window when it shows. Called once the window has its size.
    void armo_ventana(QWidget *encabezado);
    QGridLayout *creo_grilla(QWidget *&encabezado);
    // A label and its control at (fila, columna), the control spanning `ancho` columns.
    static void agrego_campo(QGridLayout *grilla, int fila, int columna, const QString &etiqueta,
                             QWidget *control, int ancho = 1);
    QPushButton *aceptar() const { return aceptar_; }
    // Saves the quotation being edited; true when it was saved. When another workstation changed
    // or deleted it meanwhile the user chooses what to do; reloading shows the stored quotation.
    bool guardo();

    // Fills the combo with the list, plus an empty entry when asked; nothing selected.
    static void lleno(QComboBox *combo, ItemList lista, bool ordenada, bool con_vacia);
    // Selects the entry of that text; none when there is no such entry.
    static void elijo_texto(QComboBox *combo, const QString &texto);
    // The lists of customs offices (valid today), transports and operation types.
    void cargo_listas_operacion();
    // Selects the quotation's operation fields, running the cascade as a user choice would.
    void muestro_operacion(const Tcotizacion &coti);
    void muestro_fecha(const Tcotizacion &coti);
    // The quotation's validity period; a new quotation without one is offered the
    // installation's: from today, for DiasVigencia days.
    void muestro_vigencia(const Tcotizacion &coti);
    void muestro_rubros();
    // The quotation's state, with its icon and the managers' answer that brought it there, and
    // its log: "Ver Log" shows only when the log has entries.
    void muestro_aprobacion();

    // Checks of "Aceptar": each shows its message and focuses the control when it fails.
    bool nombre_correcto();
    static bool elegido(QComboBox *combo, const QString &mensaje);
    bool fecha_correcta();
    // Both validity days or, for a quotation stored without validity, neither; the first not
    // after the last.
    bool vigencia_correcta();
    // A new quotation needs a name no quotation has; it starts "EN ARMADO".
    bool nombre_libre();
    // The header fields, validity included, into the quotation, with the logged-in user as its
    // author.
    void tomo_cabecera(Tcotizacion &coti) const;
    // Into copia: the quotation being edited as the window shows it, items included.
    void copio_edicion(Tcotizacion &copia) const;
    // The maker of the preview's document, kept for the window's life: the names it looks up
    // and the office's identity are read once, not at every refresh.
    CotiDocumento &documento_previa() const;

    int tipo_elegido() const;
    int operativa_elegida(int tipo) const;

private:
    QGroupBox *creo_lineas(const AspectoEditor &aspecto);
    void creo_vista_previa();
    // The pane shows when its button is on and enabled (the user may be denied it).
    void muestro_vista_previa();
    // Every change of a field or of the item list asks the preview to be made again.
    void conecto_cambios();
    QLayout *creo_pie(const AspectoEditor &aspecto);
    void conecto_eventos();
    // Runs the billing item editor on rubro; true when the user accepts, rubro then holding
    // the edited item.
    bool edito_rubro(Trubro_facturacion &rubro, bool nuevo);
    QStringList fila_rubro(const Trubro_facturacion &rubro);
    // The day one of the date fields shows; the zero date when it shows none.
    static TDateTime dia_escrito(const QLineEdit *campo);
    // The day written in a validity field (desde or hasta); a field left empty or holding no
    // day is refused with its message.
    static std::optional<TDateTime> dia_de_vigencia(QLineEdit *campo, const QString &extremo);

    QString pregunta_eliminar_;
    int id_usuario_;
    QPushButton *aceptar_;
    QLabel *icono_estado_;
    QLabel *estado_;
    NombresRecordados signos_;  // currency symbols
    QSplitter *division_;  // the fields and items, and the preview
    PreferenciaUsuario vista_previa_elegida_;
    mutable std::unique_ptr<CotiDocumento> documento_previa_;
};
