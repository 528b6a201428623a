#pragma once

#include "tcliente.h"
#include "tnumerales_de_imesi_cliente.h"

#include <QString>

class DBConn;
class SchemaUpgrade;
class ItemList;

// A client of the declarations system's client table DUA00004, linked to its iclientes row by
// the column codcli. Creating it brings DUA00004 up to date and, while iclientes is empty,
// copies every DUA00004 client into it.
class Timportador : public TCliente
{
public:
    Timportador(DBConn *db, DBConn *dbContab);

    QString fNombre;
    QString nombre_fact;
    QString actividad;
    QString dir_industrial;
    int nivel = 0;
    bool cont_iva = true;
    bool cont_anticipo = true;
    bool cont_imesi = false;
    QString encargado;
    QString telefono;
    QString fax;
    QString email;
    QString emailFact;
    QString pass_latu;
    QString pass_apia;
    QString obs;
    QString codext;
    QString doc_efact;
    QString razon;
    QString cod_post;
    QString numero;
    QString numero_cliente;
    QString cuenta_p;
    QString cuenta_d;
    bool a_cuenta = false;
    QString departamento;
    bool cofis_en_costo = true;
    bool cli_dua = false;
    bool dest_exp = false;
    bool dest_tto = false;
    bool cli_doc_gral = false;
    int num_reg_calzado = 0;
    int num_reg_vestimenta = 0;
    int anulado = 0;
    int pais = 0;
    QString ciudad;
    int plazo = 0;
    double tasa_retencion = 0;
    double tasa_retencion_Honorarios = 0;
    double tasa_retencion_iva = 0;
    TNumeralesDeImesiCliente numeralesImesi;

    const QString &Mail() const { return email; }
    void setMail(const QString &value) { email = value; }
    const QString &MailFact() const { return emailFact; }
    void setMailFact(const QString &value) { emailFact = value; }

    void inicializar();
    // Loads the client by its iclientes code; false when DUA00004 has no such row. Accounts
    // and retention rates are not kept by this system: they get their initial values.
    bool cargo(int cod);
    bool cargo(const QString &nom);
    bool cargo_numero(int tipo, const QString &nro);
    bool cargo_nro_doc(const QString &nro);
    // Defaults of a new client: the row named "IMPORTADOR".
    bool cargo_def();
    // Inserts the row when no client has the name (a client without a code gets a new
    // iclientes row first), then updates every column and the IMESI numerals.
    void salvo();
    void salvo_nombre(int tipo, const QString &nro, const QString &nombre);
    void bajo(const QString &nom);
    void elimino(const QString &nom);
    bool tiene_carpetas(const QString &nom);
    bool tiene_facturacion(const QString &nom);

    // Client names; every list but the identity-card and account lists leaves voided clients out.
    void cargo_combo(ItemList &lista, bool todos);
    void cargo_combo_nacionales(ItemList &lista);
    void cargo_combo_extranjeros(ItemList &lista);
    void cargo_combo_cedula(ItemList &lista);
    void cargo_combo_decl_dua(ItemList &lista);
    void cargo_combo_dest_exp_dua(ItemList &lista);
    void cargo_combo_dest_tto_dua(ItemList &lista);
    void cargo_combo_cli_doc_gral(ItemList &lista);
    void cargo_combo_a_cuenta(ItemList &lista);
    // Active clients with a document number, restricted to those with each given flag: name,
    // address, document type's name (TipoDoc) and document number.
    void listadoDeClientes(ItemList &lista, bool cDUA, bool dExpor, bool dTransito,
                           bool cDocGeneral);
    // Exporters of customs declarations.
    void cargo_combo_Exportadores(ItemList &lista);

    bool es_contribuyente_numeral(int numeral) const;
    void asignar_numerales(bool Valor);
    int coef_IRAE() const;
    static bool esRuc(int TipoDoc) { return TipoDoc == 4; }
    static bool esCedula(int TipoDoc) { return TipoDoc == 2; }
    static QString normalizo_rut(const QString &nro);
    void Normalizo_Cedula_para_DGI();
    // Shows what the electronic invoice lacks; true when nothing.
    bool validar_datos_dgi();

private:
    void actualizo_tabla(const SchemaUpgrade &upgrade);
    void migro_clientes(const SchemaUpgrade &upgrade);
    void actualizo_numerales(const SchemaUpgrade &upgrade);
    void leo_registro();
    void leo_numerales();
    void limpio_datos_contables();
    QStringList columnas_actualizadas() const;
    void salvo_numerales();
    int codigo_para_salvar();
    bool cargo_por_fila(const QStringList &sql);
    void ejecuto(const QStringList &sql);
    void cargo_nombres(ItemList &lista, const QString &columna, const QString &filtro);

    TImpQuery cons;
    TImpQuery consAct;
    TImpQuery cons_contab;
};
