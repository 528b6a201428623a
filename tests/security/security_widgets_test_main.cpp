#include "odbc_test_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

// The security component's windows need a widget application; tests run offscreen in a private
// ODBC and settings environment.
int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
