/*
 * Runs every test of the security suite under a core Qt application, setting up the private ODBC
 * environment first.
 */
#include "odbc_test_environment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    OdbcTestEnvironment::instance();
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
