#pragma once

#include "controles_formulario.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class ItemList;
class ListaPaginada;
class QComboBox;
class QGridLayout;
class QPushButton;
class QTreeWidget;
class TImpQuery;

// What the two quotation selection dialogs share: the filters by operation type, operation,
// sub-operation and customs office, the list of found quotations (each row carries the
// quotation's code, the list read a page at a time and ordered in the database) and the choice
// of a row. The entry that stands for "any" in the operation, sub-operation and customs office
// lists is given by each dialog.
class TSelCotiBase : public QDialog
{
    Q_OBJECT

public:
    // The state the opener asks for; every search lists all states and leaves it at -1.
    int estado_selec = -1;

    QComboBox *tipo_oper;
    QComboBox *operativa;
    QComboBox *suboperativa;
    QComboBox *receptoria;
    QPushButton *buscar;
    QTreeWidget *lista;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    void tipo_operChange();
    void operativaChange();
    // Chooses the only row of a one-row list, and accepts when a row is chosen.
    void listaDblClick();
    // The code of the quotation of the selected row; none when no row is selected.
    std::optional<int> codigo_elegido() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // todas: the "any" entry of the operation, sub-operation and customs office lists;
    // elijo_todas: whether it is selected once a list is filled.
    TSelCotiBase(QWidget *parent, const char *nombre_buscar, const QList<Columna> &columnas,
                 const QString &todas, bool elijo_todas);

    // Adds the entry (text, data) to the list and shows it in the combo, the entry selected
    // when elegida, otherwise nothing selected.
    static void lleno_con_entrada(QComboBox *combo, ItemList &lista, const QString &texto,
                                  int dato, bool elegida);
    // The customs offices valid today with the "any" entry.
    void cargo_receptorias();
    // Lists the quotations of the chosen filters that also meet the dialog's own conditions
    // (lines beginning with "And"), in every state, in the order given unless the user chose
    // a column; each row with the icon of its quotation's state.
    void muestro_busqueda(const QStringList &condiciones_propias, const QStringList &orden);
    // Adds the list row of the query's current row.
    virtual void agrego_fila(const TImpQuery &q, ItemList &filas) = 0;
    void elijo_unica_fila();

    ListaPaginada *paginada;
    // The filter rows start at row 1; row 0 is free for a dialog's own filter.
    QGridLayout *filtros;

private:
    // The conditions of the chosen filters; " - Todas - " and the empty entries filter nothing.
    QStringList condiciones_filtros() const;
    void lleno_filtro(QComboBox *combo, ItemList &lista);
    int tipo_elegido() const;

    QString todas_;
    bool elijo_todas_;
};
