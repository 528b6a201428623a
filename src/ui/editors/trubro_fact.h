#pragma once

#include "trubro_facturacion.h"

#include <QDialog>

#include <memory>
#include <optional>

class DBConn;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TGrupoRadio;
class TListaLineasCalculo;
class TModiGastoAsoc;
class Tcotizacion;

// "Rubro de Facturación": one billing item of a general or particular quotation, edited on the
// form's own item. The opener resets the item, copies the quotation's item into it when
// editing, sets Alta, calls cargo_form and, after acceptance, copies the item back.
class Trubro_fact : public QDialog
{
    Q_OBJECT

public:
    // The item lives on db, the quotation database.
    explicit Trubro_fact(DBConn *db, QWidget *parent = nullptr);
    ~Trubro_fact() override;

    bool Alta = false;
    bool cot_cliente = false;
    Trubro_facturacion _rubro_facturacion;
    int tributos = -1;

    // Fills the lists and, for an existing item, the controls from the item.
    void cargo_form(bool cotiz_cliente);
    void modo_liquidacionClick();
    void SpeedButton1Click();
    void Modificar1Click();
    void Eliminar1Click();
    void Agregar1Click();
    void MenuItem1Click();
    void MenuItem2Click();
    void BitBtn1Click();

    QLineEdit *nombre;
    TGrupoRadio *modo_liquidacion;
    QComboBox *sobre;
    QTreeWidget *lineas;
    QLineEdit *min;
    QLineEdit *max;
    QComboBox *moneda;
    QLineEdit *observa;
    QComboBox *gastos;
    QToolButton *SpeedButton1;
    QLabel *tratamiento_gasto;  // the tax treatment of the concept chosen in "gastos"
    QTreeWidget *conceptos;
    QCheckBox *abrir_por_concepto;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    QWidget *creo_encabezado();
    QWidget *creo_importes();
    QWidget *creo_conceptos();
    void cargo_listas();
    void cargo_controles();
    void muestro_conceptos();
    // The concept row; flags not set read sin_marca.
    static QStringList fila_concepto(const QString &nombre, const Tlinea_rubro &linea,
                                     const QString &sin_marca);
    bool concepto_en_lista(const QString &nombre) const;
    // The quotation being edited: the particular one for a particular item.
    Tcotizacion &cotizacion() const;
    // False, after saying so, when another billing item of the quotation holds the concept.
    bool concepto_libre(int codigo);
    bool mismo_tratamiento();
    void muestro_tratamiento_gasto();
    void agrego_concepto(const QString &nombre);
    void tomo_concepto(const TModiGastoAsoc &ventana, Tlinea_rubro &linea);
    bool datos_correctos();
    // False, after saying so, when min or max holds no number.
    bool tomo_importes();
    // An empty min or max reads 0, the value of a new item.
    static std::optional<double> leo_importe(QLineEdit *campo, const QString &mensaje);
    bool importes_correctos();

    std::unique_ptr<TListaLineasCalculo> lista_calculo_;
};
