/*
 * Runs the program: the application object, then the start-up sequence's exit code.
 */
#include "cotizaciones_application.h"
#include "startup_sequence.h"

int main(int argc, char *argv[])
{
    CotizacionesApplication application(argc, argv);
    StartupSequence startup(application.arguments().mid(1));
    return startup.run();
}
