#pragma once

#include "consulta_inicio.h"

#include <QList>
#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QTreeWidget;

// One section of the main window's home: a titled list of quotations (state icon, code, name,
// client, the section's date and what the approval log says), or a message when there is
// nothing to show or the rows could not be read. The section's object name is the component
// through which the security component shows or hides it; the window's own choice (a section
// only some users have) hides its frame inside.
class SeccionInicio : public QWidget
{
    Q_OBJECT

public:
    SeccionInicio(const QString &nombre, const QString &titulo, const QString &titulo_fecha,
                  QWidget *parent = nullptr);

    void muestro(const QList<ConsultaInicio::Fila> &filas);
    // Replaces the rows by a message saying they could not be read.
    void muestro_error(const QString &detalle);
    void setTitulo(const QString &titulo);
    // Whether the section is shown and read at all.
    void setEnUso(bool en_uso);
    bool enUso() const { return en_uso_; }

    QTreeWidget *lista() const { return lista_; }
    QLabel *aviso() const { return aviso_; }
    const QList<ConsultaInicio::Fila> &filas() const { return filas_; }
    std::optional<ConsultaInicio::Fila> fila_actual() const;

signals:
    void abrir(const ConsultaInicio::Fila &fila);
    void menuPedido(const ConsultaInicio::Fila &fila, const QPoint &posicion_global);

private:
    std::optional<ConsultaInicio::Fila> fila_de(int indice) const;
    void ajusto_alto();

    QGroupBox *marco_;
    QTreeWidget *lista_;
    QLabel *aviso_;
    QList<ConsultaInicio::Fila> filas_;
    bool en_uso_ = true;
};
