#pragma once

#include "tdatetime.h"
#include "timpquery.h"
#include "trubros.h"
#include "vigencia.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class DBConn;
class ItemList;
class QTextStream;
class TPageBuffer;

// A quotation (COTI0001): a named, dated list of billing items for one combination of operation
// type, operation, sub-operation, customs office and transport, with its state and parent. A
// general quotation has no client; Tcoti_cliente adds the client fields.
class Tcotizacion
{
public:
    explicit Tcotizacion(DBConn *dbName);
    virtual ~Tcotizacion();
    Tcotizacion(const Tcotizacion &) = delete;
    Tcotizacion &operator=(const Tcotizacion &) = delete;

    // State codes.
    static constexpr int EN_ARMADO = 0;
    static constexpr int PENDIENTE_DE_RESPUESTA = 1;
    static constexpr int ACEPTADA = 2;
    static constexpr int RECHAZADA = 3;

    TImpQuery cons;
    TImpQuery cons1;
    TImpQuery cons2;
    int codigo = 0;
    QString nombre;
    int tipo_oper = -1;
    int operativa = 0;
    int sub_operativa = 0;
    int receptoria = 0;
    int transporte = 0;
    TDateTime vigencia_desde;
    TDateTime vigencia_hasta;
    int funcionario = 0;
    TDateTime fecha;
    int estado = EN_ARMADO;
    QString observacion;
    int padre = 0;
    Trubros rubros;

    Vigencia vigencia() const { return {vigencia_desde, vigencia_hasta}; }

    // Empties the quotation; the operation type stays.
    virtual void inicializo();
    // False (and an empty quotation) when there is no such code.
    virtual bool cargo(int cod);
    // Stores the header and every billing item in one transaction, reserving a code for a new
    // quotation; on failure the stored quotation stays as it was and the error propagates. A
    // stored quotation is locked and checked first: ConflictoGuardado when another workstation
    // deleted it, or changed it since cargo read it (unless sobre_cambios: the user chose to save
    // over those changes). The state and the parent are written only when they differ from
    // those read, so an answer recorded meanwhile stays.
    void salvo(bool sobre_cambios = false);
    // Deletes the quotation with its billing items and log, all or nothing.
    void elimino(int cod);
    void set_estado(int cod, int nuevo_estado);
    void set_padre(int cod);
    // The digest of the stored quotation as cargo read it; empty when it was not loaded, or was
    // saved since.
    const QByteArray &huella() const { return huella_; }
    // 0 when no quotation has that name.
    int doy_codigo(const QString &nom);
    QString doy_nombre(int cod);
    // The name of a parent quotation: empty without one, "(padre eliminado)" when the code
    // names a quotation that no longer exists (a deleted parent stays in its derived ones).
    QString doy_nombre_padre(int cod);
    static const QString kPadreEliminado;

    // General quotations matching the filters: -1 / 0 mean any (estado_sel below 0: any). Each
    // row shows the name, the state of the validity and the names of the operation fields; its
    // icon is the quotation's state.
    void cargo_lista(ItemList &lista, int tipo_oper, int oper, int suboper, int rec,
                     int estado_sel);
    void cargo_combo(ItemList &combo);
    // Accepted general quotations whose fields match or hold the "any" value.
    void cargo_combo_padre(ItemList &combo, int tipo_oper, int oper, int rec, int transp);
    void cargo_clientes(ItemList &combo);
    // Lists this quotation's items and copies them into the shared particular quotation.
    void cargo_lista_rubros(ItemList &lista);

    // The quotation's HTML document built from the templates of dir_actual.
    std::unique_ptr<TPageBuffer> genero_coti(const QString &dir_actual);
    // Builds the document and opens it in the desktop's program for HTML files.
    void reporte_coti(const QString &dir_actual);
    // Fills the RTF template of dir_actual into its copy for sending; false without template.
    bool imprime_coti(const QString &dir_actual);
    // Copies the template to the output, replacing the bracketed fields line by line.
    void escribe(QTextStream &plantilla, QTextStream &salida);

    // Liquidation mode texts: 0 a), 1 b), 2 c), other values empty.
    static QString doy_texto_modo(int modo);
    // State texts as the listing shows them ("EN ARMADO" … "RECHAZADA"); any other value as its
    // number.
    static QString texto_estado(int estado);

protected:
    // The optional filters of the quotation lists.
    static QStringList filtros_lista(int tipo_oper, int oper, int suboper, int rec, int estado_sel);
    // The rows of the quotation, inside the transaction salvo holds.
    virtual void salvo_filas();
    // The bracketed fields of the RTF template with their values.
    virtual QList<QPair<QString, QString>> campos_rtf();
    virtual QString plantilla_rtf() const;
    virtual QString salida_rtf() const;

private:
    void reservo_codigo();
    // Locks the stored quotation and checks that it is as cargo read it.
    void verifico_guardada(bool sobre_cambios);
    // Every column of a new quotation; of a stored one, the state and parent only when changed.
    void actualizo_cabecera(bool nueva);
    void llenar_nombres(ItemList &combo, const QStringList &sql);

    // What cargo read: the digest of the stored quotation (empty when it was not loaded, or
    // saved since), and its state and parent.
    QByteArray huella_;
    int estado_leido_ = -1;
    int padre_leido_ = -1;
};
