#pragma once

#include "mensaje.h"

#include <QDialog>
#include <QIcon>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TSecurityUser;

// "Envío de mails": mails the current quotation to each ticked recipient of the list, one
// message each, and marks the rows that went out. It closes itself after a pass that sent to at
// least one row; the caller then reads the rows' icons. A sending the user cancels ends the
// pass, its row left pending.
class TEnvio : public QDialog
{
    Q_OBJECT

public:
    // Icons of ImageList1.
    static constexpr int kPendiente = 0;
    static constexpr int kEnviado = 1;

    // usuario is the sender; dir_html the templates folder of the attached documents.
    TEnvio(const TSecurityUser &usuario, QString dir_html, QWidget *parent = nullptr);

    bool particular = false;
    bool notificacion = false;

    // A row with the recipient's name, address and "Pendiente", icon kPendiente.
    void agrego(const mensaje &m, bool marcado);
    int icono(int fila) const;

    void btnEnviarClick();

    QTreeWidget *lista;
    QWidget *Panel1;
    QLabel *status;
    QPushButton *btnEnviar;

private:
    void muestro_estado(const QString &texto);
    void pongo_icono(QTreeWidgetItem *fila, int icono);

    const TSecurityUser &usuario_;
    QString dir_html_;
    QList<QIcon> ImageList1;
    QList<mensaje> mensajes_;
};
