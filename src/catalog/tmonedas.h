#pragma once

#include "catalogo.h"
#include "tmonedas_reg.h"

// Currencies (D0000010 of the customs reference database), with their symbols and the codes
// other systems give them. Creating the catalogue creates and fills the table when the
// database lacks it. Look-ups by name and by code remember what they found for the whole
// run (`registros`), until `inicializar`.
class Tmonedas : public TCatalogo
{
public:
    // The United States dollar.
    static constexpr int kDolar = 840;

    explicit Tmonedas(DBConn *db);

    TMonedas_Reg registros;
    int codigo = 0;
    QString moneda;
    QString signo;

    int doy_codigo(const QString &nombre);
    QString doy_nombre(int codigo);
    QString doy_signo_codigo(int cod);
    QString doy_signo(const QString &nombre);
    // Billing currencies, each with its code.
    void cargo_monedas_fact(ItemList &combo);
    // Every currency by name with its code; the only one selected.
    void cargo_combo(ItemList &combo);
    // Currencies with a LATU code, each with its code.
    void cargo_combo_latu(ItemList &combo);
    QString doy_nombre_latu(int codigo);
    int doy_codigo_latu(const QString &nom);
    int doy_codigo_brou(const QString &nom);
    int doy_codigo_latu_por_cod(int cod);
    QString doy_codigo_dgi(int codigo);
    QString doy_codigo_dna(int codigo);
    QString doy_codigo_externo(int codigo);
    int doy_codigo_segun_externo(const QString &externo);
    int doy_codigo_porexterno(const QString &cod_externo);
    void set_codigo_externo(int codigo, const QString &cod_externo);
    void seteoMonedaFact(int codMoneda, bool esFacturacion);
    // Appends a row per currency by name: caption the code, sub-item the name.
    void listoCodigoDescripcion(ItemList &lista);
    // Appends a row per currency: caption the name, the code as data, ticked when billing.
    void cargoListaMonedasCheck(ItemList &lista);
    // The names of every currency but the dollar, by name, one grid row each.
    void cargo_stringGrig_arbitrajes(ItemList &lista);
    // Forgets the remembered currencies and the current record.
    void inicializar();

private:
    void creo_tabla();
    QStringList seleccion(const QString &columnas, const QString &condicion) const;
    // The column of the currency the condition selects; empty text / 0 when none.
    QString texto_de(const QString &columna, const QString &condicion);
    int entero_de(const QString &columna, const QString &condicion);
    QString por_codigo(int codigo) const;
    QString por_nombre(const QString &nombre) const;
};
