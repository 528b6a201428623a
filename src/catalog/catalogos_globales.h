#pragma once

// The shared catalogue objects every window uses. Start-up creates them once, in this order,
// on the connections named beside each, and they live until the program ends.
class Ttipo_oper;
class Tgastos;
class Taduanas;
class Ttipo_transporte;
class Tmonedas;
class Tfuncionario;
class Ttipo_doc;
class Tregimenes;
class Tsubregimen;
class Tsub_operaciones;
class Timportador;
class Tempresas;
class Tds_tipos_operacion;

extern Ttipo_oper *TipoOper;                  // no connection
extern Tgastos *Gastos;                       // DbDua, DbContab, DbContab
extern Taduanas *Aduanas;                     // DbAduana
extern Ttipo_transporte *TipoTransporte;      // DbAduana
extern Tmonedas *Monedas;                     // DbAduana
extern Tfuncionario *Funcionario;             // DbDua
extern Ttipo_doc *TipoDoc;                    // DbAduana
extern Tregimenes *Regimenes;                 // DbAduana
extern Tsubregimen *Subregimen;               // DbAduana
extern Tsub_operaciones *SubOperaciones;      // DbDua
extern Timportador *Importador;               // DbDua, DbContab
extern Tempresas *Empresas;                   // DbDua
extern Tds_tipos_operacion *DsTiposOperacion; // DbAduana
