#pragma once

#include "timpquery.h"

#include <QString>

class DBConn;
class ItemList;

// A client of the normalised client table iclientes (integer code, document type and number,
// country, inactive flag). Creating it makes the table and brings its layout up to date.
class TCliente
{
public:
    explicit TCliente(DBConn *db);
    TCliente(const TCliente &) = delete;
    TCliente &operator=(const TCliente &) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int value) { FCodigo = value; }
    const QString &Nombre() const { return FNombre; }
    void setNombre(const QString &value) { FNombre = value; }
    const QString &Direccion() const { return FDireccion; }
    void setDireccion(const QString &value) { FDireccion = value; }
    const QString &NumeroDocumento() const { return FNumeroDocumento; }
    void setNumeroDocumento(const QString &value) { FNumeroDocumento = value; }
    int TipoDocumento() const { return FTipoDocumento; }
    void setTipoDocumento(int value) { FTipoDocumento = value; }
    int TipoDocumentoDGI() const { return FTipoDocumentoDGI; }
    void setTipoDocumentoDGI(int value) { FTipoDocumentoDGI = value; }
    bool Inactivo() const { return FInactivo; }
    void setInactivo(bool value) { FInactivo = value; }
    const QString &NumeroDocumentoEFact() const { return FNumeroDocumentoEFact; }
    void setNumeroDocumentoEFact(const QString &value) { FNumeroDocumentoEFact = value; }
    int Pais() const { return FPais; }
    void setPais(int value) { FPais = value; }
    const QString &NumeroTelefono() const { return FTelefono; }
    void setNumeroTelefono(const QString &value) { FTelefono = value; }

    void inicializo();
    // Loads the client; false when there is none.
    bool cargo(int Cod);
    bool cargo(const QString &Nom);
    bool cargo_nombre(const QString &Nom);
    bool cargo(int tipoDoc, const QString &NroDoc);
    bool cargo_nro_doc(const QString &NroDoc);
    // A client without a code gets the next free one first. False on a database error.
    bool salvo();

    int DoyCodigo(const QString &nombre);
    int DoyCodigoPorTipoYNroDoc(int tipoDoc, const QString &NroDoc);
    int DoyCodigoPorNroDoc(const QString &NroDoc);
    // The name of another client with that document; empty when none.
    QString DoyNombrePorTipoYNroDoc(int tipoDoc, const QString &NroDoc);
    QString DoyNombrePorCodigo(int Cod);
    QString DoyDireccionPorCodigo(int Cod);
    int DoyPaisPorCodigo(int Cod);
    int DoyTipoDocumentoPorCodigo(int Cod);
    QString DoyNumeroDocumentoPorCodigo(int Cod, int tipo);

    // Whether another active client has that name / that document.
    bool existe_nombre(const QString &nom);
    bool existe_nombre(int cod, const QString &nom);
    bool existe_tipoNumeroDocumento(int cod, int tip, const QString &num);
    bool existe_tipoNumeroDocumento(const QString &nom, int tip, const QString &num);

    // Names with their codes (active clients only unless todos).
    void cargo_combo(ItemList &lista, bool todos);
    void cargo_comboNumerosDeDocumento(ItemList &lista, bool todos);
    void cargo_combo_Nacionales(ItemList &lista, bool todos);
    // Active clients, of that country when pais is positive.
    void cargo_combo_por_pais(ItemList &combo, int pais);
    // Names with their codes, unticked.
    void cargo_lv(ItemList &lista, bool todos);

    int doy_proximo_codigo();
    void eliminar(int cod);
    void eliminar_porNombre(const QString &nom);
    // Marks the client inactive; false on a database error.
    bool bajo(int cod);
    bool bajo(const QString &nom);
    // Electronic-invoice document type of the client's document type: 6 -> 5, 4 -> 2, 2 -> 3.
    int TipoDocumentoEFact1() const;

private:
    void actualizo_tabla(DBConn *db);
    void leo_registro();
    QString columnas_actualizadas() const;
    // The first row of the statement on cons, open; Eof when there is none.
    const TImpQuery &busco(const QStringList &sql);
    int codigo_de(const QStringList &sql);
    const TImpQuery &columna_por_codigo(const QString &columna, int Cod);
    bool hay_fila(const QStringList &sql);
    // Fills the list with the rows' first column and, when asked, the code as data.
    void cargo_items(ItemList &lista, const QStringList &sql, bool con_codigo);
    bool ejecuto_sin_error(const QStringList &sql);

    TImpQuery cons;
    TImpQuery cons2;

    int FCodigo = 0;
    QString FNombre;
    QString FDireccion;
    QString FNumeroDocumento;
    int FTipoDocumento = 0;
    int FTipoDocumentoDGI = 0;
    bool FInactivo = false;
    QString FNumeroDocumentoEFact;
    int FPais = 0;
    QString FTelefono;
};
