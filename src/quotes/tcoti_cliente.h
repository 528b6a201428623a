#pragma once

#include "tcotizacion.h"

#include <QHash>

// A quotation made for one client, usually derived from an accepted general quotation (its
// parent). Stored in COTI0001 with the general ones.
class Tcoti_cliente : public Tcotizacion
{
public:
    explicit Tcoti_cliente(DBConn *dbName);

    QString cliente;
    int plazo_pago = 0;
    bool liq_comision = true;
    int empresa = 0;

    // Resets for a new particular quotation; the company stays.
    void inicializo() override;
    bool cargo(int cod) override;

    // Particular quotations matching the filters, of one client or of all when cliente_sel is
    // empty, ordered by client and name. Rows as those of the general list, with the client
    // first and the parent's name last ("(padre eliminado)" for a parent that is gone).
    void cargo_lista(ItemList &lista, int tipo_oper, int oper, int suboper, int rec,
                     int estado_sel, const QString &cliente_sel);

    std::unique_ptr<TPageBuffer> genero_coti_cli(const QString &dir_actual);
    void reporte_coti_cli(const QString &dir_actual);

protected:
    void salvo_filas() override;
    QList<QPair<QString, QString>> campos_rtf() override;
    QString plantilla_rtf() const override;
    QString salida_rtf() const override;

private:
    void cargo_datos_cliente(int cod);
    QHash<int, QString> nombres_generales();
};
