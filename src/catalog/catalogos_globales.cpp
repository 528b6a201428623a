/*
 * Defines each shared catalogue pointer, all starting null, so anything that reads one before
 * start-up assigns it finds a null pointer.
 */
#include "catalogos_globales.h"

Ttipo_oper *TipoOper = nullptr;
Tgastos *Gastos = nullptr;
Taduanas *Aduanas = nullptr;
Ttipo_transporte *TipoTransporte = nullptr;
Tmonedas *Monedas = nullptr;
Tfuncionario *Funcionario = nullptr;
Ttipo_doc *TipoDoc = nullptr;
Tregimenes *Regimenes = nullptr;
Tsubregimen *Subregimen = nullptr;
Tsub_operaciones *SubOperaciones = nullptr;
Timportador *Importador = nullptr;
Tempresas *Empresas = nullptr;
Tds_tipos_operacion *DsTiposOperacion = nullptr;
