#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class ItemList;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class ListaPaginada;
class QPushButton;
class QTreeWidget;
class TImpQuery;

// "Listado": the quotations of a client, or the general ones, made between two dates, by state
// and validity; opens the one chosen and prints the list as an HTML report. Each row carries
// the quotation's code; the list is read a page at a time and ordered in the database, the
// report has every row.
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
    // The where clause of the search; none when a date cannot be read.
    std::optional<QStringList> condiciones(const TImpQuery &q) const;
    QString condicion_clientes(const TImpQuery &q) const;
    std::optional<QStringList> condicion_fechas(const TImpQuery &q) const;
    QStringList condicion_vigencia(const TImpQuery &q) const;
    QStringList condicion_estado() const;
    void agrego_cotizacion(const TImpQuery &q, ItemList &filas);
    QString titulo() const;

    ListaPaginada *paginada_;
};
