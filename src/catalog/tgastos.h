#pragma once

#include "timpquery.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class DBConn;
class ItemList;
class TPageBuffer;

// The catalogue of expense concepts (D0000012 of the declarations database) and their roles per
// company (DUA00141). The object holds one current concept: loading overwrites its fields and a
// reader takes them right after loading. Creating it brings D0000012 up to date.
class Tgastos
{
public:
    // The cash connection is taken for compatibility with the other programs; nothing here
    // reads it.
    Tgastos(DBConn *db, DBConn *dbcaja, DBConn *dbcontab);
    Tgastos(const Tgastos &) = delete;
    Tgastos &operator=(const Tgastos &) = delete;

    int codigo = 0;
    QString nombre;
    double valor = 0;
    double minimo = 0;
    bool defecto = false;
    int tipo = 0;
    int sobre = 0;
    bool irae = false;
    int moneda = 0;
    int grupo = 0;
    int tipoConcepto = 7;
    bool venta = false;
    int indfac = 3;
    bool sistema = false;
    bool anticipo = false;
    bool activo = true;
    bool pago_terceros = false;
    QString descripcionfactura;

    // Loads the concept by name; false (fields unchanged) when there is none.
    bool cargo(int empresa, const QString &nom);
    bool cargo_cod(int empresa, int cod);
    // The tax indicator (indfact) of each of the concepts found, by code; one look-up.
    QHash<int, int> indicadores(const QList<int> &codigos);
    void inicializo();
    // Inserts the concept when its code is 0 (the database assigns it), then updates every
    // column and, for a company, its role bit set.
    void salvo(int empresa);
    void elimino(int cod);

    QString doy_nombre(int cod);
    int doy_codigo(const QString &Nombre);
    // VAT class of the loaded concept: 3 basic rate, 2 minimum rate, 0 none.
    int liqIva() const;
    // The concept's currency, 858 when it has none, 0 when the concept does not exist.
    int doy_moneda(int cod);
    bool es_operativa(int cod, int empresa);
    bool es_de_sistema(int cod);
    int doy_iva(const QString &n);
    int doy_cofis(const QString &n);
    // When the concept exists, its tax indicator goes to indfac and to IndFact.
    void Obtengo_datos(const QString &Nombre, int &IndFact, bool &Irae);
    void marco_anticipo(const QString &nom, bool def);
    // The account code on the accounting database; empty when there is none or it fails.
    QString doy_codigo_contable(int cod_concepto, int cod_moneda, int cod_tipo);
    // False when the statement fails.
    bool setPagoTerceros(int cod, bool value);

    // Concepts that some company uses as operation expenses and none as company expenses,
    // once each, in code order.
    void cargo_combo_cotizacion(ItemList &combo);
    void cargo_combo(ItemList &combo, bool activos, bool con_sistema);
    void cargo_combo_de_sistema(ItemList &combo);
    void cargo_gastos_definidos(ItemList &combo, bool agregar_vacio);
    void cargo_gastos_cliente(ItemList &lista);
    void cargo_lista_venta(int empresa, ItemList &lista);
    void cargo_listbox_sin_sistema(ItemList &lista, int empresa, bool facturacion);
    void cargo_listbox(ItemList &lista, int empresa, bool facturacion, bool solicitudes,
                       bool con_monedas);
    // Invoicing concepts: name, three empty sub-items, image 0, the code as data.
    void cargo_lista(int empresa, ItemList &lista);
    // Company or operation expenses, as cargo_lista.
    void cargo_lista_para_proves(int empresa, ItemList &lista);
    // Every concept: image index = code, data = its type for the company, ticked when it has one.
    void cargo_lista_propiedad(int empresa, ItemList &lista);
    // Ticked items keep their type (7 when it was 0), the others get 0.
    void salvo_lista_propiedad(int empresa, const ItemList &lista);
    void cargo_combo_empresa(int empresa, ItemList &combo);
    void cargo_combo_prov(ItemList &combo, int prov);
    // Name, "SI"/"NO" for paid on behalf of third parties, the code as data, unticked.
    void cargo_lvPorCuentaDeTerceros(ItemList &lista, bool activos);

    // Fills pag from "conceptos.html" of the templates folder with one row of
    // "conceptos.Reng.html" per concept that has a role for the company (only invoicing ones
    // with facturacion; with solicitables, company or operation expenses).
    void reporte(int empresa, TPageBuffer &pag, bool facturacion, bool solicitables,
                 const QString &dir_plantillas);

private:
    void actualizo_tabla(DBConn *db);
    void leo_registro();
    void leo_tipo_concepto(int empresa);
    void aseguro_fila_empresa(int cod, int empresa);
    // The concept's role bit set for the company, its row made when missing.
    void salvo_tipo_empresa(int cod, int empresa, int tipo_empresa);
    QStringList columnas_actualizadas() const;
    // Fills the list with the first column of the statement's rows.
    void cargo_nombres(ItemList &lista, const QStringList &sql);
    QHash<int, QString> nombres_por_codigo();
    // Names of the concepts (empty for a missing one) looked up by the codes in the first column of the statement's rows.
    void cargo_nombres_por_codigo(ItemList &lista, TImpQuery &q, const QStringList &sql);
    // Calls fila on every row of the statement (left on cons) with the concept's type for the
    // company.
    void recorro_con_tipo(int empresa, const QStringList &sql, const std::function<void(int)> &fila);
    // Invoicing-style rows of the concepts whose type for the company has one of the roles.
    void cargo_filas_con_rol(int empresa, ItemList &lista, int roles);
    // The first row of a select on the concept database, open; Eof when there is none.
    TImpQuery &busco(const QStringList &sql);

    TImpQuery cons;
    TImpQuery cons1;
    TImpQuery cons_contab;
    DBConn *db_;
};
