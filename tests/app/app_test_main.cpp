#include "cotizaciones_application.h"
#include "odbc_test_environment.h"

#include <gtest/gtest.h>

// The tests of the program's shell run inside the program's own application object, in a
// private ODBC and settings environment.
int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    CotizacionesApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
