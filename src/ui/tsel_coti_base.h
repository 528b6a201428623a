#pragma once

#include "controles_formulario.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ItemList;
class QComboBox;
class QGridLayout;
class QPushButton;
class QTreeWidget;

// What the two quotation selection dialogs share: the filters by operation type, operation,
// sub-operation and customs office, the list of found quotations (each row carries the
// quotation's code) and the choice of a row. The entry that stands for "any" in the operation,
// sub-operation and customs office lists is given by each dialog.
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
    // The codes the filters stand for: type -1 and the others 0 mean any.
    struct Filtro
    {
        int tipo = -1;
        int oper = 0;
        int suboper = 0;
        int rec = 0;
    };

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
    // Shows what cargo finds with the chosen filters, in every state, each row with the icon of
    // its quotation's state.
    void muestro_busqueda(const std::function<void(ItemList &, const Filtro &)> &cargo);
    void elijo_unica_fila();

    // The filter rows start at row 1; row 0 is free for a dialog's own filter.
    QGridLayout *filtros;

private:
    Filtro filtro_elegido() const;
    void lleno_filtro(QComboBox *combo, ItemList &lista);
    int tipo_elegido() const;

    QList<Columna> columnas_;
    QString todas_;
    bool elijo_todas_;
};
