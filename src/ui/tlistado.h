#pragma once

#include "item_list.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class NombresOperacion;
class QTreeWidget;
class TImpQuery;

// "Listado": the quotations of a client, or the general ones, made between two dates, by state
// and validity; opens the one chosen and prints the list as an HTML report. Each row carries
// the quotation's code.
class Tlistado : public QDialog
{
    Q_OBJECT

public:
    explicit Tlistado(QWidget *parent = nullptr);

    QLineEdit *fdesde;
    QLineEdit *fhasta;
    QComboBox *estado;
    QComboBox *cliente;
    QCheckBox *genericas;
    QCheckBox *vigentes;
    QPushButton *btnBuscar;
    QTreeWidget *lista;
    QMenu *pop;
    QPushButton *btnReporte;

    // Open the editor of the quotation "Ver" has just loaded into CotiCliente or Cotizacion.
    std::function<void()> abro_editor_particular;
    std::function<void()> abro_editor_general;

    void cargo_form();
    void genericasClick();
    void btnBuscarClick();
    void Ver1Click();
    void btnReporteClick();

private:
    QWidget *creo_filtros();
    std::optional<QStringList> sentencia(const TImpQuery &q) const;
    QString condicion_clientes(const TImpQuery &q) const;
    std::optional<QStringList> condicion_fechas(const TImpQuery &q) const;
    QStringList condicion_vigencia(const TImpQuery &q) const;
    QStringList condicion_estado() const;
    void agrego_cotizacion(const TImpQuery &q, NombresOperacion &nombres);
    QString titulo() const;

    ItemList filas_;
};
