/*
 * Creates each shared model object on its connections, points its global at it and stores it with
 * an action that withdraws it. The destructor releases the objects in reverse order of creation
 * and clears each global before its object goes.
 */
#include "objetos_globales.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "taduanas.h"
#include "tautorizaciones.h"
#include "tcoti_cliente.h"
#include "tds_tipos_operacion.h"
#include "tempresas.h"
#include "tfuncionario.h"
#include "tgastos.h"
#include "timportador.h"
#include "tlista_cotis.h"
#include "tmonedas.h"
#include "tno_aceptacion.h"
#include "tregimenes.h"
#include "tsub_operaciones.h"
#include "tsubregimen.h"
#include "ttipo_doc.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"
#include "tvariables.h"

ObjetosGlobales::~ObjetosGlobales()
{
    // Working from the back, each global is set to null before its object is destroyed, and
    // objects created later go before those created earlier.
    while (!objetos_.empty()) {
        objetos_.back().retiro();
        objetos_.pop_back();
    }
}

void ObjetosGlobales::creo(DBConn *DbCoti, DBConn *DbDua, DBConn *DbContab, DBConn *DbAduana)
{
    // Objects are created in this order and destroyed in the opposite one.
    creo(Cotizacion, DbCoti);
    creo(Cotizacion2, DbCoti);
    creo(CotiCliente, DbCoti);
    creo(TipoOper);
    creo(Autorizaciones, DbCoti);
    creo(NoAceptacion, DbCoti);
    creo(ListaCotis, DbCoti);
    creo(Variables, DbCoti);
    creo(Gastos, DbDua, DbContab, DbContab);
    creo(Aduanas, DbAduana);
    creo(TipoTransporte, DbAduana);
    creo(Monedas, DbAduana);
    creo(Funcionario, DbDua);
    creo(TipoDoc, DbAduana);
    creo(Regimenes, DbAduana);
    creo(Subregimen, DbAduana);
    creo(SubOperaciones, DbDua);
    creo(Importador, DbDua, DbContab);
    creo(Empresas, DbDua);
    creo(DsTiposOperacion, DbAduana);
}

template <typename T, typename... Args>
void ObjetosGlobales::creo(T *&global, Args... args)
{
    auto objeto = std::make_shared<T>(args...);
    // The lambda captures the global by reference, so retiro later clears that same pointer
    // variable.
    global = objeto.get();
    objetos_.push_back({std::move(objeto), [&global] { global = nullptr; }});
}
