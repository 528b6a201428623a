#pragma once

// The shared quotation objects every window uses. Start-up creates them once on the quotation
// database, and they live until the program ends.
class Tcotizacion;
class Tcoti_cliente;
class Tautorizaciones;
class Tno_aceptacion;
class Tlista_cotis;
class Tvariables;

extern Tcotizacion *Cotizacion;        // the general quotation being worked on
extern Tcotizacion *Cotizacion2;       // the source of copied billing items
extern Tcoti_cliente *CotiCliente;     // the particular quotation being worked on
extern Tautorizaciones *Autorizaciones;
extern Tno_aceptacion *NoAceptacion;
extern Tlista_cotis *ListaCotis;
extern Tvariables *Variables;
