#pragma once

#include <QTreeWidget>

class ItemList;

// A list of users, groups or programs: each row carries the record's id and its image. A list
// paired with a partner accepts drags from the partner only, and a drop moves the partner's
// selected row here.
class ListaSeguridad : public QTreeWidget
{
    Q_OBJECT

public:
    // One column per title; a sorted list keeps its rows in order of text.
    ListaSeguridad(const QString &nombre, const QList<std::pair<QString, int>> &columnas,
                   bool ordenada, QWidget *parent = nullptr);

    // Drags are accepted only from the list of that name.
    void emparejo_con(const QString &nombre_pareja);
    bool acepta_origen(const QObject *origen) const;
    // Moves the source's selected row (caption, image, id) here; false without a selection.
    bool recibo_de(ListaSeguridad &origen);

    QTreeWidgetItem *agrego(const QString &texto, int id, int imagen, const QIcon &icono,
                            const QStringList &subtextos = {});
    // One row per item, carrying the item's data as its id, all with the same image.
    void lleno(const ItemList &items, int imagen, const QIcon &icono);
    bool tiene_id(int id) const;
    // The id of the selected row, -1 without a selection.
    int id_seleccionado() const;
    QList<int> ids() const;

    static int id_de(const QTreeWidgetItem *fila);
    static int imagen_de(const QTreeWidgetItem *fila);

signals:
    // A row came in from the partner or went out to it.
    void recibido(int id);
    void entregado(int id);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QString pareja_;
};
