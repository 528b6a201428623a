#include "odbc_test_environment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Connections ask the ODBC manager about their alias: keep it away from the user's files.
    OdbcTestEnvironment::instance();
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
